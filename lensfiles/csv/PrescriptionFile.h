#pragma once

#include "platform/Exceptions.h"
#include "prescription/ImagingProblem.h"
#include "prescription/ImagingSettingTexts.h"
#include "prescription/SurfaceTexts.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TCellGrid;

namespace lensfiles {

// A prescription file is CSV (UTF-8, an optional byte-order mark, LF or CRLF line ends):
//     surface,r,d,nd
//     1,60,6,1.516330
//     2,-120,,
// A header row `surface,r,d,nd` (letters in any case), then surfaces 1 to N in order,
// 1 <= N <= 20. Blank lines and lines whose first text is `#` are skipped. Fields may be
// quoted, with `""` for a quote inside; blanks around a field are not part of it.
// Optional surface columns and a table of imaging settings may follow (LensFileSettings.h).

// Files larger than this are refused before they are read.
constexpr std::size_t MaxPrescriptionFileBytes = 1024 * 1024;

// The texts of one surface's cells, which the table's rules define.
using ::SurfaceTexts;

// A file that is not a prescription. The message names the line, in Chinese and then
// in English: "第 3 行: ... / line 3: ...".
class EPrescriptionFileError : public Exception {
  public:
    using Exception::Exception;
};

// Gives the index text of a medium name, or none when the text names no medium.
using MediumResolver = std::function<std::optional<std::string>(const std::string&)>;

// A whole lens file: the surfaces and the imaging settings it gives (all empty when it
// gives none).
struct LensFile {
    std::vector<SurfaceTexts> surfaces;
    ImagingSettingTexts settings;
    friend bool operator==(const LensFile&, const LensFile&) = default;
};

// The problems of a file's settings, empty when every setting can be used.
using SettingsCheck = std::function<std::vector<ImagingProblem>(const LensFile&)>;

// Parses a whole file, all or nothing: also a setting that `checkSettings` refuses (when
// given) is refused, with the line that gives it. An `nd` field for which `resolveMedium`
// gives an index text becomes that text; every other field is kept exactly as written.
// Raises EPrescriptionFileError.
LensFile ParseLensFile(std::string_view bytes, const MediumResolver& resolveMedium,
                       const SettingsCheck& checkSettings = {});

// The surfaces of ParseLensFile. An `nd` field for which `resolveMedium` gives an
// index text becomes that text; every other field is kept exactly as written.
// Raises EPrescriptionFileError.
std::vector<SurfaceTexts> ParsePrescriptionFile(std::string_view bytes,
                                                const MediumResolver& resolveMedium);

// The file text of `surfaces`: the header row and one LF-ended row a surface. A field is
// quoted only where a reader would otherwise change it.
std::string FormatPrescriptionFile(const std::vector<SurfaceTexts>& surfaces);

// As FormatPrescriptionFile, with the optional columns that hold a text and the table of
// the settings that are given; a lens without settings is written exactly as above.
std::string FormatLensFile(const LensFile& file);

// Rows 1 to N of the table, N read from `countText` as every command reads it. Raises
// EConvertError when the count does not convert, and Exception "面數必須在 1 到 20 之間"
// when N is not 1 to 20.
std::vector<SurfaceTexts> SurfacesOfTable(const TCellGrid& table, const std::string& countText);

} // namespace lensfiles
