#include "mapwindow/frmMain.h"

#include <QLabel>

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Sarnholt 3 Interactive Map"));
    auto* placeholder = new QLabel(QStringLiteral("Zorvat"), this);
    placeholder->setAlignment(Qt::AlignCenter);
    setCentralWidget(placeholder);
    resize(1024, 769);
}
