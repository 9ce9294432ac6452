#include "TextConvert.h"

#include "Exceptions.h"
#include "NumberText.h"
#include "QuotedText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

constexpr int significantDigits = 15;

// A value rounded to 15 significant digits: d.ddd x 10^exponent, the digits kept in the
// buffer printf wrote them to.
struct Decimal {
    bool negative = false;
    std::string_view digits; // no trailing zeros, at least one
    int exponent = 0;

    [[nodiscard]] std::string_view Digits() const { return digits; }
};

Decimal roundToDecimal(Extended value, number_text::NumberBuffer& buffer) {
    // "[-]d.ddd...e[+-]xx" with 14 digits after the point: glibc's printf rounds correctly,
    // from the exact binary value.
    const std::string_view text =
        number_text::formatScientific(value, significantDigits - 1, buffer);
    Decimal decimal;
    decimal.negative = text.front() == '-';
    const std::size_t first = decimal.negative ? 1 : 0; // the point follows this digit
    const std::size_t e = text.find('e');
    // The first digit copied over the point makes all the digits one run.
    buffer[first + 1] = text[first];
    const std::string_view digits = text.substr(first + 1, e - first - 1);
    decimal.digits = digits.substr(0, std::max<std::size_t>(digits.find_last_not_of('0') + 1, 1));
    const std::size_t exponentDigits = text[e + 1] == '-' || text[e + 1] == '+' ? e + 2 : e + 1;
    std::from_chars(text.data() + exponentDigits, text.data() + text.size(), decimal.exponent);
    if (text[e + 1] == '-') {
        decimal.exponent = -decimal.exponent;
    }
    return decimal;
}

// The text FloatToStr writes, built in place: a sign, 15 digits, a point and "E-4951" at
// the longest, so it fits a short buffer and becomes a string in one step.
class ShortText {
  public:
    void Put(char c) { text_[size_++] = c; }
    void Put(std::string_view part) {
        part.copy(text_.data() + size_, part.size());
        size_ += part.size();
    }
    void Repeat(std::size_t count, char c) {
        std::fill_n(text_.data() + size_, count, c);
        size_ += count;
    }
    void PutInteger(int value) {
        size_ = static_cast<std::size_t>(
            std::to_chars(text_.data() + size_, text_.data() + text_.size(), value).ptr -
            text_.data());
    }
    [[nodiscard]] std::string String() const { return {text_.data(), size_}; }

  private:
    std::array<char, 32> text_{};
    std::size_t size_ = 0;
};

// d[.ddd]E[-]x
void putScientific(ShortText& text, const Decimal& d) {
    const std::string_view digits = d.Digits();
    text.Put(digits.front());
    if (digits.size() > 1) {
        text.Put('.');
        text.Put(digits.substr(1));
    }
    text.Put('E');
    text.PutInteger(d.exponent);
}

void putFixed(ShortText& text, const Decimal& d) {
    const std::string_view digits = d.Digits();
    if (d.exponent < 0) {
        text.Put("0.");
        text.Repeat(static_cast<std::size_t>(-d.exponent - 1), '0');
        text.Put(digits);
        return;
    }
    const auto integerDigits = static_cast<std::size_t>(d.exponent) + 1;
    if (digits.size() <= integerDigits) {
        text.Put(digits);
        text.Repeat(integerDigits - digits.size(), '0');
        return;
    }
    text.Put(digits.substr(0, integerDigits));
    text.Put('.');
    text.Put(digits.substr(integerDigits));
}

} // namespace

bool TryStrToFloat(const std::string& text, Extended& value) {
    const std::string_view core = number_text::numericCore(text);
    if (core.empty()) {
        return false;
    }
    const Extended converted = number_text::toLongDouble(core);
    if (std::isinf(converted)) {
        return false;
    }
    value = converted;
    return true;
}

Extended StrToFloat(const std::string& text) {
    Extended value = 0;
    if (!TryStrToFloat(text, value)) {
        throw EConvertError(SingleQuoted(text) + " is not a valid floating point value");
    }
    return value;
}

std::string FloatToStr(Extended value) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    if (value == 0.0L) {
        return "0";
    }
    number_text::NumberBuffer buffer;
    const Decimal decimal = roundToDecimal(value, buffer);
    ShortText text;
    if (decimal.negative) {
        text.Put('-');
    }
    if (decimal.exponent >= significantDigits || decimal.exponent < -5) {
        putScientific(text, decimal);
    } else {
        putFixed(text, decimal);
    }
    return text.String();
}
