#include "layout/LayoutData.h"

#include "platform/Exceptions.h"
#include "tests/support/ExpectThrow.h"

#include <gtest/gtest.h>

TEST(LayoutData, ArraysAreNumberedFromOneAndRefuseEveryOtherIndex) {
    TLayoutData record;
    record.radius[1] = 11;
    record.radius[20] = 20;
    record.distance[19] = 19;
    record.refractiveIndex[1] = 1.5F;
    EXPECT_EQ(record.radius[1], 11);
    EXPECT_EQ(record.radius[20], 20);
    EXPECT_EQ(record.distance[19], 19);
    EXPECT_EQ(record.refractiveIndex[1], 1.5F);

    const TLayoutData before = record;
    for (const int k : {0, -1, 21}) {
        expectThrowWithMessage<ERangeError>([&] { record.radius[k] = 1; }, "Range check error");
    }
    expectThrowWithMessage<ERangeError>([&] { record.distance[20] = 1; }, "Range check error");
    expectThrowWithMessage<ERangeError>([&] { (void)record.refractiveIndex[0]; },
                                        "Range check error");
    EXPECT_EQ(record, before);
}
