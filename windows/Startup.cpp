#include "Startup.h"

#include "CaptionFonts.h"
#include "DisplayCheck.h"
#include "Language.h"
#include "MainWindowParts.h"
#include "PlatformStartGuard.h"
#include "ProgramIcon.h"
#include "Tooltips.h"
#include "cli/CommandLine.h"
#include "layout/Unit2.h"
#include "mainwindow/Unit1.h"
#include "platform/Application.h"
#include "platform/Exceptions.h"

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

TMainWindowParts& CreateProgramForms(TApplication& application) {
    application.Initialize();
    ApplyLanguage(StoredLanguage());
    InstallProgramIcon();
    application.CreateForm(Form1);
    application.CreateForm(Form2);
    InstallToolTips(*Form2);
    return *new TMainWindowParts(*Form1, *Form2);
}

void StartProgram(TApplication& application, const cli::WindowArguments& arguments) {
    TMainWindowParts& parts = CreateProgramForms(application);
    if (const std::optional<std::string> notice = MissingCaptionFontNotice({Form1, Form2})) {
        std::fprintf(stderr, "%s\n", notice->c_str());
    }
    if (arguments.file) {
        parts.Files().OpenWhenShown(QFile::decodeName(arguments.file->c_str()));
    }
}

int RunProgram(int& argc, char** argv) {
    // The arguments are checked first, before any display is reached: a usage error is
    // one whatever the display, even one that would never answer.
    const std::vector<const char*> ownArguments = WithoutQtOptions(argc, argv);
    if (const auto usageError =
            cli::ParseWindowArguments(static_cast<int>(ownArguments.size()), ownArguments.data())
                .usageError) {
        cli::ReportUsageError(std::cerr, *usageError);
        return cli::ExitUsage;
    }
    // Without a display Qt would end the program with advice to reinstall it.
    if (!GraphicalDisplayNamed(argc, argv)) {
        std::fprintf(stderr, "%s\n", NoDisplayMessage);
        return 1;
    }
    PlatformStartGuard platformStart(NamedDisplay(argc, argv), DisplayPatience());
    const QApplication qtApplication(argc, argv);
    platformStart.Finish();
    const cli::WindowArguments arguments = cli::ParseWindowArguments(argc, argv);
    if (arguments.usageError) {
        cli::ReportUsageError(std::cerr, *arguments.usageError);
        return cli::ExitUsage;
    }
    TApplication application;
    try {
        StartProgram(application, arguments);
        application.Run();
    } catch (const Exception& exception) {
        application.ShowException(exception);
    } catch (...) {
        // Whatever else escapes is reported as an exception without a message.
        application.ShowException(Exception(""));
    }
    return 0;
}
