/*
 * Walks a text once, line by line, and turns its commands into a list of surfaces, a list of
 * settings and a list of unused lines. ReadZmxText makes one Reader for the call; Read cuts each
 * line into tokens, and command stores or refuses it at once, surface commands going to the
 * surface the latest SURF opened. What depends on the whole text, namely the clearing of the first
 * and last surface and the choice of the field height, waits for finish. A refusal throws through
 * RefuseZmxLine, so no partly filled result reaches the caller.
 */
#include "ZmxRead.h"

#include "NumberTexts.h"
#include "lensfiles/csv/PrescriptionFile.h"
#include "prescription/Utf8Text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lensfiles {

namespace {

// The carriage return counts as a blank, so a line ended by CR LF leaves no stray character in its
// last token. The line feed is absent because Read has already cut the text at it.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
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

// Runs of blanks make no empty tokens, so a token's index is its argument number, with the command
// itself at 0. Quotes have no meaning here: a quoted text with a blank inside becomes two tokens.
std::vector<std::string_view> tokensOf(std::string_view line) {
    std::vector<std::string_view> tokens;
    std::size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && isBlank(line[pos])) {
            ++pos;
        }
        const std::size_t start = pos;
        while (pos < line.size() && !isBlank(line[pos])) {
            ++pos;
        }
        if (pos > start) {
            tokens.push_back(line.substr(start, pos - start));
        }
    }
    return tokens;
}

std::string quoted(std::string_view text) {
    return "\"" + QuotedForMessage(text) + "\"";
}

// The commands that move or turn a surface off the axis.
constexpr std::array<std::string_view, 6> TiltAndDecentre{"DECX", "DECY", "TILX",
                                                          "TILY", "TILZ", "TILT"};

// The fields of the lens give their largest height; FTYP says of which kind.
struct FieldLines {
    // Without an FTYP line the heights are taken as angles.
    std::string key = "field_angle";
    int count = -1; // as FTYP declares, -1 when it does not
    std::vector<double> heights;
    int line = 0;
};

// Good for one Read, which moves file_ out. text_, line_ and tokens_ are views into the caller's
// text, which must stay alive until Read returns; the result holds its own strings.
class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    ZmxFile Read() {
        std::size_t start = 0;
        while (start < text_.size()) {
            // Blank lines are counted too, as lineText counts them, so a stored number finds its
            // line again.
            ++lineNumber_;
            std::size_t end = text_.find('\n', start);
            end = end == std::string_view::npos ? text_.size() : end;
            line_ = trimmed(text_.substr(start, end - start));
            start = end + 1;
            tokens_ = tokensOf(line_);
            if (!tokens_.empty()) {
                command(tokens_.front());
            }
        }
        finish();
        return std::move(file_);
    }

  private:
    // A missing argument gives an empty view, so callers can compare it without checking the token
    // count first.
    std::string_view argument(std::size_t i) const {
        return i < tokens_.size() ? tokens_[i] : std::string_view();
    }

    double number(std::size_t i, const std::string& chinese, const std::string& english) const {
        const auto value = ReadNumberToken(argument(i));
        if (!value) {
            RefuseZmxLine(lineNumber_, chinese + "不是數字: " + quoted(argument(i)),
                          english + " is not a number: " + quoted(argument(i)));
        }
        return *value;
    }

    void ignore() { file_.ignored.push_back({lineNumber_, std::string(line_)}); }

    // Use the pointer only within the current command: the next SURF adds to the vector and may
    // move its elements.
    ZmxSurface* surface() { return file_.surfaces.empty() ? nullptr : &file_.surfaces.back(); }

    void command(std::string_view name) {
        if (name == "SURF") {
            const std::string expected = std::to_string(file_.surfaces.size());
            // The number is compared as text: after two surfaces only "2" passes, not "02" or "3".
            // This keeps a surface's number equal to its index in file_.surfaces.
            if (argument(1) != expected) {
                RefuseZmxLine(lineNumber_, "面號應為 " + expected + ", 卻是 " + quoted(argument(1)),
                              "surface number " + expected + " expected, found " +
                                  quoted(argument(1)));
            }
            file_.surfaces.emplace_back().line = lineNumber_;
        } else if (name == "UNIT") {
            if (argument(1) != "MM") {
                RefuseZmxLine(lineNumber_, "長度單位 " + quoted(argument(1)) + " 不是毫米 (MM)",
                              "the lens unit " + quoted(argument(1)) + " is not millimetres (MM)");
            }
        } else if (name == "MODE") {
            if (argument(1) != "SEQ") {
                RefuseZmxLine(lineNumber_, "不是序列式的鏡頭 (MODE " + quoted(argument(1)) + ")",
                              "not a sequential lens (MODE " + quoted(argument(1)) + ")");
            }
        } else if (name == "ENPD") {
            file_.settings.push_back(
                {"epd", number(1, "入瞳直徑", "the entrance pupil diameter"), lineNumber_});
        } else if (name == "FNUM") {
            apertureOfKind("f_number", "工作 F 數", "a working f-number");
        } else if (name == "OBNA") {
            apertureOfKind("na", "物方錐角", "an object cone angle");
        } else if (name == "FTYP") {
            fieldType();
        } else if (name == "YFLN" || name == "YFLD") {
            // A later YFLN or YFLD replaces the earlier heights. The count FTYP declares is not
            // applied yet, since FTYP may come after this line, so each argument must be a number.
            field_.heights.clear();
            for (std::size_t i = 1; i < tokens_.size(); ++i) {
                field_.heights.push_back(number(i, "視場", "the field"));
            }
            field_.line = lineNumber_;
        } else if (!surface() || !surfaceCommand(name, *surface())) {
            // Before the first SURF the surface commands end here as well, with their arguments
            // unchecked: a CONI 1 there is listed as ignored, not refused.
            ignore();
        }
    }

    void apertureOfKind(const char* key, const std::string& chinese, const std::string& english) {
        const double value = number(1, "孔徑", "the aperture");
        // A missing second argument counts as 0. "FNUM 4 0" and "FNUM 4" both give f_number 4,
        // while "FNUM 4 1" is refused.
        if (!argument(2).empty() && argument(2) != "0") {
            RefuseZmxLine(lineNumber_, "孔徑是" + chinese + ", 無法表示",
                          "the aperture is " + english + ", which the lens cannot hold");
        }
        file_.settings.push_back({key, value, lineNumber_});
    }

    void fieldType() {
        const std::string_view type = argument(1);
        if (type == "0") {
            field_.key = "field_angle";
        } else if (type == "1") {
            field_.key = "object_height";
        } else {
            RefuseZmxLine(lineNumber_, "視場類型 " + quoted(type) + " 不是物方角度 (0) 或物高 (1)",
                          "the field type " + quoted(type) +
                              " is neither an object angle (0) nor an object height (1)");
        }
        // The third argument is the number of fields: "FTYP 0 0 2" gives 2. One that is
        // unreadable, below 1 or not whole gives -1, and all heights are then used. The cap at 1e6
        // comes before the cast because converting a double too large for int is undefined.
        const auto count = ReadNumberToken(argument(3));
        field_.count = count && *count >= 1 && *count == std::trunc(*count)
                           ? static_cast<int>(std::min(*count, 1e6))
                           : -1;
    }

    // A command of the current surface; false for one the lens does not use.
    bool surfaceCommand(std::string_view name, ZmxSurface& s) {
        if (name == "TYPE") {
            if (argument(1) == "COORDBRK") {
                RefuseZmxLine(lineNumber_, "座標斷點 (傾斜或偏心) 無法表示",
                              "a coordinate break (a tilt or decentre) cannot be held");
            }
            if (argument(1) != "STANDARD") {
                RefuseZmxLine(lineNumber_, "面型 " + quoted(argument(1)) + " 不是標準球面或平面",
                              "the surface type " + quoted(argument(1)) +
                                  " is not a standard sphere or plane");
            }
        } else if (name == "CURV") {
            s.curvature = number(1, "曲率", "the curvature");
            curvatureLines_.resize(file_.surfaces.size());
            curvatureLines_.back() = lineNumber_;
        } else if (name == "DISZ") {
            s.distanceLine = lineNumber_;
            s.distanceCommand = line_;
            s.infiniteDistance = argument(1) == "INFINITY";
            if (!s.infiniteDistance) {
                s.distance = number(1, "厚度", "the thickness");
            }
        } else if (name == "GLAS") {
            glass(s);
        } else if (name == "STOP") {
            // A repeated STOP on the same surface passes and only updates its line; one on another
            // surface is refused.
            if (s.stopLine == 0 && stops_ != 0) {
                RefuseZmxLine(lineNumber_, "第二個光闌", "a second stop");
            }
            s.stopLine = lineNumber_;
            ++stops_;
        } else if (name == "DIAM") {
            s.semiDiameter = number(1, "半口徑", "the semi-diameter");
            diameterLines_.resize(file_.surfaces.size());
            diameterLines_.back() = lineNumber_;
        } else if (name == "CONI") {
            if (number(1, "圓錐常數", "the conic constant") != 0) {
                RefuseZmxLine(lineNumber_, "圓錐常數 " + quoted(argument(1)) + " 不是 0",
                              "the conic constant " + quoted(argument(1)) + " is not 0");
            }
        } else if (name == "PARM") {
            // The first argument tells which parameter it is, the second is its value, so "PARM 2
            // 0" passes.
            if (number(2, "面參數", "the surface parameter") != 0) {
                const std::string parameter =
                    "PARM " + std::string(argument(1)) + " " + quoted(argument(2));
                RefuseZmxLine(lineNumber_, "非球面係數 " + parameter + " 不是 0",
                              "the aspheric coefficient " + parameter + " is not 0");
            }
        } else if (std::ranges::find(TiltAndDecentre, name) != TiltAndDecentre.end()) {
            // With all arguments 0 the command changes nothing, so it counts as handled and is not
            // listed as ignored.
            for (std::size_t i = 1; i < tokens_.size(); ++i) {
                if (number(i, "傾斜或偏心", "the tilt or decentre") != 0) {
                    RefuseZmxLine(lineNumber_, "傾斜或偏心無法表示: " + quoted(line_),
                                  "a tilt or decentre cannot be held: " + quoted(line_));
                }
            }
        } else {
            return false;
        }
        return true;
    }

    void glass(ZmxSurface& s) {
        const std::string name(argument(1));
        if (name == "MIRROR") {
            RefuseZmxLine(lineNumber_, "反射鏡無法表示", "a mirror cannot be held");
        }
        if (name.empty()) {
            RefuseZmxLine(lineNumber_, "玻璃沒有名稱", "the glass has no name");
        }
        // The two numbers stay as text and are not checked here. "GLAS X 1 0 1.5 60" gives a model
        // glass X with storedNd "1.5" and storedVd "60". A second GLAS on the same surface
        // replaces the first.
        s.glass = ZmxGlass{.line = lineNumber_,
                           .name = name,
                           .model = name == "___BLANK" || argument(2) == "1",
                           .storedNd = std::string(argument(4)),
                           .storedVd = std::string(argument(5))};
    }

    // The object and the image surface hold no lens data: what they give besides their
    // distances is not used.
    void finish() {
        // The last surfaces may have had no CURV or DIAM, which leaves these vectors short; the
        // loop below indexes both by surface number.
        curvatureLines_.resize(file_.surfaces.size());
        diameterLines_.resize(file_.surfaces.size());
        // With no surfaces size() - 1 wraps round to the largest size_t, and the range check in
        // the loop skips both values.
        for (const std::size_t k : {std::size_t{0}, file_.surfaces.size() - 1}) {
            if (k >= file_.surfaces.size()) {
                continue;
            }
            ZmxSurface& s = file_.surfaces[k];
            if (s.stopLine != 0) {
                RefuseZmxLine(s.stopLine, "光闌應在透鏡的面上", "the stop must be a lens surface");
            }
            // A 0 stands for nothing to list. The object surface's DISZ is left out because its
            // distance is in use, and its GLAS stays in place; for the last surface both are
            // listed as ignored.
            for (const int line :
                 {curvatureLines_[k], diameterLines_[k], k == 0 ? 0 : s.distanceLine,
                  k == 0 || !s.glass ? 0 : s.glass->line}) {
                if (line != 0) {
                    file_.ignored.push_back({line, std::string(lineText(line))});
                }
            }
            s.curvature = 0;
            s.semiDiameter = 0;
            if (k != 0) {
                s.glass.reset();
            }
        }
        // The lines added just above come after later ones already in the list, so file order has
        // to be restored.
        std::ranges::sort(file_.ignored, {}, &ZmxLine::line);
        // Heights beyond the declared count are left out: a count of 2 with "YFLN 0 14 20" looks
        // at 0 and 14 and gives 14. The sign does not matter, as absolute values are compared.
        const std::size_t count =
            field_.count < 0
                ? field_.heights.size()
                : std::min(field_.heights.size(), static_cast<std::size_t>(field_.count));
        double largest = 0;
        for (std::size_t i = 0; i < count; ++i) {
            largest = std::max(largest, std::abs(field_.heights[i]));
        }
        // Heights that are all 0, or none at all, give no field setting.
        if (largest > 0) {
            file_.settings.push_back({field_.key, largest, field_.line});
        }
    }

    // Finds a line again by counting line feeds from the start, for commands of which only the
    // number was kept. `wanted` must be a number Read has counted in this text: past the last line
    // find returns npos, and adding 1 would wrap the search back to the start.
    std::string_view lineText(int wanted) const {
        std::size_t start = 0;
        for (int line = 1; line < wanted; ++line) {
            start = text_.find('\n', start) + 1;
        }
        const std::size_t end = std::min(text_.find('\n', start), text_.size());
        return trimmed(text_.substr(start, end - start));
    }

    std::string_view text_;
    ZmxFile file_;
    FieldLines field_;
    std::vector<int> curvatureLines_;
    std::vector<int> diameterLines_;
    int stops_ = 0;
    int lineNumber_ = 0;
    std::string_view line_;
    std::vector<std::string_view> tokens_;
};

} // namespace

void RefuseZmxLine(int line, const std::string& chinese, const std::string& english) {
    const std::string number = std::to_string(line);
    throw EPrescriptionFileError("第 " + number + " 行: " + chinese + " / line " + number + ": " +
                                 english);
}

ZmxFile ReadZmxText(std::string_view text) {
    return Reader(text).Read();
}

} // namespace lensfiles
