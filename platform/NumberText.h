#pragma once

#include <array>
#include <string>
#include <string_view>

// Shared by the text-to-number routines: the decimal grammar they accept, and the
// C-locale conversions behind them, so the user's locale never changes a result.
namespace number_text {

// The numeric part of `text` (surrounding spaces removed) when the whole text follows
// the grammar: spaces, optional sign, digits with optional point and fraction (at least
// one digit), optional exponent e/E with optional sign and digits, spaces. Else empty.
// The view is into `text`.
std::string_view numericCore(std::string_view text);

// strtold / strtod in the "C" locale of an already validated core.
long double toLongDouble(std::string_view core);
double toDouble(std::string_view core);

// A text written into a buffer of the caller's, long enough for any of them.
using NumberBuffer = std::array<char, 64>;

// printf's %.*Le in the "C" locale, to the byte, written into `buffer`.
std::string_view formatScientific(long double value, int fractionDigits, NumberBuffer& buffer);

} // namespace number_text
