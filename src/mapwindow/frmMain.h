#pragma once

#include <QMainWindow>

// The main window: the maps, their menus and the entity markers.
class frmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit frmMain(QWidget* parent = nullptr);
};
