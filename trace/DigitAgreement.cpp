#include "DigitAgreement.h"

#include "platform/TextConvert.h"

#include <algorithm>
#include <cctype>
#include <cmath>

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

std::optional<int> AgreeingDigits(const std::string& shownText, Extended exact) {
    Extended shown = 0;
    if (!TryStrToFloat(shownText, shown)) {
        return std::nullopt;
    }
    const int written = SignificantDigitsOf(shownText);
    if (shown == exact) {
        return written;
    }
    if (exact == 0) {
        return 0;
    }
    const Extended relative = std::fabs(shown - exact) / std::fabs(exact);
    if (!std::isfinite(relative)) {
        return 0;
    }
    const auto digits = static_cast<int>(std::floor(-std::log10(relative)));
    return std::clamp(digits, 0, written);
}
