#include "Startup.h"

#include "CommandLine.h"
#include "PrescriptionFileActions.h"
#include "Unit1.h"
#include "layout/Unit2.h"
#include "platform/Application.h"
#include "platform/Exceptions.h"

#include <QApplication>
#include <QFile>

#include <iostream>

void CreateProgramForms(TApplication& application) {
    application.Initialize();
    application.CreateForm(Form1);
    application.CreateForm(Form2);
}

int RunProgram(int& argc, char** argv) {
    const QApplication qtApplication(argc, argv);
    const WindowArguments arguments = ParseWindowArguments(argc, argv);
    if (arguments.usageError) {
        ReportUsageError(std::cerr, *arguments.usageError);
        return ExitUsage;
    }
    TApplication application;
    try {
        CreateProgramForms(application);
        if (arguments.file) {
            TPrescriptionFiles::Of(*Form1).OpenWhenShown(
                QFile::decodeName(arguments.file->c_str()));
        }
        application.Run();
    } catch (const Exception& exception) {
        application.ShowException(exception);
    } catch (...) {
        // Whatever else escapes is reported as an exception without a message.
        application.ShowException(Exception(""));
    }
    return 0;
}
