#include "forms_invariants.h"

#include "forms_checks.h"

#include "app/Unit1.h"
#include "entry/SurfaceEntry.h"
#include "layout/LayoutCommand.h"
#include "layout/LayoutData.h"
#include "layout/Renderer.h"
#include "layout/Unit2.h"
#include "platform/Canvas.h"
#include "platform/Exceptions.h"
#include "platform/MemoryCellGrid.h"
#include "platform/RecordingCanvas.h"
#include "platform/TextConvert.h"
#include "prescription/PrescriptionTable.h"
#include "prescription/SurfaceCount.h"
#include "prescription/SurfaceLabels.h"
#include "trace/Reversal.h"
#include "trace/TraceCommands.h"

#include <QImage>
#include <QPushButton>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

namespace forms_fuzz {

namespace {

constexpr int RadiusLimit = 250;
constexpr int AxisRow = 200;
constexpr int BandTop = 40;
constexpr int BandBottom = 351;

// One command clicked on the windows, checked against the state before it.
class CheckedCommand {
  public:
    explicit CheckedCommand(FormsWindows& windows) : windows_(windows) {}

    void run(const Click& action) {
        const WindowState before = windows_.Capture();
        switch (action.command) {
        case Command::ForwardTrace:
            forwardTrace(before);
            break;
        case Command::ReverseTrace:
            reverseTrace(before);
            break;
        case Command::Clear:
            clear(before);
            break;
        case Command::Exit:
            exitProgram(before);
            break;
        case Command::AddSurface:
            addSurface(before);
            break;
        case Command::Layout:
            layout(before);
            break;
        case Command::ImageClick:
            imageClick(before, action.x, action.y);
            break;
        case Command::Wipe:
            wipe(before);
            break;
        case Command::CloseLayout:
            closeLayout(before);
            break;
        }
    }

  private:
    // ---- checks common to every command ----

    // What the click reported: nothing, or exactly one message of the exception family.
    [[nodiscard]] Outcome reportedSince(const WindowState& before) const {
        const std::size_t added = windows_.Reported().size() - before.reports;
        Require(added <= 1, "one click reported " + std::to_string(added) + " exceptions");
        if (added == 0) {
            return {};
        }
        const std::string& message = windows_.Reported().back();
        Require(!windows_.LastReportCommand().empty(),
                "the report of \"" + message + "\" names no command");
        Require(message != EInvalidGridOperation().Message() && message != ERangeError().Message(),
                "a command reached outside the table or the record (\"" + message + "\")");
        Require(IsCommandMessage(message),
                "reported a message outside the exception family: \"" + message + "\"");
        return {false, message};
    }

    void requireOutcome(const Outcome& actual, const Outcome& expected) const {
        if (actual.succeeded && !expected.succeeded) {
            Fail("the command succeeded; run on a copy it fails with \"" + expected.message + "\"");
        }
        if (!actual.succeeded && expected.succeeded) {
            Fail("the command failed with \"" + actual.message + "\"; on a copy it succeeds");
        }
        Require(actual.message == expected.message, "reported \"" + actual.message +
                                                        "\", on a copy it raises \"" +
                                                        expected.message + "\"");
    }

    // The state every command leaves alone: the table's size, its header row, the item
    // lists of the drop-down lists and the main window's visibility (only exit closes it).
    void requireFixedParts(const WindowState& after) const {
        for (int col = 0; col < TableColumns; ++col) {
            Require(after.table.GetCells(col, HeaderRow) == windows_.Header()[col],
                    "the header row changed: " + CellName(col, HeaderRow) + " is \"" +
                        after.table.GetCells(col, HeaderRow) + "\"");
        }
        Require(Form1->ComboBox1->count() == SurfaceItems(), "the surface list changed");
        Require(Form1->ComboBox2->count() == MediumItems(), "the medium list changed");
    }

    // The boxes a command does not write hold what they held.
    static void requireBoxesKept(const WindowState& before, const WindowState& after,
                                 std::initializer_list<int> written = {}) {
        for (int k = 0; k < 7; ++k) {
            if (std::find(written.begin(), written.end(), k) != written.end()) {
                continue;
            }
            Require(after.boxes[k] == before.boxes[k],
                    std::string(BoxNames[k]) + " changed to \"" + after.boxes[k] + "\"");
        }
        Require(after.surfaceText == before.surfaceText, "ComboBox1's text changed");
        Require(after.mediumText == before.mediumText, "ComboBox2's text changed");
    }

    static void requireRecordKept(const WindowState& before, const WindowState& after,
                                  const char* command) {
        Require(after.layout == before.layout, std::string(command) + " changed LayoutData");
    }

    static void requireVisibilityKept(const WindowState& before, const WindowState& after,
                                      const char* command) {
        Require(after.mainShown == before.mainShown,
                std::string(command) + " changed the main window's visibility");
        Require(after.layoutShown == before.layoutShown,
                std::string(command) + " changed the layout window's visibility");
    }

    // Runs `press` and returns the state after it, with the checks every command shares.
    WindowState afterClick(const WindowState& before, const std::function<void()>& press,
                           Outcome& outcome) const {
        FormsWindows::Press(press);
        WindowState after = windows_.Capture();
        outcome = reportedSince(before);
        requireFixedParts(after);
        return after;
    }

    // ---- the commands ----

    void forwardTrace(const WindowState& before) const {
        ResultTexts expected;
        const Outcome model =
            OutcomeOf([&] { expected = RunForwardTrace(before.table, before.boxes[Edit5]); });

        Outcome outcome;
        const WindowState after = afterClick(
            before, [] { Form1->Button1->click(); }, outcome);
        requireOutcome(outcome, model);
        RequireSameTable(after.table, before.table, "the forward trace wrote the table");
        requireTraceResults(before, after, outcome, {Edit1, Edit3}, expected, "the forward trace");
    }

    // The two boxes a trace writes: its focal distance, then its principal plane.
    struct ResultBoxes {
        int focalDistance;
        int principalPlane;
    };

    // A trace keeps the record and the windows; a failed one keeps every box, one that
    // succeeded writes only its two result boxes, with the results of its run on a copy.
    static void requireTraceResults(const WindowState& before, const WindowState& after,
                                    const Outcome& outcome, ResultBoxes written,
                                    const ResultTexts& expected, const char* command) {
        requireRecordKept(before, after, command);
        requireVisibilityKept(before, after, command);
        if (!outcome.succeeded) {
            requireBoxesKept(before, after);
            return;
        }
        requireBoxesKept(before, after, {written.focalDistance, written.principalPlane});
        RequireResultText(after.boxes[written.focalDistance], BoxNames[written.focalDistance]);
        RequireResultText(after.boxes[written.principalPlane], BoxNames[written.principalPlane]);
        Require(after.boxes[written.focalDistance] == expected.focalDistance &&
                    after.boxes[written.principalPlane] == expected.principalPlane,
                std::string(command) + " shows other results than its run on a copy");
    }

    // The reversal the reverse trace (after its count check) and the layout command run
    // before anything else, worked out step by step on a copy: `reversed` receives the
    // table when it completes; when it fails, the command must fail with its message.
    static Outcome reversalOf(const WindowState& before, TMemoryCellGrid& reversed,
                              bool traceable) {
        reversed = before.table;
        return OutcomeOf([&] {
            if (traceable) {
                RequireTraceableCount(SurfaceCountFromText(before.boxes[Edit5]));
            }
            ReverseStepByStep(reversed, before.boxes[Edit5]);
        });
    }

    // After a command that reverses first: a failed command leaves every cell as it was,
    // its reversal's failure reported when the reversal fails; a command that succeeded
    // leaves the table reversed.
    static void requireReversalKeptOrDone(const WindowState& after, const WindowState& before,
                                          const Outcome& reversal, const TMemoryCellGrid& reversed,
                                          const Outcome& outcome, const char* command) {
        if (!reversal.succeeded) {
            Require(!outcome.succeeded && outcome.message == reversal.message,
                    std::string(command) + " did not fail as its reversal does");
        }
        if (!outcome.succeeded) {
            RequireSameTable(after.table, before.table,
                             std::string(command) + " failed but changed the table");
            return;
        }
        RequireSameTable(after.table, reversed,
                         std::string(command) + " left the table other than reversed");
    }

    void reverseTrace(const WindowState& before) const {
        TMemoryCellGrid modelTable = before.table;
        ResultTexts expected;
        const Outcome model =
            OutcomeOf([&] { expected = RunReverseTrace(modelTable, before.boxes[Edit5]); });
        TMemoryCellGrid reversed{TableColumns, TableRows};
        const Outcome reversal = reversalOf(before, reversed, true);

        Outcome outcome;
        const WindowState after = afterClick(
            before, [] { Form1->Button2->click(); }, outcome);
        requireOutcome(outcome, model);
        requireReversalKeptOrDone(after, before, reversal, reversed, outcome, "the reverse trace");
        requireTraceResults(before, after, outcome, {Edit2, Edit4}, expected, "the reverse trace");
    }

    void clear(const WindowState& before) const {
        Outcome outcome;
        const WindowState after = afterClick(
            before, [] { Form1->Button3->click(); }, outcome);
        Require(outcome.succeeded, "clear reported \"" + outcome.message + "\"");
        for (std::size_t k = 0; k < after.boxes.size(); ++k) {
            Require(after.boxes[k].empty(),
                    "clear left Edit" + std::to_string(k + 1) + " \"" + after.boxes[k] + "\"");
        }
        Require(after.surfaceText.empty() && after.mediumText.empty(),
                "clear left a drop-down list's text");
        for (int col = 0; col < TableColumns; ++col) {
            for (int row = FirstSurfaceRow; row < TableRows; ++row) {
                Require(after.table.GetCells(col, row).empty(), "clear left " + CellName(col, row));
            }
        }
        requireRecordKept(before, after, "clear");
        requireVisibilityKept(before, after, "clear");
    }

    static void exitProgram(const WindowState& before) {
        FormsWindows::Press([] { Form1->Button4->click(); });
        Require(!Form1->isVisible(), "exit left the main window open");
        Require(LayoutData == before.layout, "exit changed LayoutData");
    }

    // Surface entry renumbers column 0 and writes only the chosen surface's row and the
    // last surface's distance and index.
    static void requireEntryCells(const WindowState& before, const WindowState& after) {
        const std::int32_t count = SurfaceCountFromText(before.boxes[Edit5]);
        const std::optional<int> surface = SurfaceNumberOfLabel(before.surfaceText);
        for (int row = FirstSurfaceRow; row < TableRows; ++row) {
            const std::string number = row <= count ? std::to_string(row) : "";
            Require(after.table.GetCells(NumberColumn, row) == number,
                    "surface entry numbered " + CellName(NumberColumn, row) + " \"" +
                        after.table.GetCells(NumberColumn, row) + "\"");
            for (int col = RadiusColumn; col < TableColumns; ++col) {
                const bool writable = row == surface || (row == count && col >= DistanceColumn);
                Require(writable ||
                            after.table.GetCells(col, row) == before.table.GetCells(col, row),
                        "surface entry wrote " + CellName(col, row));
            }
        }
    }

    void addSurface(const WindowState& before) const {
        TMemoryCellGrid modelTable = before.table;
        const Outcome model = OutcomeOf([&] {
            EnterSurface({.countText = before.boxes[Edit5],
                          .surfaceLabel = before.surfaceText,
                          .radiusText = before.boxes[Edit6],
                          .distanceText = before.boxes[Edit7],
                          .mediumName = before.mediumText},
                         modelTable);
        });
        Extended count = 0;
        const bool countReads = TryStrToFloat(before.boxes[Edit5], count);

        Outcome outcome;
        const WindowState after = afterClick(
            before, [] { Form1->Button5->click(); }, outcome);
        requireOutcome(outcome, model);
        Require(outcome.succeeded == countReads,
                "surface entry failed or succeeded otherwise than its count text reads");
        requireBoxesKept(before, after);
        requireRecordKept(before, after, "surface entry");
        requireVisibilityKept(before, after, "surface entry");
        if (!outcome.succeeded) {
            RequireSameTable(after.table, before.table, "a failed surface entry wrote the table");
            return;
        }
        requireEntryCells(before, after);
        RequireSameTable(after.table, modelTable, "surface entry differs from a run on a copy");
    }

    void layout(const WindowState& before) const {
        TMemoryCellGrid modelTable = before.table;
        TLayoutData modelRecord = before.layout;
        const Outcome model =
            OutcomeOf([&] { FillLayoutRecord(modelTable, before.boxes[Edit5], modelRecord); });
        TMemoryCellGrid reversed{TableColumns, TableRows};
        const Outcome reversal = reversalOf(before, reversed, false);

        Outcome outcome;
        const WindowState after = afterClick(
            before, [] { Form1->BitBtn1->click(); }, outcome);
        requireOutcome(outcome, model);
        requireReversalKeptOrDone(after, before, reversal, reversed, outcome, "the layout command");
        if (reversal.succeeded) {
            requireRecordOfReversal(before, after, reversed, outcome);
        }
        requireBoxesKept(before, after);
        if (!outcome.succeeded) {
            Require(after.layout == before.layout, "a failed layout command changed LayoutData");
            requireVisibilityKept(before, after, "a failed layout command");
            return;
        }
        Require(after.layoutShown, "the layout command did not show the layout window");
        Require(after.mainShown == before.mainShown, "the layout command hid the main window");
        Require(after.layout == modelRecord, "the record differs from a run on a copy");
    }

    // Whatever the layout command does after a completed reversal agrees with the record
    // worked out independently from the reversed table.
    static void requireRecordOfReversal(const WindowState& before, const WindowState& after,
                                        const TMemoryCellGrid& reversed, const Outcome& outcome) {
        const std::int32_t count = SurfaceCountFromText(before.boxes[Edit5]);
        const std::optional<TLayoutData> expected =
            RecordOfReversedTable(before.layout, reversed, count);
        if (!expected) {
            Require(!outcome.succeeded, "the layout command filled the record from a value that "
                                        "does not convert or fit");
            return;
        }
        Require(outcome.succeeded, "the layout command refused a table whose values all fit: \"" +
                                       outcome.message + "\"");
        Require(after.layout == *expected, "the record is not the reversed table's");
    }

    // Drawing limits radii to -250 ... 250 and stores the limited values; nothing else in
    // the record changes.
    static void requireOnlyRadiiLimited(const TLayoutData& before, const TLayoutData& after) {
        for (int k = 1; k <= MaxSurfaces; ++k) {
            const std::int32_t limited = std::clamp(before.radius[k], -RadiusLimit, RadiusLimit);
            Require(after.radius[k] == before.radius[k] || after.radius[k] == limited,
                    "drawing stored radius " + std::to_string(after.radius[k]) + " for " +
                        std::to_string(before.radius[k]));
        }
        TLayoutData rest = after;
        for (int k = 1; k <= MaxSurfaces; ++k) {
            rest.radius[k] = before.radius[k];
        }
        Require(rest == before, "drawing changed the record beyond its radii");
    }

    void imageClick(const WindowState& before, int x, int y) const {
        if (!before.layoutShown) {
            return; // nobody can click a hidden window
        }
        const QImage pictureBefore = Form2->Image1->Picture();
        const bool inside = Form2->Image1->rect().contains(x, y);
        TLayoutData modelRecord = before.layout;
        TRecordingCanvas calls;
        const Outcome model = inside ? OutcomeOf([&] { DrawLens(modelRecord, calls); }) : Outcome{};

        Outcome outcome;
        const WindowState after = afterClick(
            before, [x, y] { FormsWindows::ClickImage(x, y); }, outcome);
        requireOutcome(outcome, model);
        Require(outcome.succeeded, "drawing reported \"" + outcome.message + "\"");
        RequireSameTable(after.table, before.table, "drawing wrote the table");
        requireBoxesKept(before, after);
        requireVisibilityKept(before, after, "drawing");
        const QImage& picture = Form2->Image1->Picture();
        if (!inside) {
            Require(after.layout == before.layout, "a release outside the image drew");
            Require(picture == pictureBefore, "a release outside the image changed it");
            return;
        }
        requireOnlyRadiiLimited(before.layout, after.layout);
        Require(after.layout == modelRecord, "the record after drawing differs from a copy's");
        Require(SameRow(picture, AxisRow, UniformRow(picture, clMoneyGreen), 0),
                "the axis does not cross the whole image");
    }

    void wipe(const WindowState& before) const {
        if (!before.layoutShown) {
            return;
        }
        const QImage pictureBefore = Form2->Image1->Picture();

        Outcome outcome;
        const WindowState after = afterClick(
            before, [] { Form2->Button1->click(); }, outcome);
        Require(outcome.succeeded, "the wipe reported \"" + outcome.message + "\"");
        RequireSameTable(after.table, before.table, "the wipe wrote the table");
        requireBoxesKept(before, after);
        requireRecordKept(before, after, "the wipe");
        requireVisibilityKept(before, after, "the wipe");
        const QImage& picture = Form2->Image1->Picture();
        Require(picture.size() == pictureBefore.size(), "the wipe resized the image");
        // Both bitmaps are RGB32: every pixel is opaque.
        const QImage white = UniformRow(picture, clWhite);
        for (int row = 0; row < picture.height(); ++row) {
            const bool inBand = row >= BandTop && row <= BandBottom;
            if (!SameRow(picture, row, inBand ? white : pictureBefore, inBand ? 0 : row)) {
                Fail("the wipe " + std::string(inBand ? "left" : "changed") + " row " +
                     std::to_string(row));
            }
        }
    }

    void closeLayout(const WindowState& before) const {
        const QImage pictureBefore = Form2->Image1->Picture();
        Outcome outcome;
        const WindowState after = afterClick(
            before, [] { Form2->close(); }, outcome);
        Require(outcome.succeeded,
                "closing the layout window reported \"" + outcome.message + "\"");
        Require(!after.layoutShown, "closing left the layout window shown");
        Require(after.mainShown == before.mainShown,
                "closing the layout window closed the main one");
        Require(Form2->Image1->Picture() == pictureBefore, "closing changed the drawing");
        RequireSameTable(after.table, before.table, "closing the layout window wrote the table");
        requireBoxesKept(before, after);
        requireRecordKept(before, after, "closing the layout window");
    }

    FormsWindows& windows_;
};

} // namespace

void RunCheckedCommand(FormsWindows& windows, const Click& click) {
    CheckedCommand(windows).run(click);
}

} // namespace forms_fuzz
