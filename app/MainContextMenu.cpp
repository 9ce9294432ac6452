#include "MainContextMenu.h"

#include "FirstOrderWindow.h"
#include "PrescriptionFileActions.h"
#include "Unit1.h"
#include "platform/EventGuard.h"

#include <QAction>
#include <QKeySequence>
#include <QString>

#include <array>
#include <string>

namespace {

// One action of the menu: its caption in Chinese and in English, its shortcut and what
// it does.
struct MenuEntry {
    const char* chinese;
    const char* english;
    QKeySequence shortcut;
    void (*run)(TForm1& form);
};

// The menu, top to bottom.
const std::array menuEntries{
    MenuEntry{"開啟…", "Open…", QKeySequence(Qt::CTRL | Qt::Key_O),
              [](TForm1& form) { TPrescriptionFiles::Of(form).Open(); }},
    MenuEntry{"儲存…", "Save…", QKeySequence(Qt::CTRL | Qt::Key_S),
              [](TForm1& form) { TPrescriptionFiles::Of(form).Save(); }},
    MenuEntry{"另存新檔…", "Save As…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
              [](TForm1& form) { TPrescriptionFiles::Of(form).SaveAs(); }},
    MenuEntry{"第一階資料", "First-order data", QKeySequence(Qt::CTRL | Qt::Key_I),
              [](TForm1& form) { TFirstOrderWindow::Of(form).Open(); }},
};

} // namespace

void InstallMainContextMenu(TForm1& form) {
    for (const MenuEntry& entry : menuEntries) {
        auto* action = new QAction(QString::fromUtf8(entry.chinese) + QStringLiteral(" (") +
                                       QString::fromUtf8(entry.english) + QStringLiteral(")"),
                                   &form);
        action->setShortcut(entry.shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        QObject::connect(
            action, &QAction::triggered, &form,
            [&form, run = entry.run, command = std::string(entry.chinese) + " / " + entry.english] {
                RunGuarded([&form, run] { run(form); }, command);
            });
        form.addAction(action);
        form.sg1->addAction(action);
    }
    form.setContextMenuPolicy(Qt::ActionsContextMenu);
    form.sg1->setContextMenuPolicy(Qt::ActionsContextMenu);
}
