#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The information window: one entity's name, description and portrait. It
// shows frmMain::instance()->INFO_BOX_ENTITY and has no other input.
class frmInfo : public QDialog {
    Q_OBJECT

public:
    explicit frmInfo(QWidget* parent = nullptr);

    // Loads a new window for the main window's entity, centres it on over and
    // shows it modally; returns when it has closed. The window has no owner.
    static void showFor(QWidget* over);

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

    // The pictures folder, ending in "/".
    QString PicFolder;
};
