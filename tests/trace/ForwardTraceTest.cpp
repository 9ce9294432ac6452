#include "platform/Exceptions.h"
#include "tests/support/ExpectThrow.h"
#include "tests/support/PrescriptionTable.h"
#include "trace/ParaxialTrace.h"
#include "trace/TraceCommands.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using Cell = std::pair<int, int>; // (column, row)

// Records the cells a reader asks for, in order.
class RecordingGrid : public TCellGrid {
  public:
    explicit RecordingGrid(TMemoryCellGrid cells) : cells_(std::move(cells)) {}

    [[nodiscard]] int ColCount() const override { return cells_.ColCount(); }
    [[nodiscard]] int RowCount() const override { return cells_.RowCount(); }
    [[nodiscard]] std::string GetCells(int col, int row) const override {
        reads_.emplace_back(col, row);
        return cells_.GetCells(col, row);
    }
    void SetCells(int col, int row, const std::string& text) override {
        cells_.SetCells(col, row, text);
    }
    [[nodiscard]] const std::vector<Cell>& Reads() const { return reads_; }

  private:
    TMemoryCellGrid cells_;
    mutable std::vector<Cell> reads_;
};

template <typename Fault>
void expectForwardFault(const TMemoryCellGrid& table, const std::string& count,
                        const std::string& message) {
    expectThrowWithMessage<Fault>([&] { RunForwardTrace(table, count); }, message);
}

} // namespace

TEST(ForwardTrace, BiconvexSinglet) {
    const ResultTexts results = RunForwardTrace(Singlet(), "2");
    EXPECT_EQ(results.focalDistance, "75.6910171508789");
    EXPECT_EQ(results.principalPlane, "-2.66822814941406");
}

TEST(ForwardTrace, CementedDoublet) {
    const ResultTexts results = RunForwardTrace(Doublet(), "3");
    EXPECT_EQ(results.focalDistance, "85.9313125610352");
    EXPECT_EQ(results.principalPlane, "-6.12210845947266");
}

TEST(ForwardTrace, TheRayAtTheLastSurfaceInSinglePrecision) {
    const ParaxialRay ray = TraceParaxialRay(Singlet(), 2);
    EXPECT_EQ(ray.height, 0.965948701F);
    EXPECT_EQ(ray.angle, 0.0127617354F);
}

TEST(ForwardTrace, IndexDifferencesAndDistancesStayExtendedUntilDivided) {
    // Lenses where rounding the index difference or the distance to single precision
    // before the division would change the last bit of the ray.
    struct RayCase {
        TMemoryCellGrid table;
        Single height;
        Single angle;
    };
    const RayCase cases[] = {
        {PrescriptionTable({{"150", "0", "1.516330"}, {"1e30", "", ""}}), 1.0F,
         0.0034421999007463455F},
        {PrescriptionTable({{"60", "7.3", "1.516330"}, {"-120", "", ""}}), 0.9585709571838379F,
         0.012729991227388382F},
    };
    for (const auto& [table, height, angle] : cases) {
        const ParaxialRay ray = TraceParaxialRay(table, 2);
        EXPECT_EQ(ray.height, height);
        EXPECT_EQ(ray.angle, angle);
    }
}

TEST(ForwardTrace, GivesTheSameTextsEveryTime) {
    const TMemoryCellGrid table = Doublet();
    const ResultTexts first = RunForwardTrace(table, "3");
    const ResultTexts second = RunForwardTrace(table, "3");
    EXPECT_EQ(second.focalDistance, first.focalDistance);
    EXPECT_EQ(second.principalPlane, first.principalPlane);
}

TEST(ForwardTrace, AWholeCountWithAFractionOrBlanksTracesTheSame) {
    for (const char* count : {"2.0", " 2", "2.9", "2e0"}) {
        const ResultTexts results = RunForwardTrace(Singlet(), count);
        EXPECT_EQ(results.focalDistance, "75.6910171508789") << count;
        EXPECT_EQ(results.principalPlane, "-2.66822814941406") << count;
    }
}

TEST(ForwardTrace, NeverReadsTheGapCellsOfTheLastSurface) {
    TMemoryCellGrid table = Singlet();
    table.SetCells(2, 2, "abc");
    table.SetCells(3, 2, "xyz");
    EXPECT_EQ(RunForwardTrace(table, "2").focalDistance, "75.6910171508789");
}

TEST(ForwardTrace, ReadsTheCellsInItsFixedOrder) {
    const TMemoryCellGrid filled = PrescriptionTable({{"40", "5", "1.516330"},
                                                      {"-30", "2", "1.000000"},
                                                      {"35", "6", "1.670029"},
                                                      {"-60", "", ""}});
    const std::vector<std::pair<int, std::vector<Cell>>> cases = {
        {2, {{3, 1}, {1, 1}, {2, 1}, {3, 1}, {3, 1}, {1, 2}}},
        {3,
         {{3, 1}, {1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {3, 2}, {1, 3}}},
        {4,
         {{3, 1},
          {1, 1},
          {2, 1},
          {3, 1},
          {3, 2},
          {3, 1},
          {1, 2},
          {2, 2},
          {3, 2},
          {3, 3},
          {3, 2},
          {1, 3},
          {2, 3},
          {3, 3},
          {3, 3},
          {1, 4}}},
    };
    for (const auto& [count, reads] : cases) {
        const RecordingGrid table(filled);
        TraceParaxialRay(table, count);
        EXPECT_EQ(table.Reads(), reads) << count << " surfaces";
    }
}

TEST(ForwardTrace, TheFirstCellReadDecidesWhichTextIsReported) {
    // Row 1's index is read before its radius, its distance before the index again.
    TMemoryCellGrid table = PrescriptionTable({{"r?", "d?", "n?"}, {"-120", "", ""}});
    expectForwardFault<EConvertError>(table, "2", "'n?' is not a valid floating point value");
    table.SetCells(3, 1, "1.5");
    expectForwardFault<EConvertError>(table, "2", "'r?' is not a valid floating point value");
    table.SetCells(1, 1, "60");
    expectForwardFault<EConvertError>(table, "2", "'d?' is not a valid floating point value");
    table.SetCells(2, 1, "");
    expectForwardFault<EConvertError>(table, "2", "'' is not a valid floating point value");
}

TEST(ForwardTrace, FloatingPointFaultsRaiseInsteadOfGivingInfinities) {
    // A first surface of radius 0 behind air: (1 - 1) / 0.
    expectForwardFault<EInvalidOp>(PrescriptionTable({{"0", "6", "1.000000"}, {"-120", "", ""}}),
                                   "2", "Invalid floating point operation");
    // A last surface of radius 0.
    expectForwardFault<EZeroDivide>(PrescriptionTable({{"60", "6", "1.516330"}, {"0", "", ""}}),
                                    "2", "Floating point division by zero");
    // An index of 0 divides the distance.
    expectForwardFault<EZeroDivide>(PrescriptionTable({{"60", "6", "0"}, {"-120", "", ""}}), "2",
                                    "Floating point division by zero");
    // Equal radii, no distance: the powers cancel and the system has none.
    expectForwardFault<EZeroDivide>(PrescriptionTable({{"50", "0", "1.516330"}, {"50", "", ""}}),
                                    "2", "Floating point division by zero");
    // A power too large for single precision.
    expectForwardFault<EOverflow>(PrescriptionTable({{"1e-40", "6", "1.516330"}, {"-120", "", ""}}),
                                  "2", "Floating point overflow");
}

TEST(ForwardTrace, RefusesCountsOutsideTwoToTwentyBeforeReading) {
    for (const char* count : {"1", "1.9", "0", "-2", "21", "1e10", "-1e10"}) {
        SCOPED_TRACE(count);
        const RecordingGrid table(Singlet());
        expectThrowWithMessage<Exception>([&] { RunForwardTrace(table, count); },
                                          "面數必須在 2 到 20 之間");
        EXPECT_TRUE(table.Reads().empty());
    }
    EXPECT_THROW(RunForwardTrace(Singlet(), "two"), EConvertError);
}
