#include "mapwindow/frmMain.h"
#include "platform/GuiPlatform.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    platform::installGuiPlatform();

    frmMain window;
    window.show();
    return app.exec();
}
