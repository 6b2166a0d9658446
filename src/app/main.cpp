#include "FirstPaintProbe.h"
#include "mapwindow/frmMain.h"
#include "platform/GuiPlatform.h"
#include "platform/QtTranslations.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Zorvat"));
    platform::installGuiPlatform();
    // Qt's dialogs and buttons in the user's language, as Windows gave them.
    platform::installQtTranslations(QLocale::system());

    // The program folder is the executable's folder.
    frmMain window(QCoreApplication::applicationDirPath());
    FirstPaintProbe::installIfAsked(&window);
    if (!window.Form_Initialize())
        return 0;
    return app.exec();
}
