#pragma once

#include "platform/Extended.h"

#include <optional>
#include <string>

// How many significant digits of a shown result agree with a more exact value: the
// largest d for which the relative difference |shown - exact| / |exact| is at most
// 10^-d, at most the number of significant digits the text carries. 0 when the exact
// value is 0 and the shown one is not. Nothing when the text is not a number.
std::optional<int> AgreeingDigits(const std::string& shownText, Extended exact);

// Below this many agreeing digits a result tells nothing reliable about the lens.
constexpr int ReliableDigits = 4;

// The significant digits written in a decimal text: leading zeros, the point, the sign
// and the exponent do not count; "0" has one. 0 for a text that is not a number.
int SignificantDigitsOf(const std::string& text);
