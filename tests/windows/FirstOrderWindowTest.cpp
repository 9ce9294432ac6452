#include "MainWindowFixture.h"

#include "firstorder/DrawingExport.h"
#include "firstorder/FirstOrderForm.h"
#include "firstorder/ImagingPanel.h"
#include "firstorder/LensPainter.h"
#include "firstorder/LensScene.h"
#include "firstorder/LensView.h"
#include "firstorder/PanelParts.h"
#include "firstorder/RayTab.h"
#include "firstorder/SeidelChartView.h"
#include "firstorder/SeidelReport.h"
#include "firstorder/SeidelTab.h"
#include "optics/Analysis.h"
#include "optics/LensReading.h"
#include "prescription/PrescriptionTable.h"
#include "tests/support/ExpectThrow.h"
#include "tests/support/FileContents.h"
#include "tests/support/FileSizeLimit.h"
#include "windows/PrescriptionFileActions.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineF>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <algorithm>

namespace {

class FirstOrderWindowTest : public MainWindowTest {
  protected:
    // Opens the window with Ctrl+I typed into the main window.
    static TFirstOrderForm& openByShortcut() {
        form().Show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form()));
        QTest::keyClick(form().Edit5, Qt::Key_I, Qt::ControlModifier);
        auto* window = firstOrderWindow();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(window != nullptr && window->isVisible());
        return *window;
    }

    static TFirstOrderForm* firstOrderWindow() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<TFirstOrderForm*>(widget)) {
                return window;
            }
        }
        return nullptr;
    }

    // The singlet with an entrance pupil of 10 and a field angle of 5 degrees; gives the
    // settings.
    static ImagingSettingTexts enterSingletWithAField() {
        enterSinglet();
        ImagingSettingTexts settings;
        settings.entrancePupilDiameter = "10";
        settings.fieldAngle = "5";
        parts().Document().SetImagingSettings(settings);
        return settings;
    }

    // Turns every tab that holds `part` to it.
    static void bringForward(QWidget* part) {
        for (QWidget* child = part; child->parentWidget() != nullptr;
             child = child->parentWidget()) {
            if (auto* pages = qobject_cast<QStackedWidget*>(child->parentWidget())) {
                pages->setCurrentWidget(child);
            }
        }
        QApplication::processEvents();
    }

    static std::string cell(const QTableWidget* table, int row, int col) {
        const QTableWidgetItem* item = table->item(row, col);
        return item == nullptr ? "(none)" : item->text().toStdString();
    }

    static std::vector<std::string> tableTexts() {
        std::vector<std::string> texts;
        for (int row = 0; row < TableRows; ++row) {
            for (int col = 0; col < TableColumns; ++col) {
                texts.push_back(table().GetCells(col, row));
            }
        }
        for (const QLineEdit* box : {form().Edit1, form().Edit2, form().Edit3, form().Edit4,
                                     form().Edit5, form().Edit6, form().Edit7}) {
            texts.push_back(TextOf(*box));
        }
        return texts;
    }
};

} // namespace

TEST_F(FirstOrderWindowTest, FollowsTheTableAfterEveryCommandAndChangesNothing) {
    enterSinglet();
    form().Button1->click();
    const std::vector<std::string> before = tableTexts();
    TFirstOrderForm& window = openByShortcut();
    EXPECT_EQ(tableTexts(), before);
    EXPECT_EQ(cell(window.Quantities, 0, 1), "78.3592464527003");
    EXPECT_EQ(cell(window.ShownResults, 0, 1), "75.6910171508789");
    EXPECT_EQ(cell(window.ShownResults, 0, 3), "7");
    EXPECT_EQ(cell(window.ShownResults, 2, 1), ""); // no reverse trace yet
    EXPECT_EQ(window.Surfaces->rowCount(), 2);
    ASSERT_TRUE(window.Drawing->Scene());

    // The reverse trace leaves the table reversed: the window shows it so, and compares
    // the front results with the lens that command traced.
    EXPECT_TRUE(window.Messages->text().startsWith("表格為輸入或開啟時的方向 / "));
    form().Button2->click();
    EXPECT_TRUE(window.Messages->text().startsWith(
        "表格已前後翻轉（自上次輸入、開啟或清除以來翻轉 1 次）"));
    EXPECT_EQ(cell(window.Surfaces, 0, 1), "120");
    EXPECT_EQ(cell(window.ShownResults, 2, 1), "-77.0251312255859");
    EXPECT_EQ(cell(window.ShownResults, 2, 3), "7");
    EXPECT_EQ(cell(window.ShownResults, 0, 3), "7");

    form().BitBtn1->click(); // turns the table back
    EXPECT_EQ(cell(window.Surfaces, 0, 1), "60");
    EXPECT_TRUE(window.Messages->text().startsWith("表格為輸入或開啟時的方向（已翻轉 2 次"));

    enterSurface("第二面", "0", "", "");
    EXPECT_TRUE(window.Messages->text().startsWith(
        "表格為輸入或開啟時的方向 / the table holds the lens as entered or opened\n"
        "錯誤 / error: 第 2 面, r 欄 / surface 2, column r: 曲率為 0"));
    EXPECT_FALSE(window.Drawing->Scene());
    EXPECT_EQ(window.Surfaces->rowCount(), 0);

    form().Button3->click();
    EXPECT_NE(window.Messages->text().indexOf("面數 '' 不是數字"), -1);
    EXPECT_EQ(cell(window.ShownResults, 0, 1), "");
    EXPECT_TRUE(reported().empty());
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;
    int restyles = 0; // each lays a label's text out anew

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        restyles += event->type() == QEvent::StyleChange ? 1 : 0;
        return QObject::eventFilter(watched, event);
    }
};

// After a command the window changes, and so repaints, only what the command changed: a
// forward trace that writes the same results touches nothing, the reverse trace turns
// the lens and so redraws it and its table. Cells and column widths that stay are kept.
TEST_F(FirstOrderWindowTest, RepaintsOnlyWhatACommandChanged) {
    enterSinglet();
    form().Button1->click();
    TFirstOrderForm& window = openByShortcut();
    bringForward(window.Surfaces);
    PaintCounter drawing(*window.Drawing);
    PaintCounter surfaces(*window.Surfaces->viewport());
    PaintCounter quantities(*window.Quantities->viewport());
    const QTableWidgetItem* radius = window.Surfaces->item(0, 1);
    window.Surfaces->setColumnWidth(0, 77);
    // The narrower column's repaint, which the viewport gets in a round of its own.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    surfaces.paints = 0;

    form().Button1->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(drawing.paints, 0);
    EXPECT_EQ(surfaces.paints, 0);
    EXPECT_EQ(quantities.paints, 0);
    EXPECT_EQ(window.Surfaces->item(0, 1), radius);
    EXPECT_EQ(window.Surfaces->columnWidth(0), 77);

    form().Button2->click();
    QCoreApplication::processEvents();
    EXPECT_GT(drawing.paints, 0);
    EXPECT_GT(surfaces.paints, 0);
    EXPECT_EQ(cell(window.Surfaces, 0, 1), "120");
    EXPECT_NE(window.Surfaces->columnWidth(0), 77) << "a changed table is sized again";
}

// A messages label is restyled only when it turns red or back: a restyle lays its whole
// text out again, after every command.
TEST_F(FirstOrderWindowTest, MessagesAreRestyledOnlyWhenTheirColourChanges) {
    QLabel label;
    label.setWordWrap(true);
    label.show();
    ShowMessages(label, "錯誤 / error: one", true);
    PaintCounter counter(label);
    ShowMessages(label, "錯誤 / error: two", true);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.restyles, 0);
    EXPECT_EQ(label.text(), "錯誤 / error: two");
    ShowMessages(label, "fine", false);
    QCoreApplication::processEvents();
    EXPECT_GT(counter.restyles, 0);
    EXPECT_EQ(label.styleSheet(), "");
}

// The drawing keeps the pictures of the last scenes it showed: what it shows, painted anew
// or kept, is pixel for pixel the scene painted straight onto the widget's own surface.
TEST_F(FirstOrderWindowTest, TheDrawingShowsThePaintedSceneWhetherPaintedAnewOrKept) {
    enterSinglet();
    form().Button1->click();
    TFirstOrderForm& window = openByShortcut();
    TLensView& view = *window.Drawing;
    const auto shown = [&view] { return view.grab().toImage(); };
    const auto paintedDirectly = [&view](const QImage& like) {
        QImage image(like.size(), like.format());
        image.setDevicePixelRatio(like.devicePixelRatio());
        QPainter painter(&image);
        painter.setFont(view.font());
        PaintLensScene(painter, *view.Scene(), QRectF(view.rect()));
        return image;
    };

    const QImage singlet = shown();
    EXPECT_EQ(singlet, paintedDirectly(singlet)) << "painted anew";
    form().Button2->click(); // the reverse trace turns the lens round
    QCoreApplication::processEvents();
    const QImage turned = shown();
    EXPECT_NE(turned, singlet);
    EXPECT_EQ(turned, paintedDirectly(turned));
    form().Button2->click(); // and back: the picture kept
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(), singlet) << "kept";
    form().Button2->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(), turned) << "kept";

    view.resize(view.width() + 40, view.height() + 10);
    const QImage resized = shown();
    EXPECT_EQ(resized.size(), singlet.size() + QSize(40, 10));
    EXPECT_EQ(resized, paintedDirectly(resized)) << "painted anew at the new size";
}

TEST_F(FirstOrderWindowTest, FollowsALensFileOpenedIntoTheTable) {
    enterSinglet();
    form().Button1->click();
    TFirstOrderForm& window = openByShortcut();
    const QTemporaryDir dir;
    const QString path = dir.filePath("doublet.csv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("surface,r,d,nd\n1,50,8,1.516330\n2,-40,3,1.670029\n3,-150,,\n");
    file.close();

    parts().Files().OpenFile(path);
    EXPECT_EQ(window.Surfaces->rowCount(), 3);
    EXPECT_EQ(cell(window.Surfaces, 2, 1), "-150");
    EXPECT_EQ(cell(window.ShownResults, 0, 1), ""); // the file empties the result boxes
}

TEST_F(FirstOrderWindowTest, AfocalRodSaysSoWithoutAMessageBox) {
    setText(form().Edit5, "2");
    TFirstOrderForm& window = openByShortcut();
    table().SetCells(RadiusColumn, 1, "10");
    table().SetCells(DistanceColumn, 1, "60");
    table().SetCells(IndexColumn, 1, "1.5");
    table().SetCells(RadiusColumn, 2, "-10");
    form().Button1->click(); // the forward trace fails on the zero power
    EXPECT_EQ(reported().size(), 1U);
    EXPECT_NE(window.Messages->text().indexOf("無焦系統 (afocal): no focal points"), -1);
    ASSERT_TRUE(window.Drawing->Scene());
    EXPECT_TRUE(window.Drawing->Scene()->marks.empty());
}

TEST_F(FirstOrderWindowTest, OpensFromTheLayoutWindowsContextMenu) {
    enterSinglet();
    ASSERT_EQ(Form2->contextMenuPolicy(), Qt::ActionsContextMenu);
    const QList<QAction*> actions = Form2->actions();
    const auto found =
        std::ranges::find(actions, QString("第一階資料 (First-order data)"), &QAction::text);
    ASSERT_NE(found, actions.end());
    (*found)->trigger();
    ASSERT_NE(firstOrderWindow(), nullptr);
    EXPECT_TRUE(firstOrderWindow()->isVisible());
    EXPECT_EQ(cell(firstOrderWindow()->Quantities, 0, 1), "78.3592464527003");
}

TEST_F(FirstOrderWindowTest, ClosingTheMainWindowEndsTheProgramWithTheWindowOpen) {
    runMessageLoop([] {
        Form2->actions().front()->trigger();
        EXPECT_TRUE(firstOrderWindow() != nullptr && firstOrderWindow()->isVisible());
        form().Close();
    });
}

TEST_F(FirstOrderWindowTest, ExportsPngAndSvgAndCopiesTheData) {
    enterSinglet();
    TFirstOrderForm& window = openByShortcut();
    const QTemporaryDir dir;
    const std::string png = dir.filePath("lens.png").toStdString();
    const std::string svg = dir.filePath("lens.svg").toStdString();
    // At the size asked for, or 1600 x 900, the title across the top: the lens file's
    // name once it has one.
    window.ExportPng(png, QSize(1200, 700));
    window.ExportSvg(svg);
    const QImage image(QString::fromStdString(png));
    EXPECT_EQ(image.size(), QSize(1200, 700));
    const auto inked = [](const QImage& picture, const QRectF& band) {
        int dark = 0;
        for (int y = static_cast<int>(band.top()); y < static_cast<int>(band.bottom()); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                dark += qGray(picture.pixel(x, y)) < 128 ? 1 : 0;
            }
        }
        return dark;
    };
    EXPECT_GT(inked(image, QRectF(0, 0, 1200, AreaUnderTitle(QSize(1200, 700)).top())), 50)
        << "a title";
    const std::string content = readFile(svg);
    // 1600 x 900 pixels of 1/96 inch, a browser's, as millimetres.
    EXPECT_NE(content.find("<svg width=\"423.333mm\" height=\"238.125mm\""), std::string::npos);
    EXPECT_NE(content.find("<title>untitled — 透鏡圖 / lens drawing</title>"), std::string::npos);
    const QTemporaryDir lensDir;
    parts().Files().SaveFile(lensDir.filePath("singlet.csv"));
    window.ExportPng(png);
    EXPECT_EQ(QImage(QString::fromStdString(png)).size(), QSize(1600, 900));
    window.ExportSvg(svg);
    EXPECT_NE(readFile(svg).find("<title>singlet.csv — 透鏡圖 / lens drawing</title>"),
              std::string::npos);

    {
        SCOPED_TRACE("a folder that does not exist");
        if (const auto exception = caughtException<Exception>(
                [&] { window.ExportPng(dir.filePath("missing/lens.png").toStdString()); })) {
            EXPECT_EQ(exception->Message(), "lens.png: 無法在這個資料夾建立檔案 / cannot create a "
                                            "file in this folder: No such file or directory");
        }
    }

    {
        SCOPED_TRACE("a disk too small, and a FIFO");
        const std::string before = readFile(png);
        {
            const FileSizeLimit limit(before.size() / 2);
            expectThrowWithMessage<Exception>([&] { window.ExportPng(png); },
                                              "lens.png: 無法寫入 / cannot write: File too large");
        }
        EXPECT_EQ(readFile(png), before);
        const std::string fifo = dir.filePath("pipe.svg").toStdString();
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
        expectThrowWithMessage<Exception>(
            [&] { window.ExportSvg(fifo); },
            "pipe.svg: 不是一般檔案, 不能取代 / not a regular file, not replaced");
        EXPECT_EQ(
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList({"lens.png", "lens.svg", "pipe.svg"}));
    }

    window.Button3->click();
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.contains("有效焦距 f′ / effective focal length f′\t78.3592464527003\n"));
}

// Each export button asks for the file and the picture's size with the save dialog,
// 1600 x 900 proposed, and writes the file chosen at the size chosen.
TEST_F(FirstOrderWindowTest, TheExportButtonsAskForTheFileAndSizeToWrite) {
    enterSinglet();
    TFirstOrderForm& window = openByShortcut();
    const QTemporaryDir dir;
    struct ExportCase {
        QAbstractButton* button;
        FileQuestion asked;
        const char* fileStart;
    };
    for (const ExportCase& c :
         {ExportCase{
              window.Button1, {"匯出 PNG (Export PNG)", "lens.png", "PNG (*.png)"}, "\x89PNG"},
          ExportCase{window.Button2, {"匯出 SVG (Export SVG)", "lens.svg", "SVG (*.svg)"}, "<?xml"},
          ExportCase{window.Aberrations->ExportPngButton,
                     {"匯出 PNG (Export PNG)", "aberrations.png", "PNG (*.png)"},
                     "\x89PNG"},
          ExportCase{window.Aberrations->ExportSvgButton,
                     {"匯出 SVG (Export SVG)", "aberrations.svg", "SVG (*.svg)"},
                     "<?xml"}}) {
        SCOPED_TRACE(c.asked.start.toStdString());
        const QString path = dir.filePath("chosen-" + c.asked.start);
        dialogs().AnswerPicture(path, QSize(640, 480));
        c.button->click();
        const std::vector<RaisedDialog> raised = dialogs().TakeRaised();
        ASSERT_EQ(raised.size(), 1U);
        EXPECT_EQ(raised[0].kind, RaisedDialog::Kind::SavePicture);
        EXPECT_EQ(raised[0].file.title, c.asked.title);
        EXPECT_EQ(raised[0].file.start, c.asked.start);
        EXPECT_EQ(raised[0].file.filter, c.asked.filter);
        EXPECT_EQ(raised[0].size, QSize(1600, 900));
        const std::string written = readFile(QFile::encodeName(path).toStdString());
        EXPECT_TRUE(written.starts_with(c.fileStart));
        if (c.asked.start.endsWith(".png")) {
            EXPECT_EQ(QImage(path).size(), QSize(640, 480));
        } else { // 640 x 480 pixels of 1/96 inch
            EXPECT_NE(written.find("width=\"169.333mm\" height=\"127mm\""), std::string::npos);
        }
        // Cancelled: nothing is written.
        dialogs().AnswerFile("");
        c.button->click();
        EXPECT_EQ(dialogs().TakeRaised().size(), 1U);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 4);
    EXPECT_TRUE(reported().empty());
}

// The aberration tab follows the table as the first-order data does: the sums surface by
// surface and summed, their chart, exported as the lens drawing is, and its data copied.
TEST_F(FirstOrderWindowTest, TheAberrationTabShowsTheSumsAndExportsItsChart) {
    enterSinglet();
    TFirstOrderForm& window = openByShortcut();
    TSeidelTab& tab = *window.Aberrations;
    ASSERT_EQ(tab.Sums->rowCount(), 3);
    EXPECT_EQ(cell(tab.Sums, 0, 0), "1");
    EXPECT_EQ(cell(tab.Sums, 2, 0), "Σ");
    EXPECT_EQ(cell(tab.Sums, 2, 1), "4.81286155906039E-6");
    EXPECT_EQ(cell(tab.Sums, 2, 6), "不適用 / n/a");
    ASSERT_TRUE(tab.Chart->Chart());
    EXPECT_EQ(tab.Chart->Chart()->bars.size(), 15U);
    window.Tabs->setCurrentIndex(1);
    window.resize(640, 480);
    QApplication::processEvents();
    for (QWidget* part : {static_cast<QWidget*>(tab.Sums), static_cast<QWidget*>(tab.Chart),
                          static_cast<QWidget*>(tab.Quantities)}) {
        bringForward(part);
        EXPECT_TRUE(part->isVisible());
        EXPECT_GT(part->height(), 20);
    }

    const QTemporaryDir dir;
    const std::string png = dir.filePath("chart.png").toStdString();
    const std::string svg = dir.filePath("chart.svg").toStdString();
    tab.ExportPng(png, QSize(900, 500));
    tab.ExportSvg(svg);
    EXPECT_EQ(QImage(QString::fromStdString(png)).size(), QSize(900, 500));
    EXPECT_NE(readFile(svg).find("<title>untitled — Seidel 和 / Seidel sums</title>"),
              std::string::npos);
    tab.CopyButton->click();
    EXPECT_TRUE(QApplication::clipboard()->text().contains("Σ\t4.81286155906039E-6\t0\t0\t0\t0\t"));

    // The imaging settings set the aperture and field, and a vd column the Abbe numbers:
    // the tab follows them as the imaging panel does.
    ImagingSettingTexts settings;
    settings.entrancePupilDiameter = "10";
    settings.fieldAngle = "5";
    settings.abbeNumbers = {"64.14"};
    parts().Document().SetImagingSettings(settings);
    ASSERT_EQ(tab.Sums->rowCount(), 3);
    EXPECT_NE(cell(tab.Sums, 2, 5), "0"); // S5
    EXPECT_NE(cell(tab.Sums, 2, 6), "不適用 / n/a");
    // Settings typed into the imaging panel keep the Abbe numbers, which it does not show.
    window.Imaging->Stop->setText("2");
    EXPECT_EQ(parts().Document().ImagingSettings().stopSurface, "2");
    EXPECT_EQ(parts().Document().ImagingSettings().abbeNumbers, std::vector<std::string>{"64.14"});

    // A table that cannot be traced: the reason, and nothing to export.
    table().SetCells(RadiusColumn, 2, "abc");
    form().Button1->click();
    EXPECT_EQ(tab.Sums->rowCount(), 0);
    EXPECT_FALSE(tab.Chart->Chart());
    EXPECT_NE(tab.Messages->text().toStdString().find("'abc'"), std::string::npos);
    expectThrowWithMessage<Exception>([&] { tab.ExportPng(png); },
                                      "沒有可匯出的圖：無法計算像差 / nothing to export: no "
                                      "aberrations");
}

// The aberration tab traces the real rays it checks the sums with only while it is in
// front, and again when it is brought forward after the lens changed behind it: its lines
// are then those of a whole analysis of the lens as it is.
TEST_F(FirstOrderWindowTest, TheAberrationTabTracesItsRealRaysWhileInFront) {
    ImagingSettingTexts settings = enterSingletWithAField();
    TFirstOrderForm& window = openByShortcut();
    const TSeidelTab& tab = *window.Aberrations;
    const auto shownLines = [&] {
        std::vector<std::string> lines;
        for (int row = 0; row < tab.Quantities->rowCount(); ++row) {
            lines.push_back(cell(tab.Quantities, row, 0) + " = " + cell(tab.Quantities, row, 1));
        }
        return lines;
    };
    const auto realRayLines = [&] {
        const TLensDocument& lens = parts().Document();
        const optics::Analysis analysis = optics::Analyse(optics::ReadLens(
            optics::TableTexts(lens.Table(), lens.CountText(), lens.ImagingSettings())));
        std::vector<std::string> lines;
        for (const ReportLine& line : BuildSeidelReport(*analysis.aberrations.analysis).realRays) {
            lines.push_back(line.label + " = " + line.value);
        }
        return lines;
    };
    const auto shows = [&](const std::vector<std::string>& expected) {
        const std::vector<std::string> shown = shownLines();
        return !expected.empty() && shown.size() >= expected.size() &&
               std::equal(expected.begin(), expected.end(), shown.end() - expected.size());
    };
    constexpr int AberrationTab = 1;
    ASSERT_NE(window.Tabs->currentIndex(), AberrationTab);
    const std::vector<std::string> atFiveDegrees = realRayLines();
    EXPECT_FALSE(shows(atFiveDegrees));

    window.Tabs->setCurrentIndex(AberrationTab);
    EXPECT_TRUE(shows(atFiveDegrees));

    window.Tabs->setCurrentIndex(0);
    settings.fieldAngle = "3";
    parts().Document().SetImagingSettings(settings);
    const std::vector<std::string> atThreeDegrees = realRayLines();
    ASSERT_NE(atThreeDegrees, atFiveDegrees);
    window.Tabs->setCurrentIndex(AberrationTab);
    EXPECT_TRUE(shows(atThreeDegrees));
    // In front, it follows every change at once.
    settings.fieldAngle = "5";
    parts().Document().SetImagingSettings(settings);
    EXPECT_TRUE(shows(atFiveDegrees));
}

// The ray tab: the singlet's ray fans, spot diagrams, field curves and distortion for the
// three field fractions, each chart titled with labelled axes and exported, the numbers
// copied; a lens whose image lies at infinity says why it has none.
TEST_F(FirstOrderWindowTest, TheRayTabChartsTheRealRays) {
    ImagingSettingTexts settings = enterSingletWithAField();
    TFirstOrderForm& window = openByShortcut();
    TRayTab& tab = *window.Rays;
    EXPECT_EQ(window.Tabs->tabText(2), RayTabTitle);
    // The charts are filled once the tab is shown.
    EXPECT_TRUE(tab.Views[0]->chart()->series().isEmpty());
    window.Tabs->setCurrentIndex(2);
    const std::array<int, TRayTab::ChartCount> seriesCounts{6, 3, 2, 1};
    for (int k = 0; k < TRayTab::ChartCount; ++k) {
        const QChart& chart = *tab.Views[static_cast<std::size_t>(k)]->chart();
        EXPECT_FALSE(chart.title().isEmpty());
        EXPECT_EQ(static_cast<int>(chart.series().size()),
                  seriesCounts[static_cast<std::size_t>(k)])
            << chart.title().toStdString();
        for (const QAbstractAxis* axis : chart.axes()) {
            EXPECT_FALSE(axis->titleText().isEmpty()) << chart.title().toStdString();
        }
        EXPECT_EQ(chart.axes().size(), 2);
    }
    const auto* fan =
        qobject_cast<const QLineSeries*>(tab.Views[TRayTab::Fans]->chart()->series()[0]);
    ASSERT_TRUE(fan);
    EXPECT_EQ(fan->count(), 21);
    const auto* spot =
        qobject_cast<const QScatterSeries*>(tab.Views[TRayTab::Spots]->chart()->series()[2]);
    ASSERT_TRUE(spot);
    EXPECT_EQ(spot->count(), 127);

    const QTemporaryDir dir;
    const std::string png = dir.filePath("fans.png").toStdString();
    const std::string svg = dir.filePath("curves.svg").toStdString();
    tab.ExportPng(TRayTab::Fans, png);
    tab.ExportSvg(TRayTab::FieldCurves, svg);
    EXPECT_FALSE(QImage(QString::fromStdString(png)).isNull());
    const std::string curves = readFile(svg);
    EXPECT_NE(curves.find("場曲 / field curves"), std::string::npos);
    tab.CopyButton->click();
    const QString data = QApplication::clipboard()->text();
    EXPECT_TRUE(data.contains("0.7\t127\t0\t")) << data.toStdString();
    EXPECT_TRUE(data.contains("1\t切向 / tangential\t-1\t—\t")) << data.toStdString();

    // A telescope images at infinity: no rays, the reason, and nothing to export.
    table().SetCells(DistanceColumn, 2, "95.69101264337631");
    table().SetCells(IndexColumn, 2, "1");
    table().SetCells(RadiusColumn, 3, "10.3266");
    table().SetCells(DistanceColumn, 3, "2");
    table().SetCells(IndexColumn, 3, "1.516330");
    table().SetCells(RadiusColumn, 4, "inf");
    setText(form().Edit5, "4");
    form().Button1->click();
    EXPECT_TRUE(tab.Views[TRayTab::Fans]->chart()->series().isEmpty());
    EXPECT_NE(tab.Messages->text().toStdString().find("the image lies at infinity"),
              std::string::npos)
        << tab.Messages->text().toStdString();
    expectThrowWithMessage<Exception>([&] { tab.ExportSvg(TRayTab::Spots, svg); },
                                      "沒有可匯出的圖：無法計算光線 / nothing to export: no rays");
}

TEST_F(FirstOrderWindowTest, OpensWithinTheScreenResizableWithEveryTableReachable) {
    enterSinglet();
    form().Button1->click();
    TFirstOrderForm& window = openByShortcut();
    const QRect area = window.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(window.geometry())) << area.width() << "x" << area.height();
    EXPECT_LT(window.minimumSize().width(), window.maximumSize().width());
    EXPECT_LT(window.minimumSize().height(), window.maximumSize().height());
    // Shrunk to less than a small screen, every table is still there to scroll.
    window.resize(640, 480);
    QApplication::processEvents();
    for (QWidget* part :
         {static_cast<QWidget*>(window.Quantities), static_cast<QWidget*>(window.ShownResults),
          static_cast<QWidget*>(window.Surfaces), static_cast<QWidget*>(window.Drawing)}) {
        bringForward(part);
        EXPECT_TRUE(part->isVisible());
        EXPECT_GT(part->height(), 20);
        EXPECT_GT(part->width(), 20);
    }
    EXPECT_LE(window.height(), 480);
}

// The Cooke triplet with its stop, aperture and field, read as a designer reads it at a
// small screen's size and a large one: the drawing takes the room, its names stand apart
// at their ticks, and every table shows six rows and every value whole.
TEST_F(FirstOrderWindowTest, EveryValueAndNameCanBeReadAtAnyWindowSize) {
    const QTemporaryDir dir;
    const QString path = dir.filePath("cooke.csv");
    writeFile(path.toStdString(), "surface,r,d,nd\n1,21.48,2,1.6228\n2,-124.1,5.26,1\n"
                                  "3,-19.1,1.25,1.5848\n4,22,4.69,1\n5,328.9,2.25,1.6228\n"
                                  "6,-16.7,,\nsetting,value\nepd,10\nfield_angle,20\nstop,4\n");
    parts().Files().OpenFile(path);
    TFirstOrderForm& window = openByShortcut();
    double lensWidths[2] = {0, 0};
    for (const QSize size : {QSize(1024, 768), QSize(1920, 1080)}) {
        window.resize(size);
        bringForward(window.Drawing);
        SCOPED_TRACE(size.width());
        EXPECT_GE(window.Drawing->height(), 0.4 * window.height());

        ASSERT_TRUE(window.Drawing->Scene());
        const LensScene& scene = *window.Drawing->Scene();
        const QRectF area(window.Drawing->rect());
        const QFontMetricsF metrics(window.Drawing->font());
        std::vector<PlacedLabel> labels = PlaceMarkLabels(scene, area, metrics);
        EXPECT_EQ(labels.size(), scene.marks.size());
        for (const PlacedLabel& arrow : PlaceArrowLabels(scene, area, metrics)) {
            labels.push_back(arrow);
        }
        for (std::size_t k = 0; k < labels.size(); ++k) {
            const PlacedLabel& label = labels[k];
            EXPECT_TRUE(area.contains(label.box)) << label.text.toStdString();
            // Beside the point it names, within a few pixels, or led to it.
            const QPointF nearest(std::clamp(label.tick.x(), label.box.left(), label.box.right()),
                                  std::clamp(label.tick.y(), label.box.top(), label.box.bottom()));
            EXPECT_TRUE(label.leader || QLineF(nearest, label.tick).length() <= 8)
                << label.text.toStdString();
            for (std::size_t other = 0; other < k; ++other) {
                EXPECT_FALSE(label.box.intersects(labels[other].box))
                    << label.text.toStdString() << " over " << labels[other].text.toStdString();
            }
        }
        lensWidths[size.width() > 1024 ? 1 : 0] = LensSceneTransform(scene, area).scale * 15.45;

        for (QTableWidget* table : window.findChildren<QTableWidget*>()) {
            bringForward(table);
            const int rowHeight = table->verticalHeader()->defaultSectionSize();
            EXPECT_GE(table->viewport()->height(), 6 * rowHeight);
            const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
            for (int row = 0; row < table->rowCount(); ++row) {
                for (int col = 1; col < table->columnCount(); ++col) {
                    const QTableWidgetItem* item = table->item(row, col);
                    if (item == nullptr) {
                        continue;
                    }
                    EXPECT_LE(table->fontMetrics().horizontalAdvance(item->text()),
                              table->columnWidth(col) - 2 * margin)
                        << item->text().toStdString();
                }
            }
        }
    }
    EXPECT_GT(lensWidths[0], 90); // the triplet between its focal points and the image
    EXPECT_GT(lensWidths[1], 1.3 * lensWidths[0]) << "the drawing grows with the window";
    EXPECT_TRUE(reported().empty());
}
