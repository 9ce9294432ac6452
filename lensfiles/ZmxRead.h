#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lensfiles {

// A sequential command file (.zmx) read line by line: each line a command of four
// capitals and its arguments, separated by blanks. What a centred lens of spheres in
// millimetres can hold is read; every other command is kept as an ignored line. What the
// lens cannot hold is refused with its line (EPrescriptionFileError, "第 N 行: ... / line
// N: ..."): a surface type other than STANDARD, a conic or a PARM other than 0, a
// coordinate break, a tilt or decentre, a mirror, a unit other than MM, an aperture or
// field of a kind the lens has no setting for, and a number that is not one.

// A line the reader left alone: its number and its text without the blanks around it.
struct ZmxLine {
    int line = 0;
    std::string text;
    friend bool operator==(const ZmxLine&, const ZmxLine&) = default;
};

// A GLAS command: the name, whether it is a model glass (the name ___BLANK, or the model
// solve) and the numbers stored after it, nd and vd as written, empty where missing.
struct ZmxGlass {
    int line = 0;
    std::string name;
    bool model = false;
    std::string storedNd;
    std::string storedVd;
};

struct ZmxSurface {
    int line = 0; // of its SURF command
    double curvature = 0;
    bool infiniteDistance = false; // DISZ INFINITY
    double distance = 0;
    int distanceLine = 0;        // 0: no DISZ
    std::string distanceCommand; // the DISZ line's text
    std::optional<ZmxGlass> glass;
    int stopLine = 0;        // 0: not the stop
    double semiDiameter = 0; // DIAM, 0 for none
};

// A setting of the whole lens and the line that gives it.
struct ZmxSetting {
    std::string key; // as lens files name it: "epd", "f_number", "na", "field_angle", ...
    double value = 0;
    int line = 0;
};

struct ZmxFile {
    std::vector<ZmxSurface> surfaces; // SURF 0 to the last, in order
    std::vector<ZmxSetting> settings; // the aperture and the field, in file order
    std::vector<ZmxLine> ignored;     // commands read but not used, in file order
};

// Reads UTF-8 `text` (without a byte-order mark). Raises EPrescriptionFileError.
ZmxFile ReadZmxText(std::string_view text);

// "第 N 行: CHINESE / line N: ENGLISH" as an EPrescriptionFileError.
[[noreturn]] void RefuseZmxLine(int line, const std::string& chinese, const std::string& english);

} // namespace lensfiles
