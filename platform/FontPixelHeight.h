#pragma once

class QWidget;

// Qt's form descriptions give font sizes only in whole points. A form description
// gives a widget's character height in pixels as the dynamic property
// "fontPixelHeight"; this applies it to `form` and to every widget inside it. Every
// other font attribute stays as set or inherited.
void ApplyFontPixelHeights(QWidget& form);
