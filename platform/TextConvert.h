#pragma once

#include "Extended.h"

#include <string>

// Text to extended precision. Accepts a number with spaces before and after it: an optional
// sign, digits with an optional point and fraction (at least one digit), and an optional
// exponent; "." is always the separator, and nothing may stand between the sign and the
// digits. Raises EConvertError "'TEXT' is not a valid floating point value" otherwise.
Extended StrToFloat(const std::string& text);

// Reads `text` with the grammar of StrToFloat into `value`; false when it does not convert.
bool TryStrToFloat(const std::string& text, Extended& value);

// General format: at most 15 significant digits, correctly rounded, no trailing zeros.
// Scientific ("1.5E-7", "1E20") when the decimal exponent is 15 or more or the
// magnitude is below 0.00001; fixed otherwise. Zero, negative zero too, is "0".
std::string FloatToStr(Extended value);
