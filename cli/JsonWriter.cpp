#include "JsonWriter.h"

#include "prescription/Utf8Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace cli {

namespace {

bool needsEscape(char c) {
    return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
}

// Whether any of the eight bytes of `word` needs an escape: a control character, '"', '\\'
// or a byte of a character beyond ASCII, which may not be UTF-8 (the usual test for a byte
// below a bound, and for a zero byte after an xor).
bool anyNeedsCare(std::uint64_t word) {
    constexpr std::uint64_t ones = 0x0101010101010101U;
    constexpr std::uint64_t highs = 0x8080808080808080U;
    const auto zeroIn = [](std::uint64_t w) { return (w - ones) & ~w & highs; };
    const std::uint64_t control = (word - ones * 0x20) & ~word & highs;
    return (control | zeroIn(word ^ (ones * '"')) | zeroIn(word ^ (ones * '\\')) |
            (word & highs)) != 0;
}

// Whether the text is ASCII that needs no escape, to be copied as it is.
bool plainText(std::string_view text) {
    const std::size_t size = text.size();
    std::uint64_t word = 0;
    if (size < 8) {
        word = 0x6161616161616161U; // 'a' where the text has no character
        std::memcpy(&word, text.data(), size);
        return !anyNeedsCare(word);
    }
    for (std::size_t i = 0; i < size; i += 8) {
        std::memcpy(&word, text.data() + std::min(i, size - 8), sizeof word);
        if (anyNeedsCare(word)) {
            return false;
        }
    }
    return true;
}

// The escape of a character JSON wants escaped, at `text`: the end of what was written.
char* writeEscaped(char* text, char c) {
    const auto two = [text](char second) {
        text[0] = '\\';
        text[1] = second;
        return text + 2;
    };
    switch (c) {
    case '"':
        return two('"');
    case '\\':
        return two('\\');
    case '\b':
        return two('b');
    case '\f':
        return two('f');
    case '\n':
        return two('n');
    case '\r':
        return two('r');
    case '\t':
        return two('t');
    default: {
        static constexpr char lowerHex[] = "0123456789abcdef";
        const auto code = static_cast<unsigned char>(c);
        const char escape[] = {'\\', 'u', '0', '0', lowerHex[code >> 4], lowerHex[code & 0xF]};
        std::memcpy(text, escape, sizeof escape);
        return text + sizeof escape;
    }
    }
}

char* writeCopy(char* text, std::string_view part) {
    std::memcpy(text, part.data(), part.size());
    return text + part.size();
}

// UTF-8 text with the characters JSON wants escaped escaped.
char* writeEscapedUtf8(char* text, std::string_view utf8) {
    std::size_t copied = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (needsEscape(utf8[i])) {
            text = writeEscaped(writeCopy(text, utf8.substr(copied, i - copied)), utf8[i]);
            copied = i + 1;
        }
    }
    return writeCopy(text, utf8.substr(copied));
}

// Any bytes as UTF-8: a byte that is not UTF-8 is written as the text "\xFF", as messages
// quote it, so that the output stays UTF-8 whatever a name holds.
char* writeEscapedBytes(char* text, std::string_view bytes) {
    static constexpr char upperHex[] = "0123456789ABCDEF";
    while (const std::optional<std::size_t> invalid = FirstInvalidUtf8(bytes)) {
        text = writeEscapedUtf8(text, bytes.substr(0, *invalid));
        const auto byte = static_cast<unsigned char>(bytes[*invalid]);
        const char escape[] = {'\\', '\\', 'x', upperHex[byte >> 4], upperHex[byte & 0xF]};
        text = writeCopy(text, std::string_view(escape, sizeof escape));
        bytes.remove_prefix(*invalid + 1);
    }
    return writeEscapedUtf8(text, bytes);
}

// The most characters a byte of a string takes once written: "\u001f".
constexpr std::size_t LongestEscape = 6;

} // namespace

JsonWriter::JsonWriter(std::string& out, std::size_t expectedSize) : out_(out) {
    out_.reserve(out_.size() + expectedSize);
    end_ = out_.data() + out_.size();
    limit_ = end_;
}

JsonWriter::~JsonWriter() {
    out_.resize(static_cast<std::size_t>(end_ - out_.data()));
}

void JsonWriter::grow(std::size_t size) {
    // The string is lengthened a piece at a time, not to its capacity: every character it
    // gains is zeroed first, and most of the capacity is not needed.
    constexpr std::size_t piece = 2048;
    const auto written = static_cast<std::size_t>(end_ - out_.data());
    out_.resize(written + std::max(size, piece));
    end_ = out_.data() + written;
    limit_ = out_.data() + out_.size();
}

void JsonWriter::Null() {
    char* text = valueRoom(4);
    std::memcpy(text, "null", 4);
    end_ = text + 4;
    afterValue_ = true;
}

void JsonWriter::Bool(bool value) {
    char* text = valueRoom(5);
    if (value) {
        std::memcpy(text, "true", 4);
        end_ = text + 4;
    } else {
        std::memcpy(text, "false", 5);
        end_ = text + 5;
    }
    afterValue_ = true;
}

void JsonWriter::Number(double value) {
    if (!std::isfinite(value)) {
        Null();
        return;
    }
    constexpr std::size_t longest = 32; // the shortest text of a double takes at most 24
    char* text = valueRoom(longest);
    end_ = std::to_chars(text, text + longest, value).ptr;
    afterValue_ = true;
}

void JsonWriter::String(std::string_view text) {
    const bool plain = plainText(text);
    char* to = valueRoom((plain ? text.size() : text.size() * LongestEscape) + 2);
    *to++ = '"';
    to = plain ? writeCopy(to, text) : writeEscapedBytes(to, text);
    *to++ = '"';
    end_ = to;
    afterValue_ = true;
}

} // namespace cli
