#include "DecimalGrammar.h"

#include <array>
#include <string>

namespace fuzz_grammar {
namespace {

enum CharClass { Blank, Sign, Digit, Point, ExponentMark, Other, classCount };

enum State {
    Leading,       // blanks before the number
    AfterSign,     // a sign, no digit yet
    Integer,       // digits before any point
    BarePoint,     // a point with no digit before it
    Fraction,      // after the point, at least one digit seen
    ExponentStart, // e or E
    ExponentSign,  // the exponent's sign
    Exponent,      // exponent digits
    Trailing,      // blanks after the number
    Reject,
    stateCount
};

constexpr std::array<bool, stateCount> accepting = {false, false, true, false, true,
                                                    false, false, true, true,  false};

// next[state][class]
constexpr std::array<std::array<State, classCount>, stateCount> next = {{
    /* Leading       */ {Leading, AfterSign, Integer, BarePoint, Reject, Reject},
    /* AfterSign     */ {Reject, Reject, Integer, BarePoint, Reject, Reject},
    /* Integer       */ {Trailing, Reject, Integer, Fraction, ExponentStart, Reject},
    /* BarePoint     */ {Reject, Reject, Fraction, Reject, Reject, Reject},
    /* Fraction      */ {Trailing, Reject, Fraction, Reject, ExponentStart, Reject},
    /* ExponentStart */ {Reject, ExponentSign, Exponent, Reject, Reject, Reject},
    /* ExponentSign  */ {Reject, Reject, Exponent, Reject, Reject, Reject},
    /* Exponent      */ {Trailing, Reject, Exponent, Reject, Reject, Reject},
    /* Trailing      */ {Trailing, Reject, Reject, Reject, Reject, Reject},
    /* Reject        */ {Reject, Reject, Reject, Reject, Reject, Reject},
}};

CharClass classOf(char c) {
    switch (c) {
    case ' ':
        return Blank;
    case '+':
    case '-':
        return Sign;
    case '.':
        return Point;
    case 'e':
    case 'E':
        return ExponentMark;
    default:
        return c >= '0' && c <= '9' ? Digit : Other;
    }
}

bool matches(std::string_view text) {
    State state = Leading;
    for (const char c : text) {
        state = next[state][classOf(c)];
    }
    return accepting[state];
}

// Exponent digits, clamped far beyond any range that matters.
long long clampedExponent(std::string_view digits, bool negative) {
    constexpr long long clamp = 1'000'000'000'000LL;
    long long value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
        if (value > clamp) {
            value = clamp;
        }
    }
    return negative ? -value : value;
}

} // namespace

std::optional<DecimalShape> readDecimal(std::string_view text) {
    if (!matches(text)) {
        return std::nullopt;
    }
    DecimalShape shape;
    std::string digits;
    long long digitsBeforePoint = -1;
    std::size_t pos = text.find_first_not_of(' ');
    if (text[pos] == '+' || text[pos] == '-') {
        shape.negative = text[pos] == '-';
        ++pos;
    }
    for (; pos < text.size() && text[pos] != 'e' && text[pos] != 'E' && text[pos] != ' '; ++pos) {
        if (text[pos] == '.') {
            digitsBeforePoint = static_cast<long long>(digits.size());
        } else {
            digits += text[pos];
        }
    }
    if (digitsBeforePoint < 0) {
        digitsBeforePoint = static_cast<long long>(digits.size());
    }
    long long exponent = 0;
    if (pos < text.size() && text[pos] != ' ') {
        ++pos; // e or E
        bool negativeExponent = false;
        if (text[pos] == '+' || text[pos] == '-') {
            negativeExponent = text[pos] == '-';
            ++pos;
        }
        const std::size_t end = text.find(' ', pos);
        exponent = clampedExponent(text.substr(pos, end - pos), negativeExponent);
    }

    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return shape;
    }
    const std::size_t last = digits.find_last_not_of('0');
    shape.zero = false;
    shape.magnitude = digitsBeforePoint - static_cast<long long>(first) - 1 + exponent;
    if (last - first < 19) {
        shape.smallSignificand = true;
        for (std::size_t i = first; i <= last; ++i) {
            shape.significand = shape.significand * 10 + static_cast<unsigned>(digits[i] - '0');
        }
        shape.scale = digitsBeforePoint - static_cast<long long>(last) - 1 + exponent;
    }
    return shape;
}

} // namespace fuzz_grammar
