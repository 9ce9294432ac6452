#include "LensDocument.h"

#include "mainwindow/Unit1.h"
#include "platform/ControlText.h"
#include "platform/Exceptions.h"
#include "prescription/PrescriptionTable.h"
#include "prescription/SurfaceCount.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The history's name of the step a command button makes.
QString buttonStepName(MainCommand command) {
    switch (command) {
    case MainCommand::Entry:
        return QCoreApplication::translate("paraxial", "加入 (add surface)");
    case MainCommand::ReverseTrace:
        return QCoreApplication::translate("paraxial", "執行(逆向追跡) (reverse trace)");
    case MainCommand::Clear:
        return QCoreApplication::translate("paraxial", "清除 (clear)");
    case MainCommand::Layout:
        return QCoreApplication::translate("paraxial", "圖形 (layout drawing)");
    default:
        return QCoreApplication::translate("paraxial", "指令 (command)");
    }
}

} // namespace

TLensDocument::TLensDocument(TForm1& form) : form_(form) {
    connect(&form, &TForm1::CommandStarting, this, [this](MainCommand command) {
        begin();
        keepTableFor(command);
    });
    connect(&form, &TForm1::CommandRun, this, [this](MainCommand command) {
        putKeptTableBack();
        finish(command, buttonStepName(command));
    });
    connect(&form, &TForm1::TableTurned, this, [this] {
        if (keptCells_) {
            return; // the table goes back as it was
        }
        orientation_.Turned();
        ++turnsInChange_;
        turnSettingsWithTable();
    });
    connect(&form, &TForm1::SurfaceEntered, this, [this] { orientation_.Restart(); });
}

TStringGrid& TLensDocument::Table() const {
    return *form_.sg1;
}

QLineEdit& TLensDocument::CountBox() const {
    return *form_.Edit5;
}

std::string TLensDocument::CountText() const {
    return TextOf(*form_.Edit5);
}

void TLensDocument::SetImagingSettings(const ImagingSettingTexts& settings) {
    if (settings == settings_) {
        return;
    }
    settings_ = settings;
    if (depth_ == 0) {
        notes_.clear();
        emit LensChanged(MainCommand::ImagingSettings);
    }
}

void TLensDocument::SetFile(const QString& path) {
    file_ = QFileInfo(path).absoluteFilePath();
    fileSurfaces_ = lensfiles::SurfacesOfTable(Table(), CountText());
    fileSettings_ = settings_;
}

bool TLensDocument::HasUnsavedChanges() const {
    if (file_.isEmpty()) {
        return false;
    }
    try {
        return lensfiles::SurfacesOfTable(Table(), CountText()) != fileSurfaces_ ||
               !(settings_ == fileSettings_);
    } catch (const Exception&) {
        return true; // not even savable as it stands
    }
}

void TLensDocument::Change(MainCommand command, const QString& name,
                           const std::function<void()>& change) {
    begin();
    try {
        change();
    } catch (...) {
        finish(command, name);
        throw;
    }
    finish(command, name);
}

void TLensDocument::Restore(const std::function<void()>& restore, int turns, bool turned,
                            const std::optional<ImagingSettingTexts>& settings) {
    restore();
    notes_.clear();
    if (settings) {
        settings_ = *settings;
    }
    if (turned) {
        turnSettingsWithTable();
    }
    orientation_.Restore(turns);
    emit LensChanged(MainCommand::Edit);
}

void TLensDocument::begin() {
    if (depth_ == 0) {
        // Its edit is a change of its own, told before this one starts.
        Table().FinishEditing();
        turnsInChange_ = 0;
        notes_.clear();
        emit ChangeStarting();
    }
    ++depth_;
}

void TLensDocument::finish(MainCommand command, const QString& name) {
    if (--depth_ > 0) {
        return;
    }
    if (command == MainCommand::OpenFile || command == MainCommand::Clear) {
        orientation_.Restart();
    }
    emit ChangeMade(name, turnsInChange_ % 2 != 0);
    emit LensChanged(command);
    keptLast_ = false;
}

void TLensDocument::keepTableFor(MainCommand command) {
    if (keepTable_ && (command == MainCommand::ReverseTrace || command == MainCommand::Layout)) {
        std::vector<std::string> cells;
        for (int col = 0; col < TableColumns; ++col) {
            for (int row = 0; row < TableRows; ++row) {
                cells.push_back(Table().GetCells(col, row));
            }
        }
        keptCells_ = std::move(cells);
    }
}

void TLensDocument::putKeptTableBack() {
    if (!keptCells_) {
        return;
    }
    auto cell = keptCells_->begin();
    for (int col = 0; col < TableColumns; ++col) {
        for (int row = 0; row < TableRows; ++row) {
            if (Table().GetCells(col, row) != *cell) {
                Table().SetCells(col, row, *cell);
            }
            ++cell;
        }
    }
    keptCells_.reset();
    keptLast_ = true;
}

void TLensDocument::turnSettingsWithTable() {
    // The command that turned the table has read this count without fault, and undo and
    // redo give the count back as that command found it.
    settings_ = settings_.TurnedEndForEnd(SurfaceCountFromText(CountText()));
}
