// Attacks the two real windows with scripts of user actions: arbitrary texts in the
// input boxes and the drop-down lists, then any sequence of the buttons of both windows
// and clicks on the layout image, each click going through the real widget and so
// through the guard that reports exceptions. After every command the state of both
// windows is compared with the state before it, with the same command run on a copy of
// the table and the record, and for the reversal and the record with an independent
// step-by-step working of each:
//   - nothing is read or written outside the 4 x 21 table or the record, and the header
//     row and the item lists never change;
//   - a failing reverse trace or layout command leaves every cell as it was, and a failing
//     layout command LayoutData and the layout window's visibility too;
//   - the result boxes change only when their command succeeded, and then hold texts that
//     re-read to single-precision values;
//   - every failure is reported once, with a message of the exception family and the
//     name of its command, and no exception ever leaves the guard.
#include "forms_checks.h"
#include "forms_script.h"

#include "app/Startup.h"
#include "app/Unit1.h"
#include "entry/SurfaceEntry.h"
#include "layout/LayoutCommand.h"
#include "layout/LayoutData.h"
#include "layout/Renderer.h"
#include "layout/Unit2.h"
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/Exceptions.h"
#include "platform/MemoryCellGrid.h"
#include "platform/RecordingCanvas.h"
#include "platform/TextConvert.h"
#include "prescription/SurfaceCount.h"
#include "prescription/SurfaceLabels.h"
#include "trace/Reversal.h"
#include "trace/TraceCommands.h"

#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace forms_fuzz;

constexpr int SurfaceItems = 20;
constexpr int MediumItems = 277;
constexpr int RadiusLimit = 250;
constexpr int AxisRow = 200;
constexpr int BandTop = 40;
constexpr int BandBottom = 351;

// ---- the windows' state ---------------------------------------------------------------

std::string textOf(const QLineEdit* box) {
    return box->text().toStdString();
}
std::string textOf(const QComboBox* box) {
    return box->currentText().toStdString();
}

// Result boxes Edit1 ... Edit4 and input boxes Edit5 ... Edit7, in that order.
std::array<QLineEdit*, 7> boxesOf(TForm1& form) {
    return {form.Edit1, form.Edit2, form.Edit3, form.Edit4, form.Edit5, form.Edit6, form.Edit7};
}
enum BoxIndex { Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7 };

struct WindowState {
    TMemoryCellGrid table{TableColumns, TableRows};
    std::array<std::string, 7> boxes;
    std::string surfaceText; // ComboBox1
    std::string mediumText;  // ComboBox2
    TLayoutData layout;
    bool mainShown = false;
    bool layoutShown = false;
    std::size_t reports = 0;
};

// ---- the harness: both windows, made once ---------------------------------------------

class FormsHarness {
  public:
    FormsHarness() {
        application_.SetExceptionReporter([this](const Exception& exception) {
            reported_.push_back(exception.Message());
            lastCommand_ = exception.Command();
        });
        CreateProgramForms(application_);
        TStringGrid& table = *Form1->sg1;
        for (int col = 0; col < TableColumns; ++col) {
            header_[col] = table.GetCells(col, HeaderRow);
        }
        Form1->Show();
        QCoreApplication::processEvents();
    }

    // Every input starts from the windows as the program starts, so runs are independent.
    void Reset() {
        TForm1& form = *Form1;
        for (QLineEdit* box : boxesOf(form)) {
            box->setText(QString());
        }
        for (QComboBox* box :
             {static_cast<QComboBox*>(form.ComboBox1), static_cast<QComboBox*>(form.ComboBox2)}) {
            box->setCurrentIndex(-1);
            box->setEditText(QString());
        }
        for (int col = 0; col < TableColumns; ++col) {
            form.sg1->SetCells(col, HeaderRow, header_[col]);
            for (int row = FirstSurfaceRow; row < TableRows; ++row) {
                form.sg1->SetCells(col, row, "");
            }
        }
        LayoutData = {};
        Form2->hide();
        // Only a shown layout window can be drawn on.
        if (layoutWindowShown_) {
            const QImage& picture = Form2->Image1->Picture();
            Form2->Image1->Canvas().SetPixelBlock(0, 0, picture.width() - 1, picture.height() - 1,
                                                  clWhite);
            layoutWindowShown_ = false;
        }
        if (!form.isVisible()) {
            form.Show();
        }
        reported_.clear();
    }

    void Run(const std::vector<Action>& script) {
        for (const Action& action : script) {
            ActionLog().push_back(Describe(action));
            const std::size_t reportsBefore = reported_.size();
            if (const auto* put = std::get_if<PutText>(&action)) {
                putText(*put);
            } else if (const auto* pick = std::get_if<PickItem>(&action)) {
                pickItem(*pick);
            } else {
                runCommand(std::get<Click>(action));
            }
            if (reported_.size() > reportsBefore) {
                ActionLog().back() += "  -> reported \"" + reported_.back() + "\"";
            }
            if (traceActions_) {
                std::fprintf(stderr, "%s\n", ActionLog().back().c_str());
            }
        }
        // Paint what the commands changed, as the message loop would between clicks.
        QCoreApplication::processEvents();
    }

  private:
    // ---- actions ----

    QLineEdit* lineEditOf(InputBox box) const {
        switch (box) {
        case InputBox::Edit5:
            return Form1->Edit5;
        case InputBox::Edit6:
            return Form1->Edit6;
        case InputBox::Edit7:
            return Form1->Edit7;
        case InputBox::ComboBox1:
            return Form1->ComboBox1->lineEdit();
        case InputBox::ComboBox2:
            return Form1->ComboBox2->lineEdit();
        }
        return nullptr;
    }

    void putText(const PutText& put) {
        const QString text = QString::fromStdString(put.text);
        QLineEdit* line = lineEditOf(put.box);
        if (put.entry == Entry::Typed) {
            line->clear();
            line->insert(text);
        } else if (put.box == InputBox::ComboBox1) {
            Form1->ComboBox1->setEditText(text);
        } else if (put.box == InputBox::ComboBox2) {
            Form1->ComboBox2->setEditText(text);
        } else {
            line->setText(text);
        }
    }

    static void pickItem(const PickItem& pick) {
        QComboBox* box = pick.box == InputBox::ComboBox1
                             ? static_cast<QComboBox*>(Form1->ComboBox1)
                             : static_cast<QComboBox*>(Form1->ComboBox2);
        box->setCurrentIndex(std::min(pick.index, box->count() - 1));
    }

    [[nodiscard]] WindowState capture() const {
        TForm1& form = *Form1;
        Require(form.sg1->ColCount() == TableColumns && form.sg1->RowCount() == TableRows,
                "the table is no longer 4 x 21");
        WindowState state;
        for (int col = 0; col < TableColumns; ++col) {
            for (int row = 0; row < TableRows; ++row) {
                state.table.SetCells(col, row, form.sg1->GetCells(col, row));
            }
        }
        const auto boxes = boxesOf(form);
        for (std::size_t k = 0; k < boxes.size(); ++k) {
            state.boxes[k] = textOf(boxes[k]);
        }
        state.surfaceText = textOf(form.ComboBox1);
        state.mediumText = textOf(form.ComboBox2);
        state.layout = LayoutData;
        state.mainShown = form.isVisible();
        state.layoutShown = Form2->isVisible();
        state.reports = reported_.size();
        return state;
    }

    // Clicks through the widget, so the handler runs inside the guard as a user's click.
    static void click(const std::function<void()>& press) {
        try {
            press();
        } catch (...) {
            Fail("an exception escaped the guard");
        }
    }

    static void clickImage(int x, int y) {
        TImage& image = *Form2->Image1;
        const QPoint pressedAt(std::clamp(x, 0, image.width() - 1),
                               std::clamp(y, 0, image.height() - 1));
        const QPoint releasedAt(x, y);
        QMouseEvent press(QEvent::MouseButtonPress, pressedAt, image.mapToGlobal(pressedAt),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, releasedAt, image.mapToGlobal(releasedAt),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&image, &press);
        QApplication::sendEvent(&image, &release);
    }

    void runCommand(const Click& action) {
        const WindowState before = capture();
        layoutWindowShown_ = layoutWindowShown_ || before.layoutShown;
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

    // ---- checks common to every command ----

    // What the click reported: nothing, or exactly one message of the exception family.
    [[nodiscard]] Outcome reportedSince(const WindowState& before) const {
        const std::size_t added = reported_.size() - before.reports;
        Require(added <= 1, "one click reported " + std::to_string(added) + " exceptions");
        if (added == 0) {
            return {};
        }
        const std::string& message = reported_.back();
        Require(!lastCommand_.empty(), "the report of \"" + message + "\" names no command");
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
            Require(after.table.GetCells(col, HeaderRow) == header_[col],
                    "the header row changed: " + CellName(col, HeaderRow) + " is \"" +
                        after.table.GetCells(col, HeaderRow) + "\"");
        }
        Require(Form1->ComboBox1->count() == SurfaceItems, "the surface list changed");
        Require(Form1->ComboBox2->count() == MediumItems, "the medium list changed");
    }

    // The boxes a command does not write hold what they held.
    static void requireBoxesKept(const WindowState& before, const WindowState& after,
                                 std::initializer_list<int> written = {}) {
        static constexpr std::array<const char*, 7> names = {"Edit1", "Edit2", "Edit3", "Edit4",
                                                             "Edit5", "Edit6", "Edit7"};
        for (int k = 0; k < 7; ++k) {
            if (std::find(written.begin(), written.end(), k) != written.end()) {
                continue;
            }
            Require(after.boxes[k] == before.boxes[k],
                    std::string(names[k]) + " changed to \"" + after.boxes[k] + "\"");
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
        click(press);
        WindowState after = capture();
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
        requireRecordKept(before, after, "the forward trace");
        requireVisibilityKept(before, after, "the forward trace");
        if (!outcome.succeeded) {
            requireBoxesKept(before, after);
            return;
        }
        requireBoxesKept(before, after, {Edit1, Edit3});
        RequireResultText(after.boxes[Edit1], "Edit1");
        RequireResultText(after.boxes[Edit3], "Edit3");
        Require(after.boxes[Edit1] == expected.focalDistance &&
                    after.boxes[Edit3] == expected.principalPlane,
                "the forward trace shows other results than the trace of the table");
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
        requireRecordKept(before, after, "the reverse trace");
        requireVisibilityKept(before, after, "the reverse trace");
        if (!outcome.succeeded) {
            requireBoxesKept(before, after);
            return;
        }
        requireBoxesKept(before, after, {Edit2, Edit4});
        RequireResultText(after.boxes[Edit2], "Edit2");
        RequireResultText(after.boxes[Edit4], "Edit4");
        Require(after.boxes[Edit2] == expected.focalDistance &&
                    after.boxes[Edit4] == expected.principalPlane,
                "the reverse trace shows other results than the trace of the reversed table");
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
        click([] { Form1->Button4->click(); });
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
            before, [x, y] { clickImage(x, y); }, outcome);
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

    std::vector<std::string> reported_;
    std::string lastCommand_; // of the last report
    // PARAXIAL_FORMS_TRACE set: every action is printed as it runs.
    const bool traceActions_ = qEnvironmentVariableIsSet("PARAXIAL_FORMS_TRACE");
    // Whether a command found the layout window shown, and so could draw, since the
    // bitmap was last made white.
    bool layoutWindowShown_ = true;
    TApplication application_;
    std::array<std::string, TableColumns> header_;
};

// Qt's own warnings, each shown once: a repeated one would flood the log.
void showQtMessageOnce(QtMsgType type, const QMessageLogContext& /*context*/,
                       const QString& message) {
    static std::set<QString> shown;
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "Qt fatal: %s\n", qPrintable(message));
        std::abort();
    }
    if (shown.insert(message).second) {
        std::fprintf(stderr, "Qt: %s\n", qPrintable(message));
    }
}

// Qt keeps the argument count and vector for the application's whole life.
int qtArgc = 1;
char qtProgramName[] = "forms_fuzzer";
char* qtArgv[] = {qtProgramName, nullptr};

// Qt's application object and both windows, never destroyed: libFuzzer leaves through
// exit(), when Qt's own globals, which their destructors need, are already gone.
struct Program {
    QApplication qt{qtArgc, qtArgv};
    FormsHarness forms;
};

template <class T> class NeverDestroyed {
  public:
    NeverDestroyed() { std::construct_at(&value_); }
    NeverDestroyed(const NeverDestroyed&) = delete;
    NeverDestroyed& operator=(const NeverDestroyed&) = delete;
    ~NeverDestroyed() {} // NOLINT: leaving value_ alive is the point
    T& get() { return value_; }

  private:
    union {
        T value_;
    };
};

FormsHarness& harness() {
    static NeverDestroyed<Program> program;
    return program.get().forms;
}

} // namespace

// Fontconfig keeps what it allocates while Qt loads the fonts until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        std::string pattern = "/tmp/paraxial-fuzz-runtime-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr) {
            qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(pattern));
        }
    }
    qInstallMessageHandler(showQtMessageOnce);
    harness();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FormsHarness& forms = harness();
    ActionLog().clear();
    forms.Reset();
    forms.Run(DecodeScript(data, size));
    return 0;
}
