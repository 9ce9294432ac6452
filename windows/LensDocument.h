#pragma once

#include "firstorder/TableOrientation.h"
#include "lensfiles/csv/PrescriptionFile.h"
#include "mainwindow/MainCommand.h"
#include "prescription/ImagingSettingTexts.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QLineEdit;
class TForm1;
class TStringGrid;

// The lens as the main window holds it: the table sg1 and the count of "輸入面數" (the
// form's own controls, which its handlers go on reading and writing), the imaging
// settings, the file it was last opened from or saved to and whether it still matches
// it, and how often the table has been turned end for end. Every change of it is told
// once, by LensChanged, after it has been made: a command button's, a cell edit or a
// command on whole surfaces, undo and redo, opening a file and a settings edit.
class TLensDocument : public QObject {
    Q_OBJECT

  public:
    // Follows the command buttons of `form` from now on.
    explicit TLensDocument(TForm1& form);

    [[nodiscard]] TStringGrid& Table() const;
    [[nodiscard]] QLineEdit& CountBox() const;
    [[nodiscard]] std::string CountText() const;

    [[nodiscard]] const ImagingSettingTexts& ImagingSettings() const { return settings_; }
    // Replaces the settings: a change of its own when they differ, or part of the change
    // that is running.
    void SetImagingSettings(const ImagingSettingTexts& settings);

    // Lines about what the last change did beyond what its name says (a setting it
    // cleared, texts it left out), in Chinese and English, for the first-order window's
    // messages; the next change, undo or redo starts without any.
    [[nodiscard]] const std::vector<std::string>& ChangeNotes() const { return notes_; }
    void NoteOfChange(std::string line) { notes_.push_back(std::move(line)); }

    // The turns of the table since the last entry, opening or clear.
    [[nodiscard]] const TableOrientation& Orientation() const { return orientation_; }

    // Whether the reverse trace and the layout command leave the table as it was: they
    // compute from the lens turned end for end as always, then the table's texts are put
    // back and no turn is counted, no settings turned, no step noted.
    void KeepTableAsEntered(bool keep) { keepTable_ = keep; }
    // Whether the change told last was such a command whose turn was undone so.
    [[nodiscard]] bool LastChangeKeptTable() const { return keptLast_; }

    // The file opened or saved last, absolute; empty when there is none.
    [[nodiscard]] const QString& File() const { return file_; }
    // `path` now holds the lens: rows 1 to N of the table and the settings as they stand.
    void SetFile(const QString& path);
    // The file does not hold the lens after all: there are changes to save to it.
    void FileNoLongerMatches() { fileSurfaces_.clear(); }
    // Whether there is a file and what saving would write now differs from it: other
    // texts in rows 1 to N, another N, a count that cannot be saved, or other settings.
    [[nodiscard]] bool HasUnsavedChanges() const;

    // Runs `change`, named `name` in the history, as one change told by
    // LensChanged(command) once it has run, whether it finished or raised (what it raises
    // passes on). A cell still being edited is committed first, as a change of its own;
    // what is changed while another change runs is part of that one.
    void Change(MainCommand command, const QString& name, const std::function<void()>& change);
    // Undo and redo: `restore` gives the table and the count back as the history kept them
    // and `turns` is the count of turns then; `turned`, the settings turn with the table;
    // `settings`, the settings as the history kept them, for a step that changed them
    // otherwise. Told as an edit; the history notes none of it.
    void Restore(const std::function<void()>& restore, int turns, bool turned,
                 const std::optional<ImagingSettingTexts>& settings);

  signals:
    // For the history: before a change, with the lens as it finds it, and after it, with
    // its name and whether it left the table turned end for end; LensChanged follows.
    void ChangeStarting();
    void ChangeMade(const QString& name, bool turned);
    // After every change, exactly once.
    void LensChanged(MainCommand command);

  private:
    void begin();
    void finish(MainCommand command, const QString& name);
    void turnSettingsWithTable();
    void keepTableFor(MainCommand command);
    void putKeptTableBack();

    TForm1& form_;
    ImagingSettingTexts settings_;
    TableOrientation orientation_;
    QString file_;
    std::vector<lensfiles::SurfaceTexts> fileSurfaces_; // rows 1 to N as the file holds them
    ImagingSettingTexts fileSettings_;
    std::vector<std::string> notes_;
    bool keepTable_ = false;
    std::optional<std::vector<std::string>> keptCells_; // while a command turns a copy
    bool keptLast_ = false;
    int depth_ = 0;         // the changes running, one inside another
    int turnsInChange_ = 0; // the turns of the table the running change made
};
