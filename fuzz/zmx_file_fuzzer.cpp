// Attacks the lens file reader of both formats with arbitrary bytes, the first byte
// choosing whether unknown glasses take the numbers the file stores. A .zmx file either
// loads whole, with 1 to 20 surfaces, notes for each glass surface and the settings a
// lens file can hold, and the .zmx and the CSV writer turn it into files that read back
// to the same lens, or is refused with a message of well-formed UTF-8 in both languages.
#include "Invariant.h"
#include "entry/PrescriptionFileTable.h"
#include "lensfiles/LensFiles.h"
#include "lensfiles/NumberTexts.h"
#include "lensfiles/ZmxWrite.h"
#include "platform/Exceptions.h"
#include "prescription/PrescriptionTable.h"
#include "prescription/Utf8Text.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// A radius whose curvature is no normal double does not come back digit for digit.
bool keepsItsDigits(const std::string& radius) {
    const auto value = lensfiles::ReadNumberToken(radius);
    return !value || (std::abs(*value) > 1e-290 && std::abs(*value) < 1e290);
}

bool sameIndex(const std::string& a, const std::string& b) {
    return a == b || (lensfiles::ReadNumberToken(a) &&
                      lensfiles::ReadNumberToken(a) == lensfiles::ReadNumberToken(b));
}

void checkSameLens(const lensfiles::LensFile& read, const lensfiles::LensFile& again,
                   const std::string& written) {
    RequireInvariant(again.settings == read.settings, "settings read back otherwise", written);
    RequireInvariant(again.surfaces.size() == read.surfaces.size(), "surface count", written);
    for (std::size_t k = 0; k < read.surfaces.size(); ++k) {
        const lensfiles::SurfaceTexts& a = read.surfaces[k];
        const lensfiles::SurfaceTexts& b = again.surfaces[k];
        RequireInvariant(!keepsItsDigits(a.radius) || a.radius == b.radius, "radius", written);
        RequireInvariant(a.distance == b.distance, "distance", written);
        RequireInvariant(sameIndex(a.index, b.index), "index", written);
    }
}

void checkImported(const lensfiles::ImportedLens& imported) {
    const lensfiles::LensFile& lens = imported.lens;
    const int count = static_cast<int>(lens.surfaces.size());
    RequireInvariant(count >= 1 && count <= MaxSurfaces, "surface count outside 1 to 20");
    for (const lensfiles::ImportedGlass& glass : imported.notes->glasses) {
        RequireInvariant(glass.surface >= 1 && glass.surface < count, "glass surface");
        RequireInvariant(lens.surfaces[static_cast<std::size_t>(glass.surface - 1)].index ==
                             glass.nd,
                         "glass index");
    }
    std::string written;
    try {
        written = lensfiles::FormatZmx(lens);
    } catch (const Exception& error) {
        FailInvariant("a lens read cannot be written", error.Message());
    }
    const lensfiles::ImportedLens again = lensfiles::ReadAnyLensFile(written, {});
    RequireInvariant(again.notes.has_value(), "written text is not told as .zmx", written);
    checkSameLens(lens, again.lens, written);
    const std::string csv = lensfiles::FormatLensFile(lens);
    RequireInvariant(ReadLensFile(csv) == lens, "CSV reads back otherwise", csv);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const lensfiles::GlassChoices choices{.fromFile = (data[0] & 1) != 0, .given = {}};
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    lensfiles::ImportedLens imported;
    try {
        imported = lensfiles::ReadAnyLensFile(bytes, choices);
    } catch (const lensfiles::EPrescriptionFileError& refusal) {
        const std::string& message = refusal.Message();
        RequireInvariant(!FirstInvalidUtf8(message), "message is not UTF-8", message);
        RequireInvariant(message.find(" / ") != std::string::npos, "message not in both languages",
                         message);
        return 0;
    }
    if (imported.notes) {
        checkImported(imported);
    }
    return 0;
}
