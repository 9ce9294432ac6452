#pragma once

class TApplication;

// Initialises the application object and creates the main window, then the layout
// window, hidden. Exceptions pass through to the caller.
void CreateProgramForms(TApplication& application);

// The whole program: creates the windows and runs the message loop until the main
// window closes. An exception that escapes is shown by the application object.
// Always returns 0.
int RunProgram(int& argc, char** argv);
