#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class MapOperations;

// The information window: one entity's name, description and portrait. It
// shows the main window's InfoBoxEntity() and has no other input.
class frmInfo : public QDialog {
    Q_OBJECT

public:
    explicit frmInfo(const MapOperations* main, QWidget* parent = nullptr);

    // Loads a new window for the main window's entity and shows it modally as
    // the main window's own, centred on it; returns when it has closed.
    static void showFor(MapOperations* main);

    // Fills the window: caption, name, description and portrait, and the
    // pack's caption of the close button.
    void Form_Load();
    void btnClose_Click();

    // Controls as designed.
    QLabel* lblName = nullptr;
    QLabel* picPortrait = nullptr;
    QPlainTextEdit* txtInfo = nullptr;
    QPushButton* btnClose = nullptr;
    QLabel* imgBackup = nullptr;

private:
    void showPortrait(const QString& key);

    const MapOperations* main_;
    // The pictures folder, ending in "/".
    QString PicFolder;
};
