#include "TraceCommands.h"

#include "ParaxialTrace.h"
#include "Reversal.h"
#include "platform/CheckedArithmetic.h"
#include "platform/ExceptionPlace.h"
#include "platform/TextConvert.h"
#include "prescription/StagedCellGrid.h"
#include "prescription/SurfaceCount.h"

namespace {

std::int32_t traceableCount(const std::string& countText) {
    return AtPlace(CountBoxPlace, [&] {
        const std::int32_t count = SurfaceCountFromText(countText);
        RequireTraceableCount(count);
        return count;
    });
}

// f' = 1 / u comes first, so a system without power fails there as division by zero.
Single focalLength(const ParaxialRay& ray) {
    return ToSingle(CheckedDiv(1.0L, ray.angle));
}

std::string shown(Single value) {
    return FloatToStr(static_cast<Extended>(value));
}

} // namespace

ResultTexts RunForwardTrace(const TCellGrid& table, const std::string& countText) {
    const ParaxialRay ray = TraceParaxialRay(table, traceableCount(countText));
    const Single focal = focalLength(ray);
    const Single backFocalDistance = ToSingle(CheckedDiv(ray.height, ray.angle));
    const Single backPrincipalPlane = ToSingle(CheckedSub(backFocalDistance, focal));
    return {shown(backFocalDistance), shown(backPrincipalPlane)};
}

ResultTexts RunReverseTrace(TCellGrid& table, const std::string& countText) {
    const std::int32_t count = traceableCount(countText);
    TStagedCellGrid reversed(table);
    ReverseStaged(reversed, countText);
    const ParaxialRay ray = TraceParaxialRay(reversed, count, CellOrigin::Reversed(count));
    const Single focal = focalLength(ray);
    const Single frontFocalDistance =
        ToSingle(CheckedDiv(-static_cast<Extended>(ray.height), ray.angle));
    const Single frontPrincipalPlane = ToSingle(CheckedAdd(frontFocalDistance, focal));
    ResultTexts results{shown(frontFocalDistance), shown(frontPrincipalPlane)};
    reversed.CommitTo(table);
    return results;
}
