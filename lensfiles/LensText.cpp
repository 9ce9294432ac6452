#include "LensText.h"

#include "lensfiles/csv/PrescriptionFile.h"
#include "prescription/Utf8Text.h"

#include <cstdint>

namespace lensfiles {

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view LittleEndianMark = "\xFF\xFE";
constexpr std::string_view BigEndianMark = "\xFE\xFF";

void appendUtf8(std::uint32_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

[[noreturn]] void refuseUtf16(const std::string& text) {
    int line = 1;
    for (const char c : text) {
        line += c == '\n' ? 1 : 0;
    }
    const std::string number = std::to_string(line);
    throw EPrescriptionFileError("第 " + number + " 行: 不是 UTF-16 文字 / line " + number +
                                 ": not UTF-16 text");
}

std::string utf8OfUtf16(std::string_view units, bool bigEndian) {
    std::string text;
    text.reserve(units.size());
    const auto unitAt = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(units[i]);
        const auto second = static_cast<unsigned char>(units[i + 1]);
        return static_cast<std::uint32_t>(bigEndian ? (first << 8) | second
                                                    : (second << 8) | first);
    };
    std::size_t i = 0;
    while (i < units.size()) {
        if (i + 1 >= units.size()) {
            refuseUtf16(text);
        }
        const std::uint32_t unit = unitAt(i);
        i += 2;
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            refuseUtf16(text);
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 1 >= units.size()) {
                refuseUtf16(text);
            }
            const std::uint32_t low = unitAt(i);
            if (low < 0xDC00 || low > 0xDFFF) {
                refuseUtf16(text);
            }
            i += 2;
            appendUtf8(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00), text);
        } else {
            appendUtf8(unit, text);
        }
    }
    return text;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

} // namespace

std::string Utf8LensText(std::string_view bytes) {
    if (bytes.starts_with(Utf8Mark)) {
        return std::string(bytes.substr(Utf8Mark.size()));
    }
    if (bytes.starts_with(LittleEndianMark) || bytes.starts_with(BigEndianMark)) {
        return utf8OfUtf16(bytes.substr(2), bytes.starts_with(BigEndianMark));
    }
    return std::string(bytes);
}

bool IsZmxText(std::string_view text) {
    if (text.starts_with(Utf8Mark)) {
        text.remove_prefix(Utf8Mark.size());
    }
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string_view::npos ? text.size() : end;
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        while (!line.empty() && isBlank(line.front())) {
            line.remove_prefix(1);
        }
        if (line.starts_with('"')) {
            line.remove_prefix(1);
        }
        if (AsciiLowerCase(line.substr(0, 7)) == "surface") {
            return false; // a CSV header row
        }
        if (!line.starts_with("SURF") || line.size() < 6 || !isBlank(line[4])) {
            continue;
        }
        line.remove_prefix(4);
        while (!line.empty() && isBlank(line.front())) {
            line.remove_prefix(1);
        }
        if (!line.empty() && line.front() >= '0' && line.front() <= '9') {
            return true;
        }
    }
    return false;
}

bool IsUtf16LensText(std::string_view bytes) {
    return bytes.starts_with(LittleEndianMark) || bytes.starts_with(BigEndianMark);
}

} // namespace lensfiles
