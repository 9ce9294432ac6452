#pragma once

class TForm1;

// The main window's context menu, on the table and on the window background, and the
// keyboard shortcuts of its actions, which work anywhere in the window. Every action
// runs inside the guard, as the buttons' handlers do.
void InstallMainContextMenu(TForm1& form);
