#include "prescription/SurfaceCount.h"

#include "platform/Exceptions.h"
#include "tests/support/ExpectThrow.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr auto int32Max = std::numeric_limits<std::int32_t>::max();
constexpr auto int32Min = std::numeric_limits<std::int32_t>::min();

struct CountCase {
    const char* text;
    std::int32_t count;
};

} // namespace

TEST(SurfaceCountFromText, TruncatesTowardZeroAndSaturatesAtTheInt32Range) {
    const CountCase cases[] = {
        {"3", 3},
        {"2.0", 2},
        {"3.9", 3},
        {"2.9", 2},
        {"-2.5", -2},
        {"0.7", 0},
        {"-0.5", 0},
        {" 20 ", 20},
        {"2e1", 20},
        {"2147483647", int32Max},
        {"2147483647.9", int32Max},
        {"2147483648", int32Max},
        {"1e10", int32Max},
        {"1e4000", int32Max},
        {"-2147483648", int32Min},
        {"-2147483648.9", int32Min},
        {"-2147483649", int32Min},
        {"-1e4000", int32Min},
    };
    for (const auto& [text, count] : cases) {
        EXPECT_EQ(SurfaceCountFromText(text), count) << text;
    }
}

TEST(SurfaceCountFromText, RefusesTextsThatAreNoNumber) {
    for (const char* text : {"", "abc", "2,5", "inf"}) {
        EXPECT_THROW(SurfaceCountFromText(text), EConvertError) << text;
    }
}

TEST(SurfaceCountRules, TraceableCountsAreTwoToTwenty) {
    for (const std::int32_t count : {2, 3, 19, 20}) {
        EXPECT_NO_THROW(RequireTraceableCount(count)) << count;
    }
    for (const std::int32_t count : {int32Min, -1, 0, 1, 21, int32Max}) {
        SCOPED_TRACE(count);
        expectThrowWithMessage<Exception>([count] { RequireTraceableCount(count); },
                                          "面數必須在 2 到 20 之間");
    }
}

TEST(SurfaceCountRules, TheTableHoldsAtMostTwentySurfaces) {
    for (const std::int32_t count : {int32Min, 0, 1, 20}) {
        EXPECT_NO_THROW(RequireCountWithinTable(count)) << count;
    }
    for (const std::int32_t count : {21, int32Max}) {
        SCOPED_TRACE(count);
        expectThrowWithMessage<Exception>([count] { RequireCountWithinTable(count); },
                                          "面數不可超過 20");
    }
}
