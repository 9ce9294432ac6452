#pragma once

#include "GlassResolution.h"
#include "ZmxRead.h"
#include "lensfiles/csv/PrescriptionFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lensfiles {

// A glass surface of an imported lens: the glass behind lens surface `surface`.
struct ImportedGlass {
    int surface = 0;
    int line = 0;
    std::string name;
    std::string nd;
    std::string vd; // empty for none
    GlassSource source = GlassSource::Model;
};

// What reading a .zmx file did: every glass surface and where its index came from, and
// every command it did not use, the last surface's distance to the image among them.
struct ImportNotes {
    std::string format = "zmx";
    std::vector<ImportedGlass> glasses;
    std::vector<ZmxLine> ignored;
    int imageDistanceLine = 0;     // 0 when the last lens surface gives no distance
    std::string imageDistanceText; // the distance as read, "inf" for INFINITY
};

// A lens read from a file of either format; notes only for a .zmx file.
struct ImportedLens {
    LensFile lens;
    std::optional<ImportNotes> notes;
};

// A glass of the file the tool does not know, with the lens surface it is behind.
struct UnknownGlass {
    int surface = 0;
    ZmxGlass glass;
};

// The file names glasses the tool does not know and the user has not given; the message
// (after `fileName` and ": " when one is given) names each with its line and stored
// numbers and says how to give them.
class EUnknownGlasses : public EPrescriptionFileError {
  public:
    explicit EUnknownGlasses(std::vector<UnknownGlass> glasses, const std::string& fileName = "");
    [[nodiscard]] const std::vector<UnknownGlass>& Glasses() const noexcept { return glasses_; }

  private:
    std::vector<UnknownGlass> glasses_;
};

// The lens of a .zmx text (UTF-8, no byte-order mark) as the texts a CSV lens file gives:
// radii 1/CURV, distances, indices and Abbe numbers, semi-diameters, the object distance,
// the aperture, the field and the stop, all or nothing. Raises EPrescriptionFileError
// (EUnknownGlasses for unknown glasses).
ImportedLens ImportZmx(std::string_view text, const GlassChoices& choices);

// Notes the glasses given with exactly the numbers the file stores beside them (the
// window's dialog accepted as it was prefilled) as taken from the file.
void NoteStoredNumbersTaken(ImportNotes& notes, const std::vector<UnknownGlass>& unknown);

// The notes as lines for a reader, in Chinese and English: the glasses and the distance
// to the image that was dropped.
std::vector<std::string> ImportNoteLines(const ImportNotes& notes);

// The commands not used, the dropped distance aside, one a line with its line number.
std::vector<std::string> UnusedCommandLines(const ImportNotes& notes);

} // namespace lensfiles
