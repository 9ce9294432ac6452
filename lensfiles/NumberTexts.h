#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lensfiles {

// Numbers as the .zmx reader and writer read and write them, whatever the locale.

// The value of a whole token such as "6", "-1.5", "1.0E+1" or "+2"; none for anything
// else, an infinity or a NaN included.
std::optional<double> ReadNumberToken(std::string_view token);

// `value` with at most 15 significant digits and no trailing zeros: "60", "1.5163",
// "1e+30". Every decimal text of at most 15 significant digits read into a double comes
// back as that text.
std::string ShortNumberText(double value);

// `value` with 17 significant digits, enough to read back the same double.
std::string FullNumberText(double value);

// The shortest text that reads back as `value`: "1.5168", "0.1".
std::string ShortestNumberText(double value);

} // namespace lensfiles
