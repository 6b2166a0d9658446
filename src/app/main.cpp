#include "FirstPaintProbe.h"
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

    // The program folder is the executable's folder.
    frmMain window(QCoreApplication::applicationDirPath());
    FirstPaintProbe::installIfAsked(&window);
    if (!window.Form_Initialize())
        return 0;
    return app.exec();
}
