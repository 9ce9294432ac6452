#pragma once

class TForm1;

// While an input box of the main window holds a text its command will not take as meant
// (a medium the catalog lacks, a text that is no surface label, a number box's text that
// does not convert), the box shows a light red background and its tool tip says why below
// the tip it had when this was installed. Empty boxes are not marked: every box starts
// empty. The commands themselves are not changed.
void InstallInputMarks(TForm1& form);
