#include "SurfaceEntry.h"

#include "GlassCatalog.h"
#include "platform/CellGrid.h"
#include "platform/ExceptionPlace.h"
#include "prescription/PrescriptionTable.h"
#include "prescription/SurfaceCount.h"
#include "prescription/SurfaceLabels.h"

#include <string>

namespace {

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

    NumberSurfaceRows(count, table);

    if (const auto surface = SurfaceNumberOfLabel(input.surfaceLabel)) {
        writeSelectedSurface(input, *surface, table);
    }

    CloseLastSurface(count, table);
}
