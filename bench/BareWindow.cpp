// The yardstick of the start-up benchmark: a bare main window that loads one
// map-sized JPEG and paints it, built with the same compiler and Qt.
//
//   BareWindow picture.jpg

#include "FirstPaintProbe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QMainWindow window;
    auto* picture = new QLabel(&window);
    picture->setPixmap(QPixmap(QString::fromLocal8Bit(argv[1])));
    window.setCentralWidget(picture);
    window.resize(1024, 768);
    FirstPaintProbe::installIfAsked(&window);
    window.show();
    return app.exec();
}
