#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A second, independent reading of the decimal grammar the conversions accept, kept
// apart from the platform's parser on purpose: a state table instead of hand-written
// scanning, so that a mistake in one is not repeated in the other.
//
//   blanks [sign] (digits [point [digits]] | point digits) [(e|E) [sign] digits] blanks
//
// where blanks are spaces only and digits are the ASCII digits 0 to 9.
namespace fuzz_grammar {

struct DecimalShape {
    bool negative = false;
    bool zero = true;        // every digit is 0
    long long magnitude = 0; // m with 10^m <= |value| < 10^(m+1), when not zero
    // value = significand x 10^scale, when it has at most 19 significant digits.
    bool smallSignificand = false;
    std::uint64_t significand = 0;
    long long scale = 0;
};

// The shape of `text` when the whole text follows the grammar.
std::optional<DecimalShape> readDecimal(std::string_view text);

} // namespace fuzz_grammar
