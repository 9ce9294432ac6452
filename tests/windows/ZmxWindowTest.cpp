#include "MainWindowFixture.h"

#include "lensfiles/LensFiles.h"
#include "platform/EventGuard.h"
#include "platform/StringGrid.h"
#include "tests/support/FileContents.h"
#include "tests/support/PrescriptionTable.h"
#include "windows/LensDocument.h"
#include "windows/MainWindowParts.h"
#include "windows/PrescriptionFileActions.h"
#include "windows/ZmxImportDialogs.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::filesystem::path Lenses = PARAXIAL_ZMX_LENSES;

// The window with its questions answered in the user's place and the notes it shows kept.
class ZmxWindowTest : public MainWindowTest {
  protected:
    ZmxWindowTest() {
        SetUnknownGlassQuestion(
            [this](QWidget*, const std::vector<lensfiles::UnknownGlass>& glasses) {
                asked_ = glasses;
                return answer_;
            });
        SetImportNotesShower(
            [this](QWidget*, const QString& file, const lensfiles::ImportNotes& notes) {
                notes_.push_back(notes);
                notedFile_ = file;
                // Shown once the lens is in the table.
                countWhenNoted_ = TextOf(*form().Edit5);
            });
    }
    ~ZmxWindowTest() override {
        SetUnknownGlassQuestion(nullptr);
        SetImportNotesShower(nullptr);
    }

    static TPrescriptionFiles& files() { return parts().Files(); }
    [[nodiscard]] QString pathOf(const char* name) const { return folder_.filePath(name); }
    static QString fixture(const char* name) { return QFile::decodeName((Lenses / name).c_str()); }

    // Every cell and the count box, to see that nothing changed.
    static std::vector<std::string> windowTexts() {
        std::vector<std::string> texts{TextOf(*form().Edit5)};
        for (int col = 0; col < 4; ++col) {
            for (int row = 1; row <= 20; ++row) {
                texts.push_back(table().GetCells(col, row));
            }
        }
        return texts;
    }

    std::optional<std::vector<lensfiles::GivenGlass>> answer_;
    std::vector<lensfiles::UnknownGlass> asked_;
    std::vector<lensfiles::ImportNotes> notes_;
    QString notedFile_;
    std::string countWhenNoted_;
    QTemporaryDir folder_;
};

TEST_F(ZmxWindowTest, AnUnknownGlassIsAskedForAndTheNotesFollowTheLens) {
    answer_ = std::vector<lensfiles::GivenGlass>{{"BK7", "1.5168", "64.17"}};
    RunGuarded([this] { files().OpenFile(fixture("placeholder.zmx")); });
    EXPECT_TRUE(reported().empty());
    ASSERT_EQ(asked_.size(), 1U);
    EXPECT_EQ(asked_[0].surface, 1);
    EXPECT_EQ(asked_[0].glass.line, 33);
    EXPECT_EQ(asked_[0].glass.name, "BK7");
    EXPECT_EQ(asked_[0].glass.storedNd, "1.5");
    EXPECT_EQ(asked_[0].glass.storedVd, "4.0E+1");

    EXPECT_EQ(RowsOf(table(), 3),
              (std::vector<SurfaceRow>{
                  {"61.07", "6.5", "1.5168"}, {"-43.2871", "2.25", "1.673"}, {"-189.75", "", ""}}));
    const ImagingSettingTexts& settings = parts().Document().ImagingSettings();
    EXPECT_EQ(settings.abbeNumbers, (std::vector<std::string>{"64.17", "32.2", ""}));
    EXPECT_EQ(settings.entrancePupilDiameter, "20");
    ASSERT_EQ(notes_.size(), 1U);
    EXPECT_EQ(countWhenNoted_, "3");
    EXPECT_EQ(notedFile_, fixture("placeholder.zmx"));
    EXPECT_EQ(notes_[0].glasses[0].source, lensfiles::GlassSource::Given);
    EXPECT_EQ(notes_[0].glasses[1].source, lensfiles::GlassSource::Code);
    EXPECT_EQ(files().CurrentFile(), fixture("placeholder.zmx"));

    // Accepted as prefilled, the numbers are the file's.
    answer_ = std::vector<lensfiles::GivenGlass>{{"BK7", "1.5", "40"}};
    notes_.clear();
    RunGuarded([this] { files().OpenFile(fixture("placeholder.zmx")); });
    ASSERT_EQ(notes_.size(), 1U);
    EXPECT_EQ(notes_[0].glasses[0].source, lensfiles::GlassSource::File);
    EXPECT_EQ(table().GetCells(3, 1), "1.5");
}

TEST_F(ZmxWindowTest, ACancelOrARefusalLeavesTheWindowAsItWas) {
    enterSinglet();
    const std::vector<std::string> before = windowTexts();
    answer_ = std::nullopt;
    RunGuarded([this] { files().OpenFile(fixture("placeholder.zmx")); });
    EXPECT_EQ(asked_.size(), 1U);
    EXPECT_TRUE(reported().empty());
    EXPECT_EQ(windowTexts(), before);

    writeFile(QFile::encodeName(pathOf("tilted.zmx")).toStdString(),
              "SURF 0\nSURF 1\n  TYPE COORDBRK\nSURF 2\n");
    RunGuarded([this] { files().OpenFile(pathOf("tilted.zmx")); });
    EXPECT_EQ(reported(), (std::vector<std::string>{
                              "tilted.zmx: 第 3 行: 座標斷點 (傾斜或偏心) 無法表示 / line 3: a "
                              "coordinate break (a tilt or decentre) cannot be held"}));
    EXPECT_EQ(windowTexts(), before);
    EXPECT_TRUE(notes_.empty());
}

// Saved under a .zmx name the lens is written as .zmx, and a dropped .zmx file opens.
TEST_F(ZmxWindowTest, SavingAsZmxWritesTheFormatAndADroppedZmxFileOpens) {
    enterSinglet();
    ASSERT_TRUE(files().SaveFile(pathOf("singlet.zmx")));
    const std::filesystem::path saved = QFile::encodeName(pathOf("singlet.zmx")).toStdString();
    EXPECT_TRUE(readFile(saved).starts_with("VERS "));
    const lensfiles::ImportedLens lens = lensfiles::LoadAnyLensFile(saved, "singlet.zmx", {});
    EXPECT_EQ(lens.lens.surfaces,
              (std::vector<lensfiles::SurfaceTexts>{{"60", "6", "1.516330"}, {"-120", "", ""}}));
    EXPECT_FALSE(files().HasUnsavedChanges());

    // Nothing changed since the save: the drop opens the file without asking.
    QMimeData zmx;
    zmx.setUrls({QUrl::fromLocalFile(pathOf("singlet.zmx"))});
    QDragEnterEvent enter({10, 10}, Qt::CopyAction, &zmx, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop({10, 10}, Qt::CopyAction, &zmx, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(TextOf(*form().Edit5), "2");
    EXPECT_EQ(table().GetCells(3, 1), "1.516330");
    EXPECT_EQ(notes_.size(), 1U);
    EXPECT_TRUE(reported().empty());
}

} // namespace
