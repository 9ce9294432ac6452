#include "optics/LensReading.h"
#include "platform/Exceptions.h"
#include "prescription/LensCells.h"
#include "tests/support/PrescriptionTable.h"
#include "trace/TraceCommands.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// What a command gave: its texts and the rows it left, or what it raised.
struct Outcome {
    std::optional<ResultTexts> results;
    std::string raised; // the exception's type, message line and place
    std::vector<SurfaceRow> rows;
};

template <class Command> Outcome outcomeOf(Command command) {
    Outcome outcome;
    try {
        outcome.results = command();
    } catch (const Exception& error) {
        outcome.raised =
            std::string(typeid(error).name()) + ": " + error.MessageLine() + " @ " + error.Place();
    }
    return outcome;
}

std::vector<SurfaceRow> rowsOf(std::vector<lensfiles::SurfaceTexts> surfaces) {
    std::vector<SurfaceRow> rows;
    for (lensfiles::SurfaceTexts& surface : surfaces) {
        rows.push_back({surface.radius, surface.distance, surface.index});
    }
    return rows;
}

// The lens in a whole table, as the file loads it: row N has no distance or index.
TMemoryCellGrid tableOf(const std::vector<SurfaceRow>& lens) {
    TMemoryCellGrid table(TableColumns, TableRows);
    WriteHeaderRow(table);
    for (int row = FirstSurfaceRow; row <= static_cast<int>(lens.size()); ++row) {
        const SurfaceRow& surface = lens[static_cast<std::size_t>(row - FirstSurfaceRow)];
        const bool last = row == static_cast<int>(lens.size());
        table.SetCells(NumberColumn, row, std::to_string(row));
        table.SetCells(RadiusColumn, row, surface.radius);
        table.SetCells(DistanceColumn, row, last ? "" : surface.distance);
        table.SetCells(IndexColumn, row, last ? "" : surface.index);
    }
    return table;
}

std::vector<lensfiles::SurfaceTexts> surfacesOf(const std::vector<SurfaceRow>& lens) {
    std::vector<lensfiles::SurfaceTexts> surfaces;
    for (const SurfaceRow& row : lens) {
        surfaces.push_back({row.radius, row.distance, row.index});
    }
    return surfaces;
}

void expectSameOutcome(const Outcome& onRows, const Outcome& onTable) {
    EXPECT_EQ(onRows.raised, onTable.raised);
    EXPECT_EQ(onRows.results.has_value(), onTable.results.has_value());
    if (onRows.results && onTable.results) {
        EXPECT_EQ(onRows.results->focalDistance, onTable.results->focalDistance);
        EXPECT_EQ(onRows.results->principalPlane, onTable.results->principalPlane);
    }
}

struct LensCase {
    const char* name;
    std::vector<SurfaceRow> lens;
};

// On the rows in use, converted once, whether by the commands or by the model's reading
// before them, the two commands give the texts, the turned rows and the failures, message
// and place, that they give on the whole table, which reads every text afresh at every step.
TEST(RowCommands, GiveWhatTheCommandsGiveOnTheTable) {
    const LensCase cases[] = {
        {"doublet", {{"50", "8", "1.516330"}, {"-40", "3", "1.670029"}, {"-150", "", ""}}},
        {"rewritten texts read again",
         {{"19.1", "2.2", "1.7"}, {" 12 ", "+3", "1.5"}, {"-7.3", "1.1", "1.6"}, {"40", "", ""}}},
        {"rewritten radii of every form, negated",
         {{"-1e5", "1", "1.5"},
          {"-3.4e37", "1", "1.5"},
          {"0.000012345678", "1", "1.5"},
          {"2.5e-3", "1", "1.5"},
          {"50", "1", "1.5"},
          {"-60", "1", "1.5"},
          {"70", "1", "1.5"},
          {"-80", "", ""}}},
        {"plane surfaces",
         {{"inf", "5", "1.5"}, {" -Flat ", "4", "1.6"}, {"30", "2", "1.5"}, {"∞", "", ""}}},
        {"only one surface", {{"50", "", ""}}},
        {"bad radius moving up", {{"abc", "5", "1.5"}, {"-50", "4", "1.6"}, {"30", "", ""}}},
        {"bad radius moving down, named where typed",
         {{"50", "5", "1.5"}, {"-50", "4", "1.6"}, {"30", "2", "1.5"}, {"1e", "", ""}}},
        {"radius beyond single precision moving up",
         {{"1e39", "5", "1.5"}, {"-50", "4", "1.6"}, {"30", "", ""}}},
        {"radius beyond double precision moving down",
         {{"50", "5", "1.5"}, {"-50", "4", "1.6"}, {"1e400", "", ""}}},
        {"bad distance in the middle",
         {{"50", "5", "1.5"}, {"-50", "x", "1.6"}, {"30", "2", "1.5"}, {"-20", "", ""}}},
        {"index beyond single precision moving up",
         {{"50", "5", "1.5"}, {"-50", "4", "1e4000"}, {"30", "2", "1.5"}, {"-20", "", ""}}},
        {"empty index", {{"50", "5", ""}, {"-50", "", ""}}},
        {"zero radius", {{"50", "5", "1.5"}, {"0", "4", "1.6"}, {"30", "", ""}}},
        {"zero index", {{"50", "5", "1.5"}, {"-50", "4", "0"}, {"30", "", ""}}},
        {"index difference beyond range",
         {{"inf", "5", "1e4932"}, {"-50", "4", "-1e4932"}, {"30", "", ""}}},
    };
    std::vector<SurfaceRow> twenty;
    for (int k = 1; k <= MaxSurfaces; ++k) {
        twenty.push_back({(k % 2 == 1 ? "" : "-") + std::to_string(40 + 7 * k) + ".3",
                          std::to_string(2 + k % 5), k % 2 == 1 ? "1.516330" : "1.000000"});
    }
    std::vector<LensCase> all(std::begin(cases), std::end(cases));
    all.push_back({"twenty surfaces", twenty});

    for (const LensCase& lensCase : all) {
        SCOPED_TRACE(lensCase.name);
        const std::string count = std::to_string(lensCase.lens.size());
        const int rows = static_cast<int>(lensCase.lens.size());

        const TMemoryCellGrid original = tableOf(lensCase.lens);
        TMemoryCellGrid table = original;
        const Outcome forwardOnTable = outcomeOf([&] { return RunForwardTrace(table, count); });
        Outcome reverseOnTable = outcomeOf([&] { return RunReverseTrace(table, count); });
        reverseOnTable.rows = RowsOf(table, rows);

        // On the rows alone, and on rows whose texts the model's reading converted already.
        const std::vector<lensfiles::SurfaceTexts> texts = surfacesOf(lensCase.lens);
        const optics::LensReading reading =
            optics::ReadLens({.count = count, .surfaces = texts, .settings = {}});
        for (const bool alreadyRead : {false, true}) {
            SCOPED_TRACE(alreadyRead ? "already read" : "read by the commands");
            LensCells lens(texts, alreadyRead ? reading.numbers : std::vector<SurfaceNumbers>{});
            const Outcome forwardOnRows = outcomeOf([&] { return RunForwardTrace(lens, count); });
            Outcome reverseOnRows = outcomeOf([&] { return RunReverseTrace(lens, count); });
            reverseOnRows.rows = rowsOf(std::move(lens).TakeSurfaces());

            expectSameOutcome(forwardOnRows, forwardOnTable);
            expectSameOutcome(reverseOnRows, reverseOnTable);
            // Turned when the command succeeded, untouched when it failed.
            EXPECT_EQ(reverseOnRows.rows, reverseOnTable.rows);
            if (!reverseOnRows.results) {
                EXPECT_EQ(reverseOnRows.rows, RowsOf(original, rows));
            }
        }
    }
}

TEST(RowCommands, ACountBeyondTheRowsIsRefused) {
    LensCells lens(surfacesOf({{"50", "5", "1.5"}, {"-50", "", ""}}));
    EXPECT_THROW(RunForwardTrace(lens, "3"), EInvalidGridOperation);
    EXPECT_THROW(RunReverseTrace(lens, "3"), EInvalidGridOperation);
}

} // namespace
