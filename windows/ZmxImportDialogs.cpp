#include "ZmxImportDialogs.h"

#include "platform/ShownLanguage.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// One row of the dialog: the glass and the boxes of its nd and vd.
struct GlassRow {
    std::string name;
    QLineEdit* nd = nullptr;
    QLineEdit* vd = nullptr;
};

// The glasses as typed, or none when one of them is not an index and an Abbe number.
std::optional<std::vector<lensfiles::GivenGlass>> typedGlasses(const std::vector<GlassRow>& rows) {
    std::vector<lensfiles::GivenGlass> glasses;
    for (const GlassRow& row : rows) {
        const std::string vd = row.vd->text().trimmed().toStdString();
        const auto given = lensfiles::ReadGivenGlass(
            row.name + "=" + row.nd->text().trimmed().toStdString() + (vd.empty() ? "" : "," + vd));
        if (!given) {
            return std::nullopt;
        }
        glasses.push_back(*given);
    }
    return glasses;
}

std::optional<std::vector<lensfiles::GivenGlass>>
askWithDialog(QWidget* parent, const std::vector<lensfiles::UnknownGlass>& glasses) {
    QDialog dialog(parent);
    dialog.setWindowTitle(
        QCoreApplication::translate("paraxial", "不認得的玻璃 (Unknown glasses)"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* intro = new QLabel(
        QCoreApplication::translate(
            "paraxial", "檔案中這些玻璃不在目錄中。檔案存的 nd 與 vd 已填入，但可能只是佔位，"
                        "請確認或改填。\n"
                        "These glasses are not in the catalog. The nd and vd the file stores are "
                        "filled in, but they may be placeholders: check or change them."),
        &dialog);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    const QStringList titles{QCoreApplication::translate("paraxial", "行 (line)"),
                             QCoreApplication::translate("paraxial", "面 (surface)"),
                             QCoreApplication::translate("paraxial", "玻璃 (glass)"),
                             QStringLiteral("nd"),
                             QStringLiteral("vd"),
                             QString()};
    for (int col = 0; col < titles.size(); ++col) {
        grid->addWidget(new QLabel(titles[col], &dialog), 0, col);
    }
    std::vector<GlassRow> rows;
    for (const lensfiles::UnknownGlass& unknown : glasses) {
        const int row = static_cast<int>(rows.size()) + 1;
        const lensfiles::ZmxGlass& glass = unknown.glass;
        grid->addWidget(new QLabel(QString::number(glass.line), &dialog), row, 0);
        grid->addWidget(new QLabel(QString::number(unknown.surface), &dialog), row, 1);
        grid->addWidget(new QLabel(fromUtf8(glass.name), &dialog), row, 2);
        auto* nd = new QLineEdit(fromUtf8(glass.storedNd), &dialog);
        auto* vd = new QLineEdit(fromUtf8(glass.storedVd), &dialog);
        nd->setObjectName(QStringLiteral("nd%1").arg(row));
        vd->setObjectName(QStringLiteral("vd%1").arg(row));
        grid->addWidget(nd, row, 3);
        grid->addWidget(vd, row, 4);
        if (lensfiles::IsLikelyPlaceholder(glass)) {
            grid->addWidget(new QLabel(QCoreApplication::translate(
                                           "paraxial", "可能只是佔位 (likely a placeholder)"),
                                       &dialog),
                            row, 5);
        }
        rows.push_back({glass.name, nd, vd});
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)
        ->setText(QCoreApplication::translate("paraxial", "套用 (Apply)"));
    buttons->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("paraxial", "取消 (Cancel)"));
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    std::optional<std::vector<lensfiles::GivenGlass>> result;
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        result = typedGlasses(rows);
        if (result) {
            dialog.accept();
            return;
        }
        QMessageBox::warning(&dialog, dialog.windowTitle(),
                             QCoreApplication::translate(
                                 "paraxial", "nd 須為至少 1 的數字，vd 為空白或至少 0 的數字。\n"
                                             "nd must be a number of at least 1, vd empty or a "
                                             "number of at least 0."));
    });
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return result;
}

void showInMessageBox(QWidget* parent, const QString& file, const lensfiles::ImportNotes& notes) {
    QStringList shown;
    for (const std::string& line : lensfiles::ImportNoteLines(notes)) {
        shown.push_back(ShownInLanguage(line));
    }
    QStringList unused;
    for (const std::string& line : lensfiles::UnusedCommandLines(notes)) {
        unused.push_back(ShownInLanguage(line));
    }
    QMessageBox box(QMessageBox::Information,
                    QCoreApplication::translate("paraxial", "匯入 (Import)"),
                    QCoreApplication::translate("paraxial", "已讀入 %1 (.zmx)。\nRead %1 (.zmx).")
                            .arg(QDir::toNativeSeparators(QFileInfo(file).fileName())) +
                        QStringLiteral("\n\n") + shown.join(QLatin1Char('\n')),
                    QMessageBox::Ok, parent);
    if (!unused.isEmpty()) {
        box.setInformativeText(
            QCoreApplication::translate("paraxial", "%1 行未使用 / %1 lines not used")
                .arg(unused.size()));
        box.setDetailedText(unused.join(QLatin1Char('\n')));
    }
    box.exec();
}

UnknownGlassQuestion& unknownGlassQuestion() {
    static UnknownGlassQuestion question = askWithDialog;
    return question;
}

ImportNotesShower& importNotesShower() {
    static ImportNotesShower shower = showInMessageBox;
    return shower;
}

} // namespace

std::optional<std::vector<lensfiles::GivenGlass>>
AskForUnknownGlasses(QWidget* parent, const std::vector<lensfiles::UnknownGlass>& glasses) {
    return unknownGlassQuestion()(parent, glasses);
}

void SetUnknownGlassQuestion(UnknownGlassQuestion question) {
    unknownGlassQuestion() = question ? std::move(question) : askWithDialog;
}

void ShowImportNotes(QWidget* parent, const QString& file, const lensfiles::ImportNotes& notes) {
    importNotesShower()(parent, file, notes);
}

void SetImportNotesShower(ImportNotesShower shower) {
    importNotesShower() = shower ? std::move(shower) : showInMessageBox;
}
