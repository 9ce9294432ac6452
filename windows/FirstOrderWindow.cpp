#include "FirstOrderWindow.h"

#include "LensDocument.h"
#include "WindowLayoutSetting.h"
#include "firstorder/AberrationShown.h"
#include "firstorder/FirstOrderForm.h"
#include "firstorder/FirstOrderReport.h"
#include "firstorder/ImagingPanel.h"
#include "firstorder/LensScene.h"
#include "firstorder/RayTab.h"
#include "firstorder/SeidelTab.h"
#include "firstorder/WindowPlacement.h"
#include "layout/Unit2.h"
#include "mainwindow/Unit1.h"
#include "optics/Analysis.h"
#include "platform/ControlText.h"
#include "platform/EventGuard.h"
#include "prescription/ImagingSettingTexts.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QTabWidget>

#include <optional>
#include <utility>

using namespace optics;

// What the window shows of a lens, worked out once for each change of it.
struct LensAnalysis {
    Analysis data; // only its first-order part when the window is not shown
    AberrationShown aberrations;
};

namespace {

// The one place the lens is read and analysed. The imaging and the aberrations only when
// they are `shown`: the result boxes' comparison needs the first-order data alone. The real
// rays only while a tab that shows them is in front: those in three dimensions (tens of
// milliseconds for a long lens with a field) on the ray tab, the real marginal and chief
// rays (aiming the chief ray can take milliseconds) on the aberration tab. Showing either
// tab analyses the lens again with its rays.
LensAnalysis analyse(const TLensDocument& lens, bool shown, RaysInFront rays) {
    const LensReading reading =
        ReadLens(TableTexts(lens.Table(), lens.CountText(), lens.ImagingSettings()));
    LensAnalysis analysis;
    if (!shown) {
        analysis.data.lens = reading.lens;
        analysis.data.firstOrder = FirstOrderOf(reading);
        return analysis;
    }
    rays::RayAnalysisOptions rayOptions;
    rayOptions.traced = rays.traced;
    rayOptions.realRaysChecked = rays.checked;
    analysis.data = Analyse(reading, rayOptions);
    analysis.aberrations = ShowableAberrations(analysis.data.aberrations);
    return analysis;
}

constexpr const char* WindowCommand = "第一階資料 / first-order data";

// Where the window's size and splitters are kept in the settings file.
const QString LayoutKey = QStringLiteral("firstOrderWindow");

constexpr const char* SurfaceDataStepName =
    QT_TRANSLATE_NOOP("paraxial", "表面資料 (surface data)");

ShownTexts shownTextsOf(const TForm1& main) {
    return {TextOf(*main.Edit1), TextOf(*main.Edit3), TextOf(*main.Edit2), TextOf(*main.Edit4)};
}

ShownCommand shownCommandOf(MainCommand command, bool keptTable) {
    switch (command) {
    case MainCommand::ForwardTrace:
        return ShownCommand::ForwardTrace;
    case MainCommand::ReverseTrace:
        return keptTable ? ShownCommand::ReverseTraceOfKeptTable : ShownCommand::ReverseTrace;
    case MainCommand::Clear:
        return ShownCommand::Clear;
    default:
        return ShownCommand::Other;
    }
}

} // namespace

TFirstOrderWindow::TFirstOrderWindow(TForm1& main, TLensDocument& lens)
    : main_(main), lens_(lens),
      openAction_(new QAction(QCoreApplication::translate("paraxial", FirstOrderTitle), this)) {
    openAction_->setShortcut(QKeySequence("Ctrl+I"));
    connect(openAction_, &QAction::triggered, this,
            [this] { RunGuarded([this] { Open(); }, WindowCommand); });
    connect(&lens, &TLensDocument::LensChanged, this, [this](MainCommand command) {
        RunGuarded([this, command] { lensChanged(command); }, WindowCommand);
    });
}

TFirstOrderWindow::~TFirstOrderWindow() {
    if (window_) {
        window_->removeEventFilter(this);
        if (window_->isVisible()) {
            RememberWindowLayout(*window_, LayoutKey);
        }
    }
}

bool TFirstOrderWindow::eventFilter(QObject* watched, QEvent* event) {
    if (window_ && watched == window_.get() && event->type() == QEvent::Hide) {
        RunGuarded([this] { RememberWindowLayout(*window_, LayoutKey); }, WindowCommand);
    }
    return QObject::eventFilter(watched, event);
}

void TFirstOrderWindow::Open() {
    if (!window_) {
        window_ = std::make_unique<TFirstOrderForm>();
        const QSize remembered = RememberedWindowSize(LayoutKey);
        PlaceWithinScreen(*window_,
                          remembered.isValid() ? remembered : TFirstOrderForm::PreferredSize,
                          main_.screen());
        RestoreSplitters(*window_, LayoutKey);
        window_->installEventFilter(this);
        window_->SetLensFileName([this] { return QFileInfo(lens_.File()).fileName(); });
        window_->Imaging->OnSettingsEdited = [this](const ImagingSettingTexts& settings) {
            lens_.SetImagingSettings(settings);
        };
        window_->Imaging->OnSurfaceDataEdited = [this](const ImagingSettingTexts& settings) {
            lens_.Change(MainCommand::ImagingSettings,
                         QCoreApplication::translate("paraxial", SurfaceDataStepName),
                         [this, &settings] { lens_.SetImagingSettings(settings); });
        };
        window_->Imaging->ShowSettings(lens_.ImagingSettings(), 0);
        connect(window_->Tabs, &QTabWidget::currentChanged, this, [this] {
            RunGuarded(
                [this] {
                    const RaysInFront rays = raysInFront();
                    if (rays.traced || rays.checked) {
                        refresh(analyse(lens_, true, rays));
                    }
                },
                WindowCommand);
        });
    }
    refresh(analyse(lens_, true, raysInFront()));
    window_->Show();
}

RaysInFront TFirstOrderWindow::raysInFront() const {
    if (!window_) {
        return {};
    }
    return {.traced = window_->Rays->isVisibleTo(window_.get()),
            .checked = window_->Aberrations->isVisibleTo(window_.get())};
}

void TFirstOrderWindow::OfferInLayoutWindow(TForm2& layout) const {
    layout.setContextMenuPolicy(Qt::ActionsContextMenu);
    layout.addAction(openAction_);
}

void TFirstOrderWindow::lensChanged(MainCommand command) {
    const bool shown = window_ && window_->isVisible();
    LensAnalysis analysis = analyse(lens_, shown, shown ? raysInFront() : RaysInFront{});
    // The result boxes stay as they were when the panel edits the settings.
    if (command != MainCommand::ImagingSettings) {
        comparison_.AfterCommand(shownCommandOf(command, lens_.LastChangeKeptTable()),
                                 analysis.data.firstOrder, shownTextsOf(main_));
    }
    if (!window_) {
        return;
    }
    const ImagingSettingTexts& settings = lens_.ImagingSettings();
    if (!(window_->Imaging->Settings() == settings)) {
        window_->Imaging->ShowSettings(settings,
                                       static_cast<int>(analysis.data.lens.surfaces.size()));
    }
    if (shown) {
        refresh(std::move(analysis));
    }
}

void TFirstOrderWindow::refresh(LensAnalysis analysis) {
    const FirstOrderResult& table = analysis.data.firstOrder;
    const std::optional<ImagingResult>& imaging = analysis.data.imaging;
    std::optional<LensScene> scene;
    if (table.data && !table.data->error) {
        scene = BuildLensScene(*table.data);
    }
    if (scene && imaging && imaging->data && !lens_.ImagingSettings().AllDefault()) {
        AddImagingToScene(*scene, *table.data, *imaging->data);
    }
    FirstOrderReport report =
        BuildFirstOrderReport(table, comparison_, shownTextsOf(main_), lens_.Orientation());
    report.notes.insert(report.notes.begin(), lens_.ChangeNotes().begin(),
                        lens_.ChangeNotes().end());
    window_->ShowReport(report, scene);
    TImagingPanel& panel = *window_->Imaging;
    if (imaging) {
        panel.SetSurfaceCount(static_cast<int>(analysis.data.lens.surfaces.size()));
    }
    panel.ShowImaging(imaging ? BuildImagingReport(*imaging) : ImagingReport{});
    window_->Aberrations->ShowReport(analysis.aberrations.report,
                                     std::move(analysis.aberrations.chart));
    window_->Rays->ShowRays(analysis.data.rays);
    emit Refreshed();
}
