#include "RayOptions.h"

#include "platform/QuotedText.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace cli {

namespace {

// A whole number from first to last, the whole text.
std::optional<int> wholeNumber(const std::string& text, int first, int last) {
    if (text.empty() || text.size() > 9 ||
        !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const int value = std::stoi(text);
    if (value < first || value > last) {
        return std::nullopt;
    }
    return value;
}

// A field fraction from 0 to 1, the whole text a decimal number.
std::optional<Extended> fraction(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string::npos) {
        return std::nullopt;
    }
    errno = 0;
    char* end = nullptr;
    const Extended value = std::strtold(text.c_str(), &end);
    if (errno != 0 || end != text.c_str() + text.size() || !(value >= 0 && value <= 1)) {
        return std::nullopt;
    }
    return value == 0 ? Extended{0} : value;
}

std::optional<std::vector<Extended>> fractions(const std::string& text) {
    std::vector<Extended> values;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        const auto value = fraction(text.substr(start, comma - start));
        if (!value) {
            return std::nullopt;
        }
        values.push_back(*value);
        if (comma == std::string::npos) {
            return values;
        }
        start = comma + 1;
    }
}

struct IntegerOption {
    std::string_view name;
    int rays::RayAnalysisOptions::*member;
    int first;
    int last;
    const char* what;
};

constexpr std::string_view fieldsOption = "--fields";

const std::vector<IntegerOption>& integerOptions() {
    static const std::vector<IntegerOption> options{
        {"--fan-points", &rays::RayAnalysisOptions::fanPoints, 3, 10001,
         "a whole number of rays from 3 to 10001"},
        {"--rings", &rays::RayAnalysisOptions::rings, 1, 30,
         "a whole number of rings from 1 to 30"},
        {"--curve-points", &rays::RayAnalysisOptions::curvePoints, 2, 10001,
         "a whole number of points from 2 to 10001"},
    };
    return options;
}

} // namespace

const std::vector<std::string_view>& RayOptionNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> list{fieldsOption};
        for (const IntegerOption& option : integerOptions()) {
            list.push_back(option.name);
        }
        return list;
    }();
    return names;
}

RayOptionResult ApplyRayOption(const std::string& option, rays::RayAnalysisOptions& options) {
    const std::size_t equals = option.find('=');
    const std::string_view name = std::string_view(option).substr(0, equals);
    const std::string value = equals == std::string::npos ? "" : option.substr(equals + 1);
    if (name == fieldsOption) {
        const auto fields = fractions(value);
        if (!fields) {
            return {true, "--fields needs field fractions from 0 to 1 separated by commas, not " +
                              SingleQuoted(value)};
        }
        options.fields = *fields;
        return {true, std::nullopt};
    }
    const auto found = std::ranges::find(integerOptions(), name, &IntegerOption::name);
    if (found == integerOptions().end()) {
        return {};
    }
    const auto number = wholeNumber(value, found->first, found->last);
    if (!number) {
        return {true, std::string(name) + " needs " + found->what + ", not " + SingleQuoted(value)};
    }
    options.*found->member = *number;
    return {true, std::nullopt};
}

} // namespace cli
