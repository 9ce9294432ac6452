#pragma once

// Gives every window of the program its icon, the SVG that the package also installs,
// compiled into the program. Needs a QApplication.
void InstallProgramIcon();
