#include "trace/Reversal.h"
#include "platform/Exceptions.h"
#include "tests/support/ExpectThrow.h"
#include "tests/support/PrescriptionTable.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

using Pair = std::pair<int, int>;

// Every cell of the grid carries a text naming it; radii are written with a trailing
// zero ("3.0"), distances and indices with ".50" / ".250", so a text that moved down
// (kept as typed) can be told from one that moved up (rewritten).
TMemoryCellGrid markedTable() {
    TMemoryCellGrid table(TableColumns, TableRows);
    for (int row = 0; row <= 20; ++row) {
        const std::string k = std::to_string(row);
        table.SetCells(0, row, "#" + k);
        table.SetCells(1, row, k + ".0");
        table.SetCells(2, row, k + ".50");
        table.SetCells(3, row, k + ".250");
    }
    return table;
}

std::string movedUp(int row, int col) {
    return std::to_string(row) + (col == 2 ? ".5" : ".25");
}

struct PairCase {
    int count;
    std::vector<Pair> radiusPairs;
    std::vector<Pair> gapPairs; // distance and index columns
};

template <typename Fault>
void expectUntouchedAfterFault(TMemoryCellGrid table, const std::string& count,
                               const std::string& message) {
    const TMemoryCellGrid before = table;
    expectThrowWithMessage<Fault>([&] { ReversePrescription(table, count); }, message);
    EXPECT_TRUE(table == before) << message;
}

} // namespace

TEST(Reversal, FourSurfaces) {
    TMemoryCellGrid table = FourSurfaces();
    ReversePrescription(table, "4");
    const std::vector<SurfaceRow> reversed = {{"60", "6", "1.670029"},
                                              {"-35", "2", "1.000000"},
                                              {"30", "5", "1.5163300037384"},
                                              {"-40", "", ""}};
    EXPECT_EQ(RowsOf(table, 4), reversed);

    ReversePrescription(table, "4");
    const std::vector<SurfaceRow> back = {{"40", "5", "1.5163300037384"},
                                          {"-30", "2", "1.000000"},
                                          {"35", "6", "1.67002904415131"},
                                          {"-60", "", ""}};
    EXPECT_EQ(RowsOf(table, 4), back);
}

TEST(Reversal, ExchangesTheRowPairsOfEachCountAndNothingElse) {
    const PairCase cases[] = {
        {1, {}, {}},
        {2, {{1, 2}}, {}},
        {3, {{1, 3}}, {{1, 2}}},
        {4, {{1, 4}, {2, 3}}, {{1, 3}}},
        {5, {{1, 5}, {2, 4}}, {{1, 4}, {2, 3}}},
        {6, {{1, 6}, {2, 5}, {3, 4}}, {{1, 5}, {2, 4}}},
    };
    for (const auto& [count, radiusPairs, gapPairs] : cases) {
        const TMemoryCellGrid before = markedTable();
        TMemoryCellGrid table = before;
        ReversePrescription(table, std::to_string(count));

        std::map<std::pair<int, int>, std::string> expected; // (column, row)
        for (int row = 1; row <= count; ++row) {
            expected[{1, row}] = "-" + std::to_string(count + 1 - row);
        }
        for (const auto& [lower, upper] : gapPairs) {
            for (const int col : {2, 3}) {
                expected[{col, lower}] = before.GetCells(col, upper);
                expected[{col, upper}] = movedUp(lower, col);
            }
        }
        EXPECT_EQ(radiusPairs.size(), static_cast<std::size_t>(count / 2));
        for (int row = 0; row <= 20; ++row) {
            for (int col = 0; col <= 3; ++col) {
                const auto found = expected.find({col, row});
                const std::string want =
                    found == expected.end() ? before.GetCells(col, row) : found->second;
                EXPECT_EQ(table.GetCells(col, row), want)
                    << count << " surfaces, cell (" << col << ", " << row << ")";
            }
        }
    }
}

TEST(Reversal, MovedTextForms) {
    // Three surfaces: distance and index rows 1 and 2 change places, radius row 2 stays.
    struct TextCase {
        std::string lower; // goes up through single precision
        std::string upper; // comes down as it stands
        std::string lowerMovedUp;
    };
    const TextCase cases[] = {
        {"8", " 5.0 ", "8"},
        {"12.5", "7.500", "12.5"},
        {"1.516330", "1.670029", "1.5163300037384"},
        {"1.670029", "1.516330", "1.67002904415131"},
        {"33.3", "+2", "33.2999992370605"},
        {"1e-50", "1E2", "0"},
    };
    for (const auto& [lower, upper, lowerMovedUp] : cases) {
        TMemoryCellGrid table =
            PrescriptionTable({{"1", lower, lower}, {"2", upper, upper}, {"3", "", ""}});
        ReversePrescription(table, "3");
        const std::vector<SurfaceRow> reversed = {
            {"-3", upper, upper}, {"-2", lowerMovedUp, lowerMovedUp}, {"-1", "", ""}};
        EXPECT_EQ(RowsOf(table, 3), reversed) << lower << " / " << upper;
    }
}

TEST(Reversal, RadiusTextsChangeSignThroughTheGeneralFormat) {
    TMemoryCellGrid table = PrescriptionTable({{"60", "", ""}});
    ReversePrescription(table, "1");
    EXPECT_EQ(table.GetCells(1, 1), "-60");

    // The middle radius keeps its text before its sign changes; the sign change goes
    // through double precision, as the tiny value shows.
    const std::pair<std::string, std::string> middles[] = {
        {"-120", "120"}, {"33.3", "-33.3"}, {"33.2999992370605", "-33.2999992370605"},
        {"50.0", "-50"}, {" 0 ", "0"},      {"-1e-320", "9.99988867182683E-321"}};
    for (const auto& [middle, negated] : middles) {
        TMemoryCellGrid three =
            PrescriptionTable({{"1", "1", "1"}, {middle, "2", "2"}, {"3", "", ""}});
        ReversePrescription(three, "3");
        EXPECT_EQ(three.GetCells(1, 2), negated) << middle;
    }

    // "50.0" moving down keeps its text until the sign change; moving up it is rewritten.
    TMemoryCellGrid pair = PrescriptionTable({{"50.0", "5", "1.5"}, {"-50.0", "", ""}});
    ReversePrescription(pair, "2");
    const std::vector<SurfaceRow> reversed = {{"50", "5", "1.5"}, {"-50", "", ""}};
    EXPECT_EQ(RowsOf(pair, 2), reversed);
}

TEST(Reversal, ACountWithAFractionReversesItsWholePart) {
    TMemoryCellGrid table = FourSurfaces();
    TMemoryCellGrid whole = FourSurfaces();
    ReversePrescription(table, "4.7");
    ReversePrescription(whole, "4");
    EXPECT_TRUE(table == whole);
}

TEST(Reversal, CountsOutsideTheTable) {
    for (const char* count : {"0", "0.9", "-3", "-1e10"}) {
        TMemoryCellGrid table = FourSurfaces();
        ReversePrescription(table, count);
        EXPECT_TRUE(table == FourSurfaces()) << count;
    }
    for (const char* count : {"21", "1e10"}) {
        expectUntouchedAfterFault<Exception>(FourSurfaces(), count, "面數不可超過 20");
    }
    expectUntouchedAfterFault<EConvertError>(FourSurfaces(), "",
                                             "'' is not a valid floating point value");
}

TEST(Reversal, AnyFailureLeavesEveryCellAsItWas) {
    // A bad index in the lower row of a pair, after every other column has been worked.
    TMemoryCellGrid badIndex = FourSurfaces();
    badIndex.SetCells(3, 1, "1,5");
    expectUntouchedAfterFault<EConvertError>(badIndex, "4",
                                             "'1,5' is not a valid floating point value");

    // An empty distance in the lower row of a pair.
    TMemoryCellGrid emptyDistance = FourSurfaces();
    emptyDistance.SetCells(2, 1, "");
    expectUntouchedAfterFault<EConvertError>(emptyDistance, "4",
                                             "'' is not a valid floating point value");

    // A value that goes up through single precision and does not fit it.
    TMemoryCellGrid hugeRadius = FourSurfaces();
    hugeRadius.SetCells(1, 2, "1e39");
    expectUntouchedAfterFault<EOverflow>(hugeRadius, "4", "Floating point overflow");

    // A radius that comes down unread, then fails the sign change.
    TMemoryCellGrid letters = FourSurfaces();
    letters.SetCells(1, 4, "abc");
    expectUntouchedAfterFault<EVariantTypeCastError>(
        letters, "4", "Could not convert variant of type (String) into type (Double)");

    // A radius beyond the double range fails the sign change.
    TMemoryCellGrid beyondDouble = FourSurfaces();
    beyondDouble.SetCells(1, 4, "1e400");
    expectUntouchedAfterFault<EOverflow>(beyondDouble, "4", "Floating point overflow");
}

TEST(Reversal, TheFirstFailureOfTheStepByStepRunIsTheOneRaised) {
    // The empty radius of row 4 comes down to row 1 and fails the sign change, which
    // comes before the distance column with its bad lower text.
    TMemoryCellGrid table = FourSurfaces();
    table.SetCells(1, 4, "");
    table.SetCells(2, 1, "bad");
    expectUntouchedAfterFault<EVariantTypeCastError>(
        table, "4", "Could not convert variant of type (String) into type (Double)");

    // Within a column the outer pair is exchanged first.
    TMemoryCellGrid twoBad = PrescriptionTable(
        {{"1", "x1", "1"}, {"2", "x2", "1"}, {"3", "3", "1"}, {"4", "4", "1"}, {"5", "", ""}});
    expectUntouchedAfterFault<EConvertError>(twoBad, "5",
                                             "'x1' is not a valid floating point value");
}

TEST(Reversal, ABadTextInAnUpperRowMovesDownWithoutAFault) {
    TMemoryCellGrid table =
        PrescriptionTable({{"50", "8", "1.516330"}, {"-40", "abc", "1.670029"}, {"-150", "", ""}});
    ReversePrescription(table, "3");
    const std::vector<SurfaceRow> reversed = {
        {"150", "abc", "1.670029"}, {"40", "8", "1.5163300037384"}, {"-50", "", ""}};
    EXPECT_EQ(RowsOf(table, 3), reversed);
}
