#include "NumberTexts.h"

#include <array>
#include <charconv>
#include <cmath>

namespace lensfiles {

namespace {

std::string textWithPrecision(double value, int precision) {
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::general, precision);
    return error == std::errc{} ? std::string(buffer.data(), end) : std::string();
}

} // namespace

std::optional<double> ReadNumberToken(std::string_view token) {
    if (token.starts_with('+')) {
        token.remove_prefix(1);
    }
    if (token.empty() || token.starts_with('+')) {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error != std::errc{} || end != token.data() + token.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string ShortNumberText(double value) {
    return textWithPrecision(value == 0 ? 0.0 : value, 15);
}

std::string FullNumberText(double value) {
    return textWithPrecision(value == 0 ? 0.0 : value, 17);
}

std::string ShortestNumberText(double value) {
    std::array<char, 64> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value == 0 ? 0.0 : value);
    return error == std::errc{} ? std::string(buffer.data(), end) : std::string();
}

} // namespace lensfiles
