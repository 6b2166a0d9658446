#include "mapwindow/frmMain.h"
#include "platform/GuiPlatform.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Zorvat"));
    platform::installGuiPlatform();

    // The program folder is the executable's folder.
    frmMain window(QCoreApplication::applicationDirPath());
    if (!window.Form_Initialize())
        return 0;
    return app.exec();
}
