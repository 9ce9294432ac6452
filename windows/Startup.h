#pragma once

class TApplication;
class TMainWindowParts;

namespace cli {
struct WindowArguments;
} // namespace cli

// Initialises the application object, gives the windows the program's icon and creates
// the main window, then the layout window, hidden, and what the program adds to the main
// window, which owns it. Exceptions pass through to the caller.
TMainWindowParts& CreateProgramForms(TApplication& application);

// What the program does before its message loop: creates the forms, says on standard
// error when no installed font can draw the windows' captions, and has the FILE of the
// arguments opened once the main window is up. Exceptions pass through to the caller.
void StartProgram(TApplication& application, const cli::WindowArguments& arguments);

// The whole program: creates the windows and runs the message loop until the main
// window closes, with the FILE of the arguments opened once the window is up. An
// exception that escapes is shown by the application object. Returns 0, 2 when the
// arguments left after Qt's own are not understood (checked before any display is
// reached), or 1 at once when they are and no graphical display is named, or when the
// display named cannot be reached or does not answer within DisplayPatience (see
// DisplayCheck.h and PlatformStartGuard.h). Says on standard error when no installed font
// can draw the windows' captions.
int RunProgram(int& argc, char** argv);
