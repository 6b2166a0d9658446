#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class MapOperations;

// The print window: a printer and the orientation, then the main window as
// shown on the screen, on one page.
class frmPrint : public QDialog {
    Q_OBJECT

public:
    // main: the main window that is printed.
    explicit frmPrint(MapOperations* main, QWidget* parent = nullptr);

    // Creates the window, loads it and shows it modally as the main window's
    // own, centred on it.
    static void showFor(MapOperations* main);

    void Form_Load();
    void cboPrinters_Click();
    void btnPrint_Click();
    void btnCancel_Click();

    QLabel* imgBanner = nullptr;
    QLabel* lblPrinters = nullptr;
    QComboBox* cboPrinters = nullptr;
    QRadioButton* rbQuerformat = nullptr;
    QRadioButton* rbHochformat = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    MapOperations* main_;
};
