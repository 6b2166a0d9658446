#include "FirstPaintProbe.h"
#include "app/ProgramWindows.h"
#include "mapwindow/frmMain.h"
#include "platform/GuiPlatform.h"
#include "platform/QtTranslations.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Zorvat"));
    platform::installGuiPlatform();
    // Qt's dialogs and buttons in the user's language, as Windows gave them,
    // until the start-up knows the language in effect.
    platform::installQtTranslations(platform::userLocale());

    // The program folder is the executable's folder; the windows the main
    // window opens are the program's own.
    ProgramWindows windows;
    frmMain window(QCoreApplication::applicationDirPath(), windows);
    FirstPaintProbe::installIfAsked(&window);
    if (!window.Form_Initialize())
        return 0;
    return app.exec();
}
