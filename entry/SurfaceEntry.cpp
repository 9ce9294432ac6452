#include "SurfaceEntry.h"

#include "GlassCatalog.h"
#include "platform/CellGrid.h"
#include "platform/ExceptionPlace.h"
#include "prescription/PrescriptionTable.h"
#include "prescription/SurfaceCount.h"
#include "prescription/SurfaceLabels.h"

#include <string>

namespace {

bool isSurfaceRow(std::int32_t row) {
    return row >= 1 && row <= MaxSurfaces;
}

void renumberSurfaces(std::int32_t count, TCellGrid& table) {
    for (int row = 1; row <= MaxSurfaces; ++row) {
        table.SetCells(NumberColumn, row, "");
    }
    for (int row = 1; row <= count && row <= MaxSurfaces; ++row) {
        table.SetCells(NumberColumn, row, std::to_string(row));
    }
}

void writeSelectedSurface(const SurfaceEntryInput& input, int surface, TCellGrid& table) {
    table.SetCells(RadiusColumn, surface, input.radiusText);
    // No surface follows the twentieth, so it has no distance.
    table.SetCells(DistanceColumn, surface, surface < MaxSurfaces ? input.distanceText : "");
    if (const auto indexText = LookUpIndexText(input.mediumName)) {
        table.SetCells(IndexColumn, surface, *indexText);
    }
}

} // namespace

void EnterSurface(const SurfaceEntryInput& input, TCellGrid& table) {
    const std::int32_t count =
        AtPlace(CountBoxPlace, [&] { return SurfaceCountFromText(input.countText); });

    renumberSurfaces(count, table);

    if (const auto surface = SurfaceNumberOfLabel(input.surfaceLabel)) {
        writeSelectedSurface(input, *surface, table);
    }

    // The last surface has no gap behind it. A count outside the surface rows closes
    // nothing: in particular a count of 0 leaves the header row alone.
    if (isSurfaceRow(count)) {
        table.SetCells(DistanceColumn, count, "");
        table.SetCells(IndexColumn, count, "");
    }
}
