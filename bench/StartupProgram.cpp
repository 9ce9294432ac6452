// The program's own start-up path, ending once the main window has been painted.
#include "QuitAfterFirstPaint.h"

#include "cli/CommandLine.h"
#include "platform/Application.h"
#include "windows/Startup.h"

#include <QApplication>

int main(int argc, char** argv) {
    const QApplication qtApplication(argc, argv);
    TApplication application;
    StartProgram(application, cli::WindowArguments{});
    QuitAfterFirstPaint quitter;
    application.MainForm()->installEventFilter(&quitter);
    application.Run();
    return 0;
}
