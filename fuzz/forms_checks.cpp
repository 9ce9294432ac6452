#include "forms_checks.h"

#include "platform/Exceptions.h"
#include "platform/Extended.h"
#include "platform/MemoryCellGrid.h"
#include "platform/TextConvert.h"

#include <QColor>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string_view>

namespace forms_fuzz {

namespace {

bool endsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

} // namespace

std::vector<std::string>& ActionLog() {
    static std::vector<std::string> log;
    return log;
}

void Fail(const std::string& what) {
    std::fprintf(stderr, "invariant broken: %s\n", what.c_str());
    std::fprintf(stderr, "actions of this input:\n");
    for (const std::string& line : ActionLog()) {
        std::fprintf(stderr, "  %s\n", line.c_str());
    }
    std::abort();
}

void Require(bool condition, const std::string& what) {
    if (!condition) {
        Fail(what);
    }
}

Outcome OutcomeOf(const std::function<void()>& command) {
    try {
        command();
        return {};
    } catch (const Exception& exception) {
        return {false, exception.Message()};
    } catch (...) {
        Fail("a command raised an exception outside the Exception family");
    }
}

bool IsCommandMessage(const std::string& message) {
    static const std::set<std::string, std::less<>> fixed = {
        "Floating point division by zero",
        "Invalid floating point operation",
        "Floating point overflow",
        "Could not convert variant of type (String) into type (Double)",
        "面數必須在 2 到 20 之間",
        "面數不可超過 20",
    };
    if (fixed.contains(message)) {
        return true;
    }
    if (message.empty() || message.front() != '\'') {
        return false;
    }
    return endsWith(message, "' is not a valid floating point value") ||
           endsWith(message, "' is not a valid integer value") ||
           endsWith(message, "' times 3 is not a valid integer value");
}

std::string CellName(int col, int row) {
    return "cell (" + std::to_string(col) + ", " + std::to_string(row) + ")";
}

void RequireSameTable(const TMemoryCellGrid& actual, const TMemoryCellGrid& expected,
                      const std::string& what) {
    for (int col = 0; col < TableColumns; ++col) {
        for (int row = 0; row < TableRows; ++row) {
            if (actual.GetCells(col, row) != expected.GetCells(col, row)) {
                Fail(what + ": " + CellName(col, row) + " is \"" + actual.GetCells(col, row) +
                     "\", expected \"" + expected.GetCells(col, row) + "\"");
            }
        }
    }
}

void RequireResultText(const std::string& text, const char* box) {
    Extended value = 0;
    Require(TryStrToFloat(text, value),
            std::string(box) + " holds \"" + text + "\", which does not re-read with StrToFloat");
    Require(std::isfinite(value), std::string(box) + " holds a non-finite result");
    const auto single = static_cast<Single>(value);
    Require(FloatToStr(static_cast<Extended>(single)) == text,
            std::string(box) + " holds \"" + text + "\", not the text of a single value");
}

QImage UniformRow(const QImage& image, TColor color) {
    QImage row(image.width(), 1, image.format());
    row.fill(QColor(RedOf(color), GreenOf(color), BlueOf(color)));
    return row;
}

bool SameRow(const QImage& image, int y, const QImage& other, int otherY) {
    return image.width() == other.width() && image.format() == other.format() &&
           std::memcmp(image.constScanLine(y), other.constScanLine(otherY),
                       static_cast<std::size_t>(image.bytesPerLine())) == 0;
}

} // namespace forms_fuzz
