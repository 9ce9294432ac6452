#pragma once

// True when the environment or the command line names a display or a Qt platform for
// the windows: DISPLAY or WAYLAND_DISPLAY set and not empty, QT_QPA_PLATFORM set and
// not empty, or Qt's own "-platform NAME" option.
bool GraphicalDisplayNamed(int argc, char** argv);

// Printed, alone, instead of starting the windows when no display is named.
inline constexpr const char* NoDisplayMessage =
    "paraxial: no graphical display; set DISPLAY, or use --trace FILE for the command line";
