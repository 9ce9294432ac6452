#include "platform/Exceptions.h"
#include "tests/support/ExpectThrow.h"
#include "tests/support/PrescriptionTable.h"
#include "trace/Reversal.h"
#include "trace/TraceCommands.h"

#include <gtest/gtest.h>

TEST(ReverseTrace, BiconvexSingletAndItsSecondClick) {
    TMemoryCellGrid table = Singlet();
    const ResultTexts first = RunReverseTrace(table, "2");
    EXPECT_EQ(first.focalDistance, "-77.0251312255859");
    EXPECT_EQ(first.principalPlane, "1.33411407470703");
    const std::vector<SurfaceRow> reversed = {{"120", "6", "1.516330"}, {"-60", "", ""}};
    EXPECT_EQ(RowsOf(table, 2), reversed);

    const ResultTexts second = RunReverseTrace(table, "2");
    EXPECT_EQ(second.focalDistance, "-75.6910171508789");
    EXPECT_EQ(second.principalPlane, "2.66822814941406");
    EXPECT_TRUE(table == Singlet());
}

TEST(ReverseTrace, CementedDoubletAndItsSecondClick) {
    TMemoryCellGrid table = Doublet();
    const ResultTexts first = RunReverseTrace(table, "3");
    EXPECT_EQ(first.focalDistance, "-90.9965515136719");
    EXPECT_EQ(first.principalPlane, "1.05686950683594");
    const std::vector<SurfaceRow> reversed = {
        {"150", "3", "1.670029"}, {"40", "8", "1.5163300037384"}, {"-50", "", ""}};
    EXPECT_EQ(RowsOf(table, 3), reversed);

    const ResultTexts second = RunReverseTrace(table, "3");
    EXPECT_EQ(second.focalDistance, "-85.9313201904297");
    EXPECT_EQ(second.principalPlane, "6.12210845947266");
    const std::vector<SurfaceRow> back = {
        {"50", "8", "1.5163300037384"}, {"-40", "3", "1.67002904415131"}, {"-150", "", ""}};
    EXPECT_EQ(RowsOf(table, 3), back);
}

TEST(ReverseTrace, ASymmetricSingletGivesTheNegatedForwardResults) {
    const TMemoryCellGrid symmetric = PrescriptionTable({{"50", "5", "1.516330"}, {"-50", "", ""}});
    const ResultTexts forward = RunForwardTrace(symmetric, "2");
    EXPECT_EQ(forward.focalDistance, "47.5800094604492");
    EXPECT_EQ(forward.principalPlane, "-1.67727661132812");

    TMemoryCellGrid table = symmetric;
    const ResultTexts reverse = RunReverseTrace(table, "2");
    EXPECT_EQ(reverse.focalDistance, "-47.5800094604492");
    EXPECT_EQ(reverse.principalPlane, "1.67727661132812");
    EXPECT_TRUE(table == symmetric);
}

TEST(ReverseTrace, AForwardTraceAfterwardsTracesTheReversedLens) {
    TMemoryCellGrid table = Singlet();
    RunReverseTrace(table, "2");
    const ResultTexts forward = RunForwardTrace(table, "2");
    EXPECT_EQ(forward.focalDistance, "77.0251312255859");
    EXPECT_EQ(forward.principalPlane, "-1.33411407470703");
}

TEST(ReverseTrace, RefusesAnUntraceableCountBeforeReversing) {
    for (const char* count : {"1", "0", "-4", "21", "1e10"}) {
        SCOPED_TRACE(count);
        TMemoryCellGrid table = Singlet();
        expectThrowWithMessage<Exception>([&] { RunReverseTrace(table, count); },
                                          "面數必須在 2 到 20 之間");
        EXPECT_TRUE(table == Singlet());
    }
}

TEST(ReverseTrace, AFailedReversalLeavesTheTableAsItWas) {
    TMemoryCellGrid table = Doublet();
    table.SetCells(3, 1, "");
    const TMemoryCellGrid before = table;
    EXPECT_THROW(RunReverseTrace(table, "3"), EConvertError);
    EXPECT_TRUE(table == before);
}

// The reversal is traced before it is committed, so a trace that fails leaves the row
// the user must fix where it was, with the same exception as a trace of the table the
// reversal would have left.
TEST(ReverseTrace, AFailedTraceLeavesTheTableAsItWas) {
    struct FailingTrace {
        const char* name;
        TMemoryCellGrid table;
        const char* count;
        const char* message;
    };
    const FailingTrace cases[] = {
        // A bad distance in the upper row of a pair moves down without a fault in the
        // reversal and then stops the trace.
        {"distance in the upper row",
         PrescriptionTable({{"50", "8", "1.516330"}, {"-40", "abc", "1.670029"}, {"-150", "", ""}}),
         "3", "'abc' is not a valid floating point value"},
        // A typo in surface 1's medium stays in row 1 and is the first cell the trace reads.
        {"medium of surface 1", PrescriptionTable({{"60", "6", "1.5l6330"}, {"-120", "", ""}}), "2",
         "'1.5l6330' is not a valid floating point value"},
        // Equal radii without distance: no power, so f' = 1 / u divides by zero.
        {"no power", PrescriptionTable({{"50", "0", "1.516330"}, {"50", "", ""}}), "2",
         "Floating point division by zero"},
    };
    for (const FailingTrace& fault : cases) {
        TMemoryCellGrid table = fault.table;
        const TMemoryCellGrid before = table;
        TMemoryCellGrid stepByStep = table;
        ReversePrescription(stepByStep, fault.count);
        SCOPED_TRACE(fault.name);
        expectThrowWithMessage<Exception>([&] { RunForwardTrace(stepByStep, fault.count); },
                                          fault.message);
        expectThrowWithMessage<Exception>([&] { RunReverseTrace(table, fault.count); },
                                          fault.message);
        EXPECT_TRUE(table == before);
    }
}
