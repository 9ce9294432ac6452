#include "layout/Renderer.h"
#include "layout/LayoutData.h"
#include "platform/RecordingCanvas.h"
#include "tests/support/FiveSurfaceLens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <vector>

namespace {

using Call = TCanvasCall;
using Calls = std::vector<TCanvasCall>;

struct Gap {
    std::int32_t distance;
    float index;
};

TLayoutData Lens(std::initializer_list<std::int32_t> radii, std::initializer_list<Gap> gaps) {
    TLayoutData record;
    record.surfaceCount = static_cast<std::int32_t>(radii.size());
    int surface = 1;
    for (const std::int32_t radius : radii) {
        record.radius[surface++] = radius;
    }
    int gap = 1;
    for (const Gap& g : gaps) {
        record.distance[gap] = g.distance;
        record.refractiveIndex[gap] = g.index;
        ++gap;
    }
    return record;
}

Calls Draw(TLayoutData& record) {
    TRecordingCanvas canvas;
    DrawLens(record, canvas);
    return canvas.Calls();
}

Calls EdgeLines(int from, int to) {
    return {Call::PenColor(clRed), Call::PenWidth(3),       Call::MoveTo(from, 50),
            Call::LineTo(to, 50),  Call::MoveTo(from, 350), Call::LineTo(to, 350)};
}

Calls Axis() {
    return {Call::PenColor(clMoneyGreen), Call::PenWidth(2), Call::MoveTo(0, 200),
            Call::LineTo(1500, 200)};
}

Calls Concat(std::initializer_list<Calls> parts) {
    Calls all;
    for (const Calls& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

const Calls SurfacePen = {Call::PenColor(clBlue), Call::PenWidth(3)};
const Call Blue = Call::PenColor(clBlue);

TEST(Renderer, SymmetricLensGivesTheExactCalls) {
    TLayoutData record = Lens({100, -100}, {{30, 1.5F}});
    const Calls expected = Concat({SurfacePen,
                                   {Call::Arc(50, 50, 220, 350, 135, 50, 135, 350),
                                    Call::Arc(-90, 50, 80, 350, -5, 350, -5, 50)},
                                   EdgeLines(135, -5),
                                   {Blue},
                                   Axis()});
    EXPECT_EQ(Draw(record), expected);
}

TEST(Renderer, EveryPlacementRowGivesTheExactCallsAndStoresTheLimitedRadius) {
    TLayoutData record = FiveSurfaceLayout();
    const Calls expected = Concat({SurfacePen,
                                   {Call::Arc(50, 50, 170, 350, 110, 50, 110, 350),
                                    Call::Arc(80, 50, 100, 350, 90, 50, 90, 350)},
                                   EdgeLines(110, 90),
                                   {Blue, Call::Arc(-10, 50, 140, 350, 65, 350, 65, 50), Blue,
                                    Call::Arc(-35, 50, 155, 350, 60, 350, 60, 50)},
                                   EdgeLines(65, 60),
                                   {Blue, Call::Arc(200, 50, 380, 350, 290, 50, 290, 350), Blue},
                                   Axis()});
    TLayoutData expectedRecord = record;
    expectedRecord.radius[2] = 250;

    EXPECT_EQ(Draw(record), expected);
    EXPECT_EQ(record, expectedRecord);
}

TEST(Renderer, LimitedRadiiAreStoredBackAndASecondDrawRepeatsTheFirst) {
    TLayoutData record = Lens({251, -400}, {{30, 1.0F}});
    const Calls expected = Concat({SurfacePen,
                                   {Call::Arc(50, 50, 70, 350, 60, 50, 60, 350),
                                    Call::Arc(60, 50, 80, 350, 70, 350, 70, 50), Blue},
                                   Axis()});

    EXPECT_EQ(Draw(record), expected);
    EXPECT_EQ(record.radius[1], 250);
    EXPECT_EQ(record.radius[2], -250);
    const TLayoutData afterFirst = record;
    EXPECT_EQ(Draw(record), expected);
    EXPECT_EQ(record, afterFirst);
}

TEST(Renderer, NegativeFirstRadiusIsLimitedToo) {
    TLayoutData record = Lens({-400}, {});
    EXPECT_EQ(Draw(record),
              Concat({SurfacePen, {Call::Arc(50, 50, 70, 350, 60, 350, 60, 50)}, Axis()}));
    EXPECT_EQ(record.radius[1], -250);
}

TEST(Renderer, FlatFirstSurfaceHasNoArcAndTheNextKeepsItsBoxAndRadius) {
    // The second surface is neither moved by the distance nor limited.
    TLayoutData record = Lens({0, 300}, {{30, 1.5F}});
    const Calls expected = Concat({SurfacePen,
                                   {Call::Arc(50, 50, 320, 350, 185, 50, 185, 350)},
                                   EdgeLines(185, 185),
                                   {Blue},
                                   Axis()});
    EXPECT_EQ(Draw(record), expected);
    EXPECT_EQ(record.radius[2], 300);
}

TEST(Renderer, FlatSurfaceAfterTheFirstIsPlacedAsNegativeAndHoldsTheNextBox) {
    TLayoutData record = Lens({100, 0, -300}, {{30, 1.5F}, {45, 1.5F}});
    const Calls expected = Concat({SurfacePen,
                                   {Call::Arc(50, 50, 220, 350, 135, 50, 135, 350)},
                                   EdgeLines(135, -55),
                                   {Blue, Call::Arc(-190, 50, 80, 350, -55, 350, -55, 50)},
                                   EdgeLines(-55, -55),
                                   {Blue},
                                   Axis()});
    EXPECT_EQ(Draw(record), expected);
    EXPECT_EQ(record.radius[3], -300);
}

TEST(Renderer, RimOfAnOddNegativeSumTruncatesTowardZero) {
    // Box from -89 to 80: the rim is -4, not -5.
    TLayoutData record = Lens({100, -101}, {{30, 1.0F}});
    const Calls calls = Draw(record);
    ASSERT_GE(calls.size(), 4U);
    EXPECT_EQ(calls[3], Call::Arc(-89, 50, 80, 350, -4, 350, -4, 50));
}

TEST(Renderer, OnlyAnIndexOfExactlyOneMeansAir) {
    const float justAboveOne = std::nextafter(1.0F, 2.0F);
    TLayoutData air = Lens({100, -100}, {{30, 1.0F}});
    TLayoutData glass = Lens({100, -100}, {{30, justAboveOne}});
    const Calls arcs = {Call::Arc(50, 50, 220, 350, 135, 50, 135, 350),
                        Call::Arc(-90, 50, 80, 350, -5, 350, -5, 50)};

    EXPECT_EQ(Draw(air), Concat({SurfacePen, arcs, {Blue}, Axis()}));
    EXPECT_EQ(Draw(glass), Concat({SurfacePen, arcs, EdgeLines(135, -5), {Blue}, Axis()}));
}

TEST(Renderer, CountsBelowTwoDrawTheFirstSurfaceAndTheAxis) {
    for (const std::int32_t count : {1, 0, -7, std::numeric_limits<std::int32_t>::min()}) {
        TLayoutData record = Lens({100, -100}, {{30, 1.5F}});
        record.surfaceCount = count;
        EXPECT_EQ(Draw(record),
                  Concat({SurfacePen, {Call::Arc(50, 50, 220, 350, 135, 50, 135, 350)}, Axis()}))
            << "count " << count;
    }
}

TEST(Renderer, CountAboveTwentyDrawsTheTwentySurfacesOfTheRecord) {
    TLayoutData record;
    for (int surface = 1; surface <= 20; ++surface) {
        record.radius[surface] = surface % 2 == 1 ? 60 : -60;
    }
    for (int gap = 1; gap <= 19; ++gap) {
        record.distance[gap] = 12;
        record.refractiveIndex[gap] = 1.5F;
    }
    record.surfaceCount = 20;
    TLayoutData twenty = record;
    const Calls expected = Draw(twenty);

    for (const std::int32_t count : {21, 1000, std::numeric_limits<std::int32_t>::max()}) {
        TLayoutData above = record;
        above.surfaceCount = count;
        EXPECT_EQ(Draw(above), expected) << "count " << count;
    }
}

TEST(Renderer, CoordinatesWrapAsThirtyTwoBitIntegers) {
    constexpr std::int32_t huge = std::numeric_limits<std::int32_t>::max();
    TLayoutData record = Lens({100, 100, -100}, {{huge, 1.0F}, {huge, 1.0F}});
    // Surface 2 starts at 50 + (2^31 - 1), which wraps to -2147483599; the sum of its
    // edges wraps back to 268. Surface 3's vertex lies another 2^31 - 1 on: 48.
    const Calls calls = Draw(record);
    ASSERT_GE(calls.size(), 5U);
    EXPECT_EQ(calls[3], Call::Arc(-2147483599, 50, -2147483429, 350, 134, 50, 134, 350));
    EXPECT_EQ(calls[5], Call::Arc(-122, 50, 48, 350, -37, 350, -37, 50));
}

TEST(Renderer, WipeWritesTheBandAsOneBlock) {
    TRecordingCanvas canvas;
    WipeDrawingBand(canvas, 1017);
    EXPECT_EQ(canvas.Calls(), Calls{Call::SetPixelBlock(0, 40, 1016, 351, clWhite)});
}

} // namespace
