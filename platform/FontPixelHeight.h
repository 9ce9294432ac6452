#pragma once

class QEvent;
class QWidget;

// Qt's form descriptions give font sizes only in whole points. A form description
// gives a widget's character height in pixels as the dynamic property
// "fontPixelHeight"; this applies it to `form` and to every widget inside it. Every
// other font attribute stays as set or inherited.
void ApplyFontPixelHeights(QWidget& form);

// Applies the "fontPixelHeight" of `widget` alone, when `event` (sent to it) sets that
// property. A form calls it on its own events: the description sets the form's
// property before it builds the controls, so the controls start in the form's font.
void ApplyFontPixelHeightOnChange(QWidget& widget, const QEvent& event);
