#pragma once

#include <string>

// The sign change of a radius text, as variant arithmetic does it: the text read as a
// double (the StrToFloat grammar), multiplied by -1, written in the 15-digit general
// format. Raises EVariantTypeCastError when the text does not read as a number and
// EOverflow when it lies beyond the double range.
std::string VarNegate(const std::string& text);
