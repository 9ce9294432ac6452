#pragma once

#include "ZmxRead.h"

#include <optional>
#include <string>
#include <vector>

namespace lensfiles {

// Where the index of a glass a .zmx file names comes from.
enum class GlassSource {
    Model,   // a model glass: its nd and vd
    Code,    // a six-digit glass code as the name: "673322" is nd 1.673, vd 32.2
    Catalog, // a medium of the catalog, by its name or its name without "O_"
    File,    // the numbers the file stores beside an unknown name (--glass-from-file)
    Given,   // given by the user for the name (--glass NAME=ND[,VD], the window's dialog)
};

// "model", "code", "catalog", "file" or "given".
const char* GlassSourceName(GlassSource source);

// A glass the user gives for a name; the texts are numbers, vd empty for none.
struct GivenGlass {
    std::string name;
    std::string nd;
    std::string vd;
    friend bool operator==(const GivenGlass&, const GivenGlass&) = default;
};

// What the user has said about the glasses the tool does not know.
struct GlassChoices {
    bool fromFile = false;         // take the numbers the file stores
    std::vector<GivenGlass> given; // by name, letters in any case; a later one wins
};

// A resolved glass: the texts of its index and Abbe number (vd empty for none).
struct ResolvedGlass {
    std::string nd;
    std::string vd;
    GlassSource source = GlassSource::Model;
};

// The glass of a GLAS command, or none for a name the tool does not know and the user has
// not given. A given glass wins over every other source but a model glass. Raises
// EPrescriptionFileError with the line for a model glass without usable numbers and for
// an index below 1 (not a refracting medium).
std::optional<ResolvedGlass> ResolveGlass(const ZmxGlass& glass, const GlassChoices& choices);

// Reads "NAME=ND[,VD]" (the value of --glass); none when it is not of that form or its
// numbers are not an index of at least 1 and an Abbe number of at least 0.
std::optional<GivenGlass> ReadGivenGlass(const std::string& text);

// Whether the stored numbers are the pair 1.5 and 40 that files carry in place of a
// glass's own.
bool IsLikelyPlaceholder(const ZmxGlass& glass);

// The name of a catalog medium whose index text is `indexText`, the first in catalog
// order; none when no medium has it. AIR is left out.
std::optional<std::string> CatalogNameOfIndex(const std::string& indexText);

} // namespace lensfiles
