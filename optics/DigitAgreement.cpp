#include "DigitAgreement.h"

#include "platform/TextConvert.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace optics {
namespace {

// 10^-d for d = 0 to MaxAgreeingDigits, as std::pow gives them (for 10^-2 and 10^-3 a unit
// in the last place away from the nearest long double), worked out once.
const std::array<Extended, MaxAgreeingDigits + 1>& negativePowersOfTen() {
    static const auto powers = [] {
        std::array<Extended, MaxAgreeingDigits + 1> table{};
        for (int d = 0; d <= MaxAgreeingDigits; ++d) {
            table[static_cast<std::size_t>(d)] = std::pow(10.0L, -d);
        }
        return table;
    }();
    return powers;
}

} // namespace

int SignificantDigitsOf(const std::string& text) {
    Extended value = 0;
    if (!TryStrToFloat(text, value)) {
        return 0;
    }
    std::string digits;
    for (const char c : text) {
        if (c == 'e' || c == 'E') {
            break;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            digits += c;
        }
    }
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return 1;
    }
    // Trailing zeros of a whole number ("1200") are not known to be significant, but a
    // shown result writes no trailing zeros after a point, so counting them all is fair.
    return static_cast<int>(digits.size() - first);
}

std::optional<int> AgreeingDigits(const std::string& shownText, Extended exact, Extended scale) {
    Extended shown = 0;
    if (!TryStrToFloat(shownText, shown)) {
        return std::nullopt;
    }
    if (shown == exact) {
        return MaxAgreeingDigits;
    }
    const Extended difference = std::fabs(shown - exact);
    const Extended reference = std::max(std::fabs(exact), std::fabs(scale));
    const auto& powers = negativePowersOfTen();
    const auto agrees = [&](int digits) {
        return difference <= powers[static_cast<std::size_t>(digits)] * reference;
    };
    int digits = 0;
    while (digits < MaxAgreeingDigits && agrees(digits + 1)) {
        ++digits;
    }
    return digits;
}

} // namespace optics
