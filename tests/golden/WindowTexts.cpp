// Types lens files into the main window as a user does and prints what the window shows.
//
//     golden_window_texts FILE[=COUNT]...
//
// For each FILE, in a fresh pair of windows: COUNT (or the file's number of surfaces) goes
// into 輸入面數, every surface of the file into 第幾面, 曲率, 距離 and 介質 (a medium name
// as the file writes it) followed by 加入; then 執行(正向追跡), 執行(逆向追跡) and 圖形 are
// pressed. After the typing and after each command it prints the four result boxes, every
// table row that holds a text and the text of each message box shown.

#include "lensfiles/csv/PrescriptionFile.h"
#include "mainwindow/Unit1.h"
#include "platform/Application.h"
#include "platform/ControlText.h"
#include "platform/StringGrid.h"
#include "prescription/SurfaceLabels.h"
#include "tests/support/FileContents.h"
#include "tests/support/MainWindowInput.h"
#include "tests/support/OffscreenRuntime.h"
#include "windows/Startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

#include <cstddef>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

struct TypedLens {
    std::string file;
    std::optional<std::string> count; // the text typed into 輸入面數, when not the file's
};

TypedLens TypedLensOfArgument(const std::string& argument) {
    const std::size_t equals = argument.find('=');
    if (equals == std::string::npos) {
        return {argument, std::nullopt};
    }
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

void PrintWindow(const TForm1& form, const std::vector<std::string>& messages) {
    const std::pair<const char*, const QLineEdit*> boxes[] = {
        {"後焦", form.Edit1}, {"後主面", form.Edit3}, {"前焦", form.Edit2}, {"前主面", form.Edit4}};
    for (const auto& [name, box] : boxes) {
        std::cout << "  " << name << "\t" << TextOf(*box) << "\n";
    }
    const TStringGrid& table = *form.sg1;
    for (int row = 0; row < table.RowCount(); ++row) {
        std::string line;
        bool any = false;
        for (int col = 0; col < table.ColCount(); ++col) {
            const std::string text = table.GetCells(col, row);
            any = any || !text.empty();
            line += "\t" + text;
        }
        if (any) {
            std::cout << "  row " << row << line << "\n";
        }
    }
    for (const std::string& message : messages) {
        std::cout << "  message\t";
        for (const char c : message) {
            std::cout << (c == '\n' ? std::string("\n  \t") : std::string(1, c));
        }
        std::cout << "\n";
    }
}

void TypeAndRun(const TypedLens& lens) {
    const std::vector<lensfiles::SurfaceTexts> surfaces = lensfiles::ParsePrescriptionFile(
        readFile(lens.file), [](const std::string&) { return std::nullopt; });
    const std::string count = lens.count.value_or(std::to_string(surfaces.size()));
    std::cout << "=== " << lens.file << ": 輸入面數 '" << count << "'\n";

    TApplication application;
    std::vector<std::string> messages;
    application.SetExceptionReporter(
        [&messages](const Exception& exception) { messages.push_back(MessageBoxText(exception)); });
    CreateProgramForms(application);
    TForm1& form = *Form1;

    form.Edit5->setText(QString::fromStdString(count));
    for (std::size_t k = 0; k < surfaces.size(); ++k) {
        EnterSurfaceThroughWindow(form, SurfaceLabels().at(k), surfaces[k].radius,
                                  surfaces[k].distance, surfaces[k].index);
    }
    std::cout << "加入\n";
    PrintWindow(form, messages);

    const std::pair<const char*, QAbstractButton*> commands[] = {
        {"執行(正向追跡)", form.Button1}, {"執行(逆向追跡)", form.Button2}, {"圖形", form.BitBtn1}};
    for (const auto& [name, button] : commands) {
        messages.clear();
        button->click();
        std::cout << name << "\n";
        PrintWindow(form, messages);
    }
}

} // namespace

int main(int argc, char** argv) {
    UseOffscreenPlatformAndPrivateRuntime("golden");
    const QApplication qt(argc, argv);
    try {
        for (int k = 1; k < argc; ++k) {
            TypeAndRun(TypedLensOfArgument(argv[k]));
        }
    } catch (const Exception& exception) {
        std::cerr << "golden_window_texts: " << MessageBoxText(exception) << "\n";
        return 1;
    }
    std::cout.flush();
    return std::cout ? 0 : 1;
}
