#include "Json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

void writeString(std::string& out, const std::string& text) {
    out += '"';
    for (const char c : text) {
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
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void writeNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

} // namespace

std::string JsonValue::Text() const {
    std::string out;
    writeTo(out);
    return out;
}

void JsonValue::writeTo(std::string& out) const {
    if (std::holds_alternative<std::nullptr_t>(value_)) {
        out += "null";
    } else if (const bool* flag = std::get_if<bool>(&value_)) {
        out += *flag ? "true" : "false";
    } else if (const double* number = std::get_if<double>(&value_)) {
        writeNumber(out, *number);
    } else if (const std::string* text = std::get_if<std::string>(&value_)) {
        writeString(out, *text);
    } else if (const Array* array = std::get_if<Array>(&value_)) {
        out += '[';
        for (std::size_t i = 0; i < array->size(); ++i) {
            out += i == 0 ? "" : ",";
            (*array)[i].writeTo(out);
        }
        out += ']';
    } else {
        const Object& object = std::get<Object>(value_);
        out += '{';
        for (std::size_t i = 0; i < object.size(); ++i) {
            out += i == 0 ? "" : ",";
            writeString(out, object[i].first);
            out += ':';
            object[i].second.writeTo(out);
        }
        out += '}';
    }
}
