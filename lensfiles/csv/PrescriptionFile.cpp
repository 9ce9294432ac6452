#include "PrescriptionFile.h"

#include "LensFileSettings.h"
#include "platform/CellGrid.h"
#include "platform/ExceptionPlace.h"
#include "platform/FileBytes.h"
#include "prescription/CellLocation.h"
#include "prescription/CellTextLimit.h"
#include "prescription/PrescriptionTable.h"
#include "prescription/SurfaceCount.h"
#include "prescription/Utf8Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

namespace lensfiles {

namespace {

constexpr std::array<std::string_view, 4> FileHeader{"surface", "r", "d", "nd"};
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

[[noreturn]] void refuse(int line, const std::string& chinese, const std::string& english) {
    throw EPrescriptionFileError("第 " + std::to_string(line) + " 行: " + chinese + " / line " +
                                 std::to_string(line) + ": " + english);
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool isControl(unsigned char c) {
    return (c < 0x20 && c != '\t') || c == 0x7F;
}

// The first control character of `text`, a tab aside: no cell text may hold one.
std::optional<unsigned char> firstControl(std::string_view text) {
    for (const char c : text) {
        if (isControl(static_cast<unsigned char>(c))) {
            return static_cast<unsigned char>(c);
        }
    }
    return std::nullopt;
}

// The fields of one line into `fields`, whose room is kept from line to line. Quoted fields
// end on the line they start on: no cell text holds a line break.
void splitFields(std::string_view line, int lineNumber, std::vector<std::string>& fields) {
    fields.clear();
    std::size_t pos = 0;
    while (true) {
        while (pos < line.size() && isBlank(line[pos])) {
            ++pos;
        }
        if (pos < line.size() && line[pos] == '"') {
            std::string field;
            ++pos;
            while (true) {
                if (pos >= line.size()) {
                    refuse(lineNumber, "引號沒有結束", "a quoted field has no closing quote");
                }
                if (line[pos] == '"') {
                    if (pos + 1 < line.size() && line[pos + 1] == '"') {
                        field += '"';
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                field += line[pos++];
            }
            while (pos < line.size() && isBlank(line[pos])) {
                ++pos;
            }
            if (pos < line.size() && line[pos] != ',') {
                refuse(lineNumber, "結束引號之後還有文字", "text after a closing quote");
            }
            fields.push_back(std::move(field));
        } else {
            const std::size_t end = std::min(line.find(',', pos), line.size());
            const std::string_view raw = trimmed(line.substr(pos, end - pos));
            if (raw.find('"') != std::string_view::npos) {
                refuse(lineNumber, "沒有引號的欄位中有引號 \"" + QuotedForMessage(raw) + "\"",
                       "a quote inside the unquoted field \"" + QuotedForMessage(raw) + "\"");
            }
            fields.emplace_back(raw);
            pos = end;
        }
        if (pos >= line.size()) {
            return;
        }
        ++pos; // the comma
    }
}

// Whether `field` is the number `number` as the file writes it: digits, no sign, no blank.
bool isSurfaceNumber(const std::string& field, std::size_t number) {
    std::array<char, 24> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), number);
    return field == std::string_view(text.data(), written.ptr);
}

bool isHeader(const std::vector<std::string>& fields) {
    if (fields.size() < FileHeader.size()) {
        return false;
    }
    for (std::size_t i = 0; i < FileHeader.size(); ++i) {
        if (AsciiLowerCase(fields[i]) != FileHeader[i]) {
            return false;
        }
    }
    return true;
}

// The optional columns a header names after `nd`, each known and given once.
std::vector<std::string_view> optionalColumns(const std::vector<std::string>& fields,
                                              int lineNumber) {
    std::vector<std::string_view> columns;
    for (std::size_t i = FileHeader.size(); i < fields.size(); ++i) {
        const std::string name = AsciiLowerCase(fields[i]);
        const auto& known = OptionalSurfaceColumns();
        const auto found = std::ranges::find(known, name);
        if (found == known.end()) {
            refuse(lineNumber, "未知的欄 \"" + QuotedForMessage(fields[i]) + "\"",
                   "unknown column \"" + QuotedForMessage(fields[i]) +
                       "\" (after nd: semi_diameter, vd)");
        }
        if (std::ranges::find(columns, *found) != columns.end()) {
            refuse(lineNumber, "欄 " + name + " 重複", "column " + name + " given twice");
        }
        columns.push_back(*found);
    }
    return columns;
}

// Refuses a line with a field longer than a cell takes, naming the field by its column
// where `names` gives one, else by its place in the line.
void refuseLongFields(const std::vector<std::string>& fields, int lineNumber,
                      const std::vector<std::string_view>& names) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (FitsInCell(fields[i])) {
            continue;
        }
        const std::string limit = std::to_string(MaxCellCharacters);
        const bool named = i < names.size();
        const std::string place = std::to_string(i + 1);
        refuse(lineNumber,
               (named ? "欄位 " + std::string(names[i]) : "第 " + place + " 個欄位") + " 超過 " +
                   limit + " 個字元",
               (named ? "the field " + std::string(names[i]) : "field " + place) +
                   " is longer than " + limit + " characters");
    }
}

bool isSettingsHeader(const std::vector<std::string>& fields) {
    return fields.size() == 2 &&
           AsciiLowerCase(fields[0]) + "," + AsciiLowerCase(fields[1]) == SettingsHeader;
}

// One row of the settings table into `file`.
void readSetting(const std::vector<std::string>& fields, int lineNumber, LensFile& file,
                 SettingLines& lines) {
    if (fields.size() != 2) {
        refuse(lineNumber, "設定列應有 2 個欄位, 卻有 " + std::to_string(fields.size()) + " 個",
               "a setting row has 2 fields, " + std::to_string(fields.size()) + " found");
    }
    const std::string key = AsciiLowerCase(fields[0]);
    const auto& keys = SettingKeys();
    const auto found = std::ranges::find(keys, key);
    if (found == keys.end()) {
        std::string known;
        for (const std::string_view k : keys) {
            known += (known.empty() ? "" : ", ") + std::string(k);
        }
        refuse(lineNumber, "未知的設定 \"" + QuotedForMessage(fields[0]) + "\"",
               "unknown setting \"" + QuotedForMessage(fields[0]) + "\" (" + known + ")");
    }
    for (const auto& [given, line] : lines.keys) {
        if (given == key) {
            refuse(lineNumber, "設定 " + key + " 重複 (第 " + std::to_string(line) + " 行)",
                   "setting " + key + " given twice (line " + std::to_string(line) + ")");
        }
    }
    if (fields[1].empty()) {
        refuse(lineNumber, "設定 " + key + " 沒有值", "setting " + key + " has no value");
    }
    SettingText(file.settings, *found) = fields[1];
    lines.keys.emplace_back(key, lineNumber);
}

void checkLineCharacters(std::string_view line, int lineNumber) {
    if (const auto c = firstControl(line)) {
        refuse(lineNumber, "有控制字元 " + CodePointName(*c),
               "control character " + CodePointName(*c));
    }
}

bool needsQuotes(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    return isBlank(text.front()) || isBlank(text.back()) ||
           text.find_first_of(",\"") != std::string::npos;
}

std::string fieldText(const std::string& text) {
    if (!needsQuotes(text)) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

} // namespace

LensFile ParseLensFile(std::string_view bytes, const MediumResolver& resolveMedium,
                       const SettingsCheck& checkSettings) {
    if (bytes.size() > MaxPrescriptionFileBytes) {
        throw EPrescriptionFileError(TooLargeMessage(MaxPrescriptionFileBytes));
    }
    if (bytes.starts_with(ByteOrderMark)) {
        bytes.remove_prefix(ByteOrderMark.size());
    }
    if (const auto bad = FirstInvalidUtf8(bytes)) {
        const auto line = 1 + std::count(bytes.begin(), bytes.begin() + *bad, '\n');
        refuse(static_cast<int>(line), "不是 UTF-8 文字", "not UTF-8 text");
    }

    LensFile file;
    std::vector<SurfaceTexts>& surfaces = file.surfaces;
    surfaces.reserve(MaxSurfaces); // a file holds 20 surfaces at most
    std::vector<std::string_view> columns;
    std::vector<std::string_view> surfaceNames; // the column names of a surface row
    const std::vector<std::string_view> unnamed;
    std::vector<std::string> fields;
    SettingLines lines;
    bool inSettings = false;
    int headerLine = 0;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < bytes.size()) {
        ++lineNumber;
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) {
            end = bytes.size();
        }
        std::string_view line = bytes.substr(start, end - start);
        start = end + 1;
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        checkLineCharacters(line, lineNumber);
        const std::string_view content = trimmed(line);
        if (content.empty() || content.front() == '#') {
            continue;
        }

        splitFields(line, lineNumber, fields);
        refuseLongFields(fields, lineNumber,
                         headerLine != 0 && !inSettings ? surfaceNames : unnamed);
        if (headerLine == 0) {
            if (!isHeader(fields)) {
                refuse(lineNumber, "標題列應為 surface,r,d,nd",
                       "the header row must be surface,r,d,nd");
            }
            headerLine = lineNumber;
            lines.header = lineNumber;
            columns = optionalColumns(fields, lineNumber);
            surfaceNames.assign(FileHeader.begin(), FileHeader.end());
            surfaceNames.insert(surfaceNames.end(), columns.begin(), columns.end());
            for (const std::string_view column : columns) {
                ColumnTexts(file.settings, column).clear();
            }
            continue;
        }
        if (inSettings) {
            readSetting(fields, lineNumber, file, lines);
            continue;
        }
        if (isSettingsHeader(fields)) {
            if (surfaces.empty()) {
                refuse(headerLine, "標題列之後沒有任何面", "no surface follows the header row");
            }
            inSettings = true;
            continue;
        }
        if (surfaces.size() == MaxSurfaces) {
            refuse(lineNumber, "超過 20 面", "more than 20 surfaces");
        }
        const std::size_t width = FileHeader.size() + columns.size();
        if (fields.size() != width) {
            refuse(lineNumber,
                   "應有 " + std::to_string(width) + " 個欄位, 卻有 " +
                       std::to_string(fields.size()) + " 個",
                   std::to_string(width) + " fields expected, " + std::to_string(fields.size()) +
                       " found");
        }
        if (!isSurfaceNumber(fields[0], surfaces.size() + 1)) {
            const std::string expected = std::to_string(surfaces.size() + 1);
            const std::string found = QuotedForMessage(fields[0]);
            refuse(lineNumber, "面號應為 " + expected + ", 卻是 \"" + found + "\"",
                   "surface number " + expected + " expected, found \"" + found + "\"");
        }
        std::optional<std::string> medium = resolveMedium ? resolveMedium(fields[3]) : std::nullopt;
        surfaces.push_back(SurfaceTexts{std::move(fields[1]), std::move(fields[2]),
                                        medium ? std::move(*medium) : std::move(fields[3])});
        for (std::size_t c = 0; c < columns.size(); ++c) {
            ColumnTexts(file.settings, columns[c])
                .push_back(std::move(fields[FileHeader.size() + c]));
        }
        lines.surfaceRows.push_back(lineNumber);
    }

    if (headerLine == 0) {
        throw EPrescriptionFileError("檔案中沒有標題列 surface,r,d,nd / "
                                     "the file has no header row surface,r,d,nd");
    }
    if (surfaces.empty()) {
        refuse(headerLine, "標題列之後沒有任何面", "no surface follows the header row");
    }
    for (const std::string_view column : columns) {
        std::vector<std::string>& texts = ColumnTexts(file.settings, column);
        if (std::ranges::all_of(texts, [](const std::string& t) { return t.empty(); })) {
            texts.clear(); // a column of nothing is a lens without the setting
        }
    }
    if (checkSettings) {
        if (const auto refused = RefusedSetting(checkSettings(file), lines)) {
            throw EPrescriptionFileError(*refused);
        }
    }
    return file;
}

std::vector<SurfaceTexts> ParsePrescriptionFile(std::string_view bytes,
                                                const MediumResolver& resolveMedium) {
    return ParseLensFile(bytes, resolveMedium).surfaces;
}

std::string FormatPrescriptionFile(const std::vector<SurfaceTexts>& surfaces) {
    return FormatLensFile({surfaces, {}});
}

std::string FormatLensFile(const LensFile& file) {
    ImagingSettingTexts settings = file.settings;
    const std::size_t count = file.surfaces.size();
    std::vector<std::string_view> columns;
    for (const std::string_view column : OptionalSurfaceColumns()) {
        std::vector<std::string>& texts = ColumnTexts(settings, column);
        texts.resize(std::min(texts.size(), count));
        if (!std::ranges::all_of(texts, [](const std::string& t) { return t.empty(); })) {
            texts.resize(count);
            columns.push_back(column);
        }
    }
    std::string text = "surface,r,d,nd";
    for (const std::string_view column : columns) {
        text += ',' + std::string(column);
    }
    text += '\n';
    for (std::size_t k = 0; k < count; ++k) {
        const SurfaceTexts& surface = file.surfaces[k];
        text += std::to_string(k + 1) + ',' + fieldText(surface.radius) + ',' +
                fieldText(surface.distance) + ',' + fieldText(surface.index);
        for (const std::string_view column : columns) {
            text += ',' + fieldText(ColumnTexts(settings, column)[k]);
        }
        text += '\n';
    }
    std::string table;
    for (const std::string_view key : SettingKeys()) {
        if (const std::string& value = SettingText(settings, key); !value.empty()) {
            table += std::string(key) + ',' + fieldText(value) + '\n';
        }
    }
    if (!table.empty()) {
        text += std::string(SettingsHeader) + '\n' + table;
    }
    return text;
}

std::vector<SurfaceTexts> SurfacesOfTable(const TCellGrid& table, const std::string& countText) {
    const std::int32_t count = AtPlace(CountBoxPlace, [&] {
        const std::int32_t read = SurfaceCountFromText(countText);
        RequireSavableCount(read);
        return read;
    });
    std::vector<SurfaceTexts> surfaces;
    for (int row = FirstSurfaceRow; row <= count; ++row) {
        for (int col = RadiusColumn; col < TableColumns; ++col) {
            if (firstControl(table.GetCells(col, row))) {
                throw Exception(DescribeCell(col, row) + ": 有控制字元, 不能存檔 / " +
                                "holds a control character and cannot be saved");
            }
        }
        surfaces.push_back({table.GetCells(RadiusColumn, row), table.GetCells(DistanceColumn, row),
                            table.GetCells(IndexColumn, row)});
    }
    return surfaces;
}

} // namespace lensfiles
