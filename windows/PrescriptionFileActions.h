#pragma once

#include <QObject>
#include <QString>

#include "lensfiles/ZmxImport.h"

#include <filesystem>
#include <optional>

class QAction;
class QEvent;
class TForm1;
class TLensDocument;

// Opening and saving lens files in the main window, and opening a .csv or .zmx file
// dropped on it. The lens's document remembers the file last opened or saved, which
// "儲存" saves to again and the table's tooltip shows, together with whether the table
// still matches it. Closing the window with changes that file does
// not hold, or opening another file over them, asks whether to save them; the files opened or saved
// are offered again under "最近開啟的檔案".
class TPrescriptionFiles : public QObject {
    Q_OBJECT

  public:
    // Attaches the file actions to `form`, whose lens is `document`: dropping a file on
    // it opens the file.
    TPrescriptionFiles(TForm1& form, TLensDocument& document);

    // Each asks for a file with the file dialog and opens or saves it; "Save" asks only
    // when no file has been opened or saved yet. A file is opened in either format, told
    // by its content; it is saved as .zmx when its name ends so, else as CSV.
    void Open();
    void Save();
    void SaveAs();

    // Reads the whole file first; only a file that parses completely changes the
    // window: "輸入面數", the table's surface rows and the emptied result boxes. Raises
    // the refusal otherwise, the window unchanged. Beside the copy that an interrupted
    // save left, asks whether to open the copy or the file (InterruptedSaveQuestion.h):
    // the copy's lens comes in as the file's, not yet saved to it; a cancel opens nothing.
    // A .zmx file naming glasses the program does not know asks for them first
    // (ZmxImportDialogs.h), a cancel opening nothing, and shows its import notes once its
    // lens is in the table.
    void OpenFile(const QString& path);
    // Saves rows 1 to N of the table, asking first when the file is read-only; raises the
    // refusal, the file unchanged. False when the user would not replace a read-only file.
    bool SaveFile(const QString& path);

    // Opens `path` as OpenFile does, but first asks, as closing does, whether to save
    // changes the current file does not hold: nothing is opened when the user cancels or
    // the save does not succeed. "開啟…", a dropped file and a recent file open this way.
    void OpenAfterAsking(const QString& path);

    // Opens `path` once the message loop runs and the window is up; a refusal is then
    // reported like any command's error.
    void OpenWhenShown(const QString& path);

    [[nodiscard]] const QString& CurrentFile() const { return currentFile_; }

    // Whether a file has been opened or saved and what saving would write now differs
    // from it: other texts in rows 1 to N, another N, a count that cannot be saved, or
    // other imaging settings.
    [[nodiscard]] bool HasUnsavedChanges() const;
    // True when the window may close: nothing unsaved, or the user chose to save (and
    // the save succeeded) or to discard; false when the user cancelled.
    bool ConfirmClose();

    // "最近開啟的檔案 (Open Recent)": its menu lists the recent files when it opens.
    [[nodiscard]] QAction* RecentFilesAction();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The lens of `file` (shown as `shown`); none when the user cancels the question for
    // its unknown glasses.
    std::optional<lensfiles::ImportedLens> loadAskingForGlasses(const std::filesystem::path& file,
                                                                const QString& shown);
    // Whether the table may be replaced (titled `title`): nothing unsaved, or the user
    // chose to save (and the save succeeded) or to discard; false when the user cancelled.
    bool mayReplaceTable(const QString& title);
    void remember(const QString& path);
    void showFileInToolTip();
    void openRecent(const QString& path);
    void listRecentFiles();
    [[nodiscard]] QString dialogFolder() const;

    TForm1& form_;
    TLensDocument& document_;
    const QString& currentFile_; // the document's file
    QAction* recentFiles_ = nullptr;
    // The table's own tooltip, before the file line was added to it.
    std::optional<QString> tableToolTip_;
};
