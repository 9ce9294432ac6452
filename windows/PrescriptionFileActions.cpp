#include "PrescriptionFileActions.h"

#include "InterruptedSaveQuestion.h"
#include "LensDocument.h"
#include "RecentFiles.h"
#include "ResultBoxes.h"
#include "ZmxImportDialogs.h"
#include "cli/TraceRun.h"
#include "entry/PrescriptionFileTable.h"
#include "lensfiles/LensFiles.h"
#include "mainwindow/Unit1.h"
#include "platform/ConfirmedSave.h"
#include "platform/ControlText.h"
#include "platform/Dialogs.h"
#include "platform/EventGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <filesystem>

namespace {

const QString CsvFilter = QStringLiteral("CSV (*.csv)");
const QString ZmxFilter = QStringLiteral("ZMX (*.zmx)");
// Either format is told by its content, so any file may be opened.
QString openFilter() {
    return QCoreApplication::translate("paraxial", "透鏡檔案 (lens files)") +
           QStringLiteral(" (*.csv *.zmx);;") + CsvFilter + QStringLiteral(";;") + ZmxFilter +
           QStringLiteral(";;") + QCoreApplication::translate("paraxial", "所有檔案 (all files)") +
           QStringLiteral(" (*)");
}
// Opening at start and by a drop report a refusal under the menu's command.
constexpr const char* OpenCommand = "開啟… / Open…";

std::filesystem::path fileSystemPath(const QString& path) {
    return {QFile::encodeName(path).toStdString()};
}

std::string shownName(const QString& path) {
    return QFileInfo(path).fileName().toStdString();
}

// The one local .csv or .zmx file that a drag carries, or none.
std::optional<QString> droppedPrescription(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) {
        return std::nullopt;
    }
    const QUrl url = data->urls().front();
    if (!url.isLocalFile() || !lensfiles::FormatOfFileName(url.toLocalFile().toStdString())) {
        return std::nullopt;
    }
    return url.toLocalFile();
}

} // namespace

TPrescriptionFiles::TPrescriptionFiles(TForm1& form, TLensDocument& document)
    : form_(form), document_(document), currentFile_(document.File()) {
    form.setAcceptDrops(true);
    form.installEventFilter(this);
    connect(&document, &TLensDocument::LensChanged, this, &TPrescriptionFiles::showFileInToolTip);
    connect(form.Edit5, &QLineEdit::textChanged, this, &TPrescriptionFiles::showFileInToolTip);
}

void TPrescriptionFiles::Open() {
    const QString path = Dialogs().AskOpenFile(
        &form_, {.title = QCoreApplication::translate("paraxial", "開啟 (Open)"),
                 .start = dialogFolder(),
                 .filter = openFilter()});
    if (!path.isEmpty()) {
        OpenAfterAsking(path);
    }
}

void TPrescriptionFiles::Save() {
    if (currentFile_.isEmpty()) {
        SaveAs();
    } else {
        SaveFile(currentFile_);
    }
}

void TPrescriptionFiles::SaveAs() {
    const QString path = Dialogs().AskSaveFile(
        &form_, {.title = QCoreApplication::translate("paraxial", "另存新檔 (Save As)"),
                 .start = dialogFolder(),
                 .filter = CsvFilter + QStringLiteral(";;") + ZmxFilter,
                 .proposed = currentFile_,
                 .suffixes = {QStringLiteral("csv"), QStringLiteral("zmx")}});
    if (!path.isEmpty()) {
        SaveFile(path);
    }
}

void TPrescriptionFiles::OpenFile(const QString& path) {
    const auto chosen =
        ChooseFileToOpen(fileSystemPath(path), [&](const std::filesystem::path& copy) {
            return AskAboutInterruptedSave(&form_, path, QFile::decodeName(copy.c_str()));
        });
    if (!chosen) {
        return;
    }
    const QString read = QFile::decodeName(chosen->read.c_str());
    const std::optional<lensfiles::ImportedLens> imported =
        loadAskingForGlasses(chosen->read, read);
    if (!imported) {
        return;
    }
    const lensfiles::LensFile& file = imported->lens;
    const std::vector<lensfiles::SurfaceTexts>& surfaces = file.surfaces;
    document_.Change(MainCommand::OpenFile, QCoreApplication::translate("paraxial", "開啟 (open)"),
                     [&] {
                         const std::string countText = ApplyPrescription(surfaces, *form_.sg1);
                         form_.Edit5->setText(QString::fromStdString(countText));
                         for (QLineEdit* result : ResultBoxesOf(form_)) {
                             result->setText(QString());
                         }
                         document_.SetImagingSettings(file.settings);
                         remember(path);
                         if (chosen->copy) {
                             // The file itself does not hold the old content: saving it is still to
                             // be done.
                             document_.FileNoLongerMatches();
                         }
                     });
    if (imported->notes) {
        ShowImportNotes(&form_, path, *imported->notes);
    }
}

std::optional<lensfiles::ImportedLens>
TPrescriptionFiles::loadAskingForGlasses(const std::filesystem::path& file, const QString& shown) {
    try {
        return lensfiles::LoadAnyLensFile(file, shownName(shown), {}, InterruptedSave::Read);
    } catch (const lensfiles::EUnknownGlasses& unknown) {
        const auto given = AskForUnknownGlasses(&form_, unknown.Glasses());
        if (!given) {
            return std::nullopt;
        }
        lensfiles::ImportedLens imported = lensfiles::LoadAnyLensFile(
            file, shownName(shown), {.fromFile = false, .given = *given}, InterruptedSave::Read);
        if (imported.notes) {
            lensfiles::NoteStoredNumbersTaken(*imported.notes, unknown.Glasses());
        }
        return imported;
    }
}

bool TPrescriptionFiles::SaveFile(const QString& path) {
    // A cell still being edited is part of what is saved.
    form_.sg1->FinishEditing();
    const bool zmx =
        lensfiles::FormatOfFileName(fileSystemPath(path)) == lensfiles::LensFileFormat::Zmx;
    const bool saved = SaveAskingAboutReadOnly(&form_, [&](ReadOnlyTarget readOnly) {
        if (!zmx) {
            SavePrescriptionFile(fileSystemPath(path), shownName(path), *form_.sg1,
                                 TextOf(*form_.Edit5), readOnly, document_.ImagingSettings());
            return;
        }
        const lensfiles::LensFile lens{lensfiles::SurfacesOfTable(*form_.sg1, TextOf(*form_.Edit5)),
                                       document_.ImagingSettings()};
        lensfiles::WriteLensFileAs(fileSystemPath(path), shownName(path), lens,
                                   lensfiles::LensFileFormat::Zmx, cli::ParaxialImageDistance(lens),
                                   readOnly);
    });
    if (saved) {
        remember(path);
    }
    return saved;
}

void TPrescriptionFiles::OpenAfterAsking(const QString& path) {
    if (mayReplaceTable(QCoreApplication::translate("paraxial", "開啟 (Open)"))) {
        OpenFile(path);
    }
}

void TPrescriptionFiles::OpenWhenShown(const QString& path) {
    QTimer::singleShot(
        0, this, [this, path] { RunGuarded([this, &path] { OpenFile(path); }, OpenCommand); });
}

bool TPrescriptionFiles::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &form_) {
        return false;
    }
    // A dropped file is only read: it is taken as a copy whatever the source proposes, so
    // no source is ever told to delete its file.
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (droppedPrescription(drag->mimeData()) &&
            drag->possibleActions().testFlag(Qt::CopyAction)) {
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
            return true;
        }
        drag->ignore();
        return false;
    }
    if (event->type() == QEvent::Close) {
        bool closing = false;
        RunGuarded([this, &closing] { closing = ConfirmClose(); }, "結束 / exit");
        if (!closing) {
            event->ignore();
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const auto path = droppedPrescription(drop->mimeData());
        if (path && drop->possibleActions().testFlag(Qt::CopyAction)) {
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            RunGuarded([this, &path] { OpenAfterAsking(*path); }, OpenCommand);
            return true;
        }
    }
    return false;
}

void TPrescriptionFiles::remember(const QString& path) {
    document_.SetFile(path);
    RememberRecentFile(currentFile_);
    showFileInToolTip();
}

bool TPrescriptionFiles::HasUnsavedChanges() const {
    return document_.HasUnsavedChanges();
}

bool TPrescriptionFiles::ConfirmClose() {
    return mayReplaceTable(QCoreApplication::translate("paraxial", "結束 (Exit)"));
}

bool TPrescriptionFiles::mayReplaceTable(const QString& title) {
    if (currentFile_.isEmpty()) {
        return true;
    }
    form_.sg1->FinishEditing();
    if (!HasUnsavedChanges()) {
        return true;
    }
    const SaveChangesAnswer answer = Dialogs().AskSaveChanges(
        &form_, title,
        QStringLiteral("表格有尚未儲存到 %1 的變更，要先儲存嗎？\n"
                       "The table has changes not saved to %1. Save them first?")
            .arg(QDir::toNativeSeparators(currentFile_)));
    if (answer == SaveChangesAnswer::Discard) {
        return true;
    }
    if (answer == SaveChangesAnswer::Cancel) {
        return false;
    }
    bool saved = false;
    RunGuarded(
        [this, &saved] {
            // Not saved when the file is read-only and the user would not replace it.
            saved = SaveFile(currentFile_);
        },
        "儲存… / Save…");
    return saved;
}

void TPrescriptionFiles::showFileInToolTip() {
    if (currentFile_.isEmpty()) {
        return;
    }
    if (!tableToolTip_) {
        tableToolTip_ = form_.sg1->toolTip();
    }
    QString fileLines =
        QCoreApplication::translate("paraxial", "檔案 (file): ") +
        QDir::toNativeSeparators(currentFile_) + QLatin1Char('\n') +
        (HasUnsavedChanges()
             ? QCoreApplication::translate("paraxial",
                                           "表格有尚未儲存的變更 (changes not saved to the file)")
             : QCoreApplication::translate("paraxial",
                                           "表格與檔案相同 (the table matches the file)"));
    form_.sg1->setToolTip(
        tableToolTip_->isEmpty() ? fileLines : *tableToolTip_ + QLatin1Char('\n') + fileLines);
}

QAction* TPrescriptionFiles::RecentFilesAction() {
    if (recentFiles_ == nullptr) {
        auto* menu = new QMenu(&form_);
        menu->setToolTip(QCoreApplication::translate(
            "paraxial", "最近開啟或儲存的透鏡檔案，最新的在最上面。\n"
                        "The lens files last opened or saved, the latest first."));
        recentFiles_ = menu->menuAction();
        recentFiles_->setText(
            QCoreApplication::translate("paraxial", "最近開啟的檔案 (Open Recent)"));
        connect(menu, &QMenu::aboutToShow, this, &TPrescriptionFiles::listRecentFiles);
    }
    return recentFiles_;
}

void TPrescriptionFiles::listRecentFiles() {
    QMenu& menu = *recentFiles_->menu();
    menu.clear();
    const QStringList paths = RecentFiles();
    for (const QString& path : paths) {
        connect(menu.addAction(QDir::toNativeSeparators(path)), &QAction::triggered, this,
                [this, path] { RunGuarded([this, &path] { openRecent(path); }, OpenCommand); });
    }
    if (paths.isEmpty()) {
        menu.addAction(QCoreApplication::translate("paraxial", "（無）(none)"))->setEnabled(false);
    }
}

void TPrescriptionFiles::openRecent(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        ForgetRecentFile(path);
        const std::string shown = QDir::toNativeSeparators(path).toStdString();
        throw Exception("「" + shown + "」已不存在，已從最近開啟的檔案中移除。\n'" + shown +
                        "' no longer exists; it has been taken off the recent files.");
    }
    OpenAfterAsking(path);
}

QString TPrescriptionFiles::dialogFolder() const {
    return currentFile_.isEmpty() ? QDir::currentPath() : QFileInfo(currentFile_).absolutePath();
}
