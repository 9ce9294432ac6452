#include "JsonWriter.h"

#include "prescription/Utf8Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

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

void appendEscaped(std::string& out, char c) {
    switch (c) {
    case '"':
        out += "\\\"";
        break;
    case '\\':
        out += "\\\\";
        break;
    case '\b':
        out += "\\b";
        break;
    case '\f':
        out += "\\f";
        break;
    case '\n':
        out += "\\n";
        break;
    case '\r':
        out += "\\r";
        break;
    case '\t':
        out += "\\t";
        break;
    default: {
        static constexpr char lowerHex[] = "0123456789abcdef";
        const auto code = static_cast<unsigned char>(c);
        const char escape[] = {'\\', 'u', '0', '0', lowerHex[code >> 4], lowerHex[code & 0xF]};
        out.append(escape, sizeof escape);
    }
    }
}

// UTF-8 text with the characters JSON wants escaped escaped.
void appendEscapedUtf8(std::string& out, std::string_view text) {
    std::size_t copied = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (needsEscape(text[i])) {
            out.append(text.substr(copied, i - copied));
            appendEscaped(out, text[i]);
            copied = i + 1;
        }
    }
    out.append(text.substr(copied));
}

// Any text as UTF-8: a byte that is not UTF-8 is written as the text "\xFF", as messages
// quote it, so that the output stays UTF-8 whatever a name holds.
void appendEscapedBytes(std::string& out, std::string_view text) {
    static constexpr char upperHex[] = "0123456789ABCDEF";
    while (const std::optional<std::size_t> invalid = FirstInvalidUtf8(text)) {
        appendEscapedUtf8(out, text.substr(0, *invalid));
        const auto byte = static_cast<unsigned char>(text[*invalid]);
        const char escape[] = {'\\', '\\', 'x', upperHex[byte >> 4], upperHex[byte & 0xF]};
        out.append(escape, sizeof escape);
        text.remove_prefix(*invalid + 1);
    }
    appendEscapedUtf8(out, text);
}

} // namespace

JsonWriter::JsonWriter(std::string& out, std::size_t expectedSize) : out_(out) {
    out_.reserve(out_.size() + expectedSize);
}

void JsonWriter::BeginObject() {
    separate();
    out_.push_back('{');
    afterValue_ = false;
}

void JsonWriter::EndObject() {
    out_.push_back('}');
    afterValue_ = true;
}

void JsonWriter::BeginArray() {
    separate();
    out_.push_back('[');
    afterValue_ = false;
}

void JsonWriter::EndArray() {
    out_.push_back(']');
    afterValue_ = true;
}

JsonWriter& JsonWriter::Key(JsonKey key) {
    separate();
    out_.push_back('"');
    out_.append(key.Name());
    out_.append("\":", 2);
    afterValue_ = false;
    return *this;
}

void JsonWriter::Null() {
    separate();
    out_.append("null", 4);
    afterValue_ = true;
}

void JsonWriter::Bool(bool value) {
    separate();
    if (value) {
        out_.append("true", 4);
    } else {
        out_.append("false", 5);
    }
    afterValue_ = true;
}

void JsonWriter::Number(double value) {
    if (!std::isfinite(value)) {
        Null();
        return;
    }
    separate();
    char text[32]; // the shortest text of a double takes at most 24
    out_.append(text, std::to_chars(text, text + sizeof text, value).ptr);
    afterValue_ = true;
}

void JsonWriter::String(std::string_view text) {
    separate();
    out_.push_back('"');
    if (plainText(text)) {
        out_.append(text);
    } else {
        appendEscapedBytes(out_, text);
    }
    out_.push_back('"');
    afterValue_ = true;
}
