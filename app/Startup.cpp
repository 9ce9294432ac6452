#include "Startup.h"

#include "FirstOrderWindow.h"
#include "Unit1.h"
#include "layout/Unit2.h"
#include "platform/Application.h"
#include "platform/Exceptions.h"

#include <QApplication>

void CreateProgramForms(TApplication& application) {
    application.Initialize();
    application.CreateForm(Form1);
    application.CreateForm(Form2);
    AttachFirstOrderWindow(*Form1, *Form2);
}

int RunProgram(int& argc, char** argv) {
    const QApplication qtApplication(argc, argv);
    TApplication application;
    try {
        CreateProgramForms(application);
        application.Run();
    } catch (const Exception& exception) {
        application.ShowException(exception);
    } catch (...) {
        // Whatever else escapes is reported as an exception without a message.
        application.ShowException(Exception(""));
    }
    return 0;
}
