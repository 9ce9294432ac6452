#include "JsonWriter.h"

#include "prescription/Utf8Text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace cli {

namespace {

// The escape of a character JSON wants escaped.
void appendEscaped(std::string& out, char c) {
    switch (c) {
    case '"':
        out += "\\\"";
        return;
    case '\\':
        out += "\\\\";
        return;
    case '\b':
        out += "\\b";
        return;
    case '\f':
        out += "\\f";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\t':
        out += "\\t";
        return;
    default: {
        static constexpr char lowerHex[] = "0123456789abcdef";
        const auto code = static_cast<unsigned char>(c);
        out += "\\u00";
        out += lowerHex[code >> 4];
        out += lowerHex[code & 0xF];
    }
    }
}

// UTF-8 text with the characters JSON wants escaped escaped.
void appendEscapedUtf8(std::string& out, std::string_view utf8) {
    std::size_t copied = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) {
            out.append(utf8.substr(copied, i - copied));
            appendEscaped(out, c);
            copied = i + 1;
        }
    }
    out.append(utf8.substr(copied));
}

} // namespace

void JsonWriter::Null() {
    beginValue();
    out_ += "null";
    afterValue_ = true;
}

void JsonWriter::Bool(bool value) {
    beginValue();
    out_ += value ? "true" : "false";
    afterValue_ = true;
}

void JsonWriter::Number(double value) {
    if (!std::isfinite(value)) {
        Null();
        return;
    }
    beginValue();
    std::array<char, 32> text{}; // the shortest text of a double takes at most 24
    out_.append(text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr);
    afterValue_ = true;
}

// Any bytes as UTF-8: a byte that is not UTF-8 is written as the text "\xFF", as messages
// quote it, so that the output stays UTF-8 whatever a name holds.
void JsonWriter::String(std::string_view text) {
    static constexpr char upperHex[] = "0123456789ABCDEF";
    beginValue();
    out_ += '"';
    while (const std::optional<std::size_t> invalid = FirstInvalidUtf8(text)) {
        appendEscapedUtf8(out_, text.substr(0, *invalid));
        const auto byte = static_cast<unsigned char>(text[*invalid]);
        out_ += "\\\\x";
        out_ += upperHex[byte >> 4];
        out_ += upperHex[byte & 0xF];
        text.remove_prefix(*invalid + 1);
    }
    appendEscapedUtf8(out_, text);
    out_ += '"';
    afterValue_ = true;
}

} // namespace cli
