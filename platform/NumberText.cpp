#include "NumberText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cfenv>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace number_text {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// One "C" locale for the whole process, so conversions ignore LC_NUMERIC.
locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

std::size_t skipDigits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && isDigit(text[pos])) {
        ++pos;
    }
    return pos;
}

} // namespace

std::string_view numericCore(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size() && text[begin] == ' ') {
        ++begin;
    }
    std::size_t end = text.size();
    while (end > begin && text[end - 1] == ' ') {
        --end;
    }
    const std::string_view core = text.substr(begin, end - begin);

    std::size_t pos = 0;
    if (pos < core.size() && (core[pos] == '+' || core[pos] == '-')) {
        ++pos;
    }
    const std::size_t intStart = pos;
    pos = skipDigits(core, pos);
    std::size_t digits = pos - intStart;
    if (pos < core.size() && core[pos] == '.') {
        const std::size_t fracStart = ++pos;
        pos = skipDigits(core, pos);
        digits += pos - fracStart;
    }
    if (digits == 0) {
        return {};
    }
    if (pos < core.size() && (core[pos] == 'e' || core[pos] == 'E')) {
        ++pos;
        if (pos < core.size() && (core[pos] == '+' || core[pos] == '-')) {
            ++pos;
        }
        const std::size_t expStart = pos;
        pos = skipDigits(core, pos);
        if (pos == expStart) {
            return {};
        }
    }
    if (pos != core.size()) {
        return {};
    }
    return core;
}

long double toLongDouble(std::string_view core) {
    return strtold_l(std::string(core).c_str(), nullptr, cLocale());
}

double toDouble(std::string_view core) {
    return strtod_l(std::string(core).c_str(), nullptr, cLocale());
}

std::string_view formatScientific(long double value, int fractionDigits, NumberBuffer& buffer) {
    // std::to_chars writes what printf writes, correctly rounded to nearest, from the exact
    // binary value, at a tenth of its cost; it takes a double, so it serves the values a
    // double holds exactly (all that went through single precision) in the default rounding.
    const auto asDouble = static_cast<double>(value);
    if (std::isfinite(value) && static_cast<long double>(asDouble) == value &&
        std::fegetround() == FE_TONEAREST) {
        const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), asDouble,
                                           std::chars_format::scientific, fractionDigits);
        return {buffer.data(), written.ptr};
    }
    const locale_t previous = uselocale(cLocale());
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.*Le", fractionDigits, value);
    uselocale(previous);
    return {buffer.data(), static_cast<std::size_t>(std::clamp<int>(length, 0, buffer.size() - 1))};
}

} // namespace number_text
