#pragma once

class TForm1;

// The result boxes show the start of their text again whenever they lose the focus, so
// that a long result keeps its sign and leading digits in view.
void ShowResultStartsOnFocusOut(TForm1& form);
