/*
 * Builds the text of a sequential lens file from a lens whose values are texts. FormatZmx first
 * has optics::ReadSettings turn the settings into numbers, then appends the header, the aperture
 * and field, the object surface, a block for each lens surface and the image surface. Radius,
 * distance and index are read from the surface's own texts through cellValue, while Abbe number,
 * semi-diameter, stop and object distance come from the settings read before. A value that cannot
 * be written throws, so the text is returned whole or not at all.
 */
#include "ZmxWrite.h"

#include "GlassResolution.h"
#include "NumberTexts.h"
#include "optics/LensReading.h"
#include "platform/Exceptions.h"
#include "platform/TextConvert.h"
#include "prescription/CellLocation.h"
#include "prescription/FlatRadius.h"
#include "prescription/PrescriptionTable.h"

#include <cmath>

using optics::ApertureKind;
using optics::FieldKind;

namespace lensfiles {

namespace {

[[noreturn]] void refuseCell(int col, int row, const std::string& text) {
    throw Exception(DescribeCell(col, row) + ": '" + text + "' 無法寫成 .zmx 的數字 / '" + text +
                    "' cannot be written to .zmx as a number");
}

// Only a radius may be infinite, which is a plane; an infinite distance or index is refused, and
// so is NaN in any column.
double cellValue(int col, int row, const std::string& text) {
    Extended value = 0;
    const bool read =
        col == RadiusColumn ? TryRadiusValue(text, value) : TryStrToFloat(text, value);
    if (!read || std::isnan(value) || (col != RadiusColumn && std::isinf(value))) {
        refuseCell(col, row, text);
    }
    return static_cast<double>(value);
}

std::string glassLine(int row, const std::string& index, std::optional<Extended> abbe) {
    const double nd = cellValue(IndexColumn, row, index);
    if (nd < 1) {
        throw Exception(DescribeCell(IndexColumn, row) + ": 折射率 '" + index +
                        "' 小於 1, 不是折射介質 / the index '" + index +
                        "' is below 1: not a refracting medium");
    }
    const double vd = abbe ? static_cast<double>(*abbe) : 0;
    const auto catalog = CatalogNameOfIndex(index);
    // A catalog name alone reads back as the catalog's index without an Abbe number.
    if (catalog && !abbe) {
        return "GLAS " + *catalog + " 0 0 " + ShortestNumberText(nd) + " 0\n";
    }
    // Reached with an Abbe number or with an index outside the catalog. The 1 after the name makes
    // ReadZmxText mark a model glass, with both numbers stored behind it; a vd of 0 is written
    // when there is no Abbe number.
    const std::string name =
        catalog ? *catalog : "ND" + ShortNumberText(nd) + (abbe ? "VD" + ShortNumberText(vd) : "");
    return "GLAS " + name + " 1 0 " + ShortestNumberText(nd) + " " + ShortestNumberText(vd) + "\n";
}

std::string apertureLine(const optics::Lens& s) {
    const std::string value = ShortestNumberText(static_cast<double>(s.aperture.value));
    switch (s.aperture.kind) {
    case ApertureKind::EntrancePupilDiameter:
        return "ENPD " + value + "\n";
    case ApertureKind::FNumber:
        return "FNUM " + value + " 0\n";
    case ApertureKind::NumericalAperture:
        return "OBNA " + value + " 0\n";
    // No line is written, so the text states no aperture.
    case ApertureKind::Default:
        break;
    }
    return "";
}

std::string fieldLines(const optics::Lens& s) {
    // A field is written as two points, 0 and the value, of which the reader takes the largest: a
    // value of 20 gives "YFLN 0 20" and reads back as 20. Without a field a single point at 0 is
    // written, which reads back as no field setting.
    const bool height = s.field.kind == FieldKind::ObjectHeight;
    if (s.field.kind == FieldKind::None) {
        return "FTYP 0 0 1 1 0 0 0\nXFLN 0\nYFLN 0\n";
    }
    return std::string("FTYP ") + (height ? "1" : "0") + " 0 2 1 0 0 0\nXFLN 0 0\nYFLN 0 " +
           ShortestNumberText(static_cast<double>(s.field.value)) + "\n";
}

std::string surfaceStart(std::size_t number, const std::string& curvature) {
    return "SURF " + std::to_string(number) + "\n  TYPE STANDARD\n  CURV " + curvature + "\n";
}

} // namespace

std::string FormatZmx(const LensFile& lens, std::optional<double> imageDistance) {
    const int count = static_cast<int>(lens.surfaces.size());
    // The settings as the lens model reads them; the surfaces' texts are written as numbers
    // of .zmx below.
    optics::Lens settings;
    // The loop below takes Abbe numbers and semi-diameters from this vector at row - 1, so it
    // needs an entry for each surface of the lens.
    settings.surfaces.resize(static_cast<std::size_t>(count));
    if (const auto problems = optics::ReadSettings(lens.settings, settings); !problems.empty()) {
        throw Exception(problems.front().message);
    }
    std::string text = "VERS 190000 0 0\nMODE SEQ\nUNIT MM X W X CM MR CPMM\n";
    text += apertureLine(settings);
    text += fieldLines(settings);
    text += "WAVM 1 0.5875618 1\nPWAV 1\n";
    text += surfaceStart(0, "0");
    text +=
        "  DISZ " +
        (settings.objectDistance ? ShortestNumberText(static_cast<double>(*settings.objectDistance))
                                 : std::string("INFINITY")) +
        "\n";
    for (int row = FirstSurfaceRow; row <= count; ++row) {
        const SurfaceTexts& surface = lens.surfaces[static_cast<std::size_t>(row - 1)];
        const double radius = cellValue(RadiusColumn, row, surface.radius);
        // A radius of 0 has no finite curvature. A radius of 50 is written as 1/50 = 0.02, and an
        // infinite one as 0.
        if (radius == 0) {
            refuseCell(RadiusColumn, row, surface.radius);
        }
        text += surfaceStart(static_cast<std::size_t>(row),
                             std::isinf(radius) ? "0" : FullNumberText(1 / radius));
        // The last surface's own distance and index texts are not looked at: its distance is the
        // caller's imageDistance, and no GLAS is written behind it.
        const bool last = row == count;
        const double distance =
            last ? imageDistance.value_or(0) : cellValue(DistanceColumn, row, surface.distance);
        text += "  DISZ " + ShortestNumberText(distance) + "\n";
        const optics::Surface& values = settings.surfaces[static_cast<std::size_t>(row - 1)];
        const auto& abbe = values.abbeNumber;
        // Air is no GLAS; an index of 1 with an Abbe number is written as a glass, to keep it.
        if (!last && (abbe || cellValue(IndexColumn, row, surface.index) != 1)) {
            text += "  " + glassLine(row, surface.index, abbe);
        }
        // settings.stop alone does not decide: STOP is written only when the lens's settings have
        // a text for the stop surface.
        if (!lens.settings.stopSurface.empty() && settings.stop == row) {
            text += "  STOP\n";
        }
        if (const auto& semi = values.semiDiameter) {
            text += "  DIAM " + ShortestNumberText(static_cast<double>(*semi)) + " 1 0 0 1 \"\"\n";
        }
    }
    // The numbers must run on without a gap, or ReadZmxText refuses the SURF line: three lens
    // surfaces make this one SURF 4.
    text += surfaceStart(static_cast<std::size_t>(count + 1), "0");
    text += "  DISZ 0\n";
    return text;
}

} // namespace lensfiles
