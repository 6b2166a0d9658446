#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class MapOperations;
class QPushButton;
class QTimer;

// The about box: title, version and edition, legal notice, description, the
// makers' mail and web links, credits, and a looping tune while it is open.
class frmAbout : public QDialog {
    Q_OBJECT

public:
    // main: the main window whose program folder holds the tune.
    explicit frmAbout(const MapOperations* main, QWidget* parent = nullptr);

    // Creates the box, loads it and shows it modally as the main window's
    // own, centred on the screen.
    static void showFor(MapOperations* main);

    void Form_Load();
    void Form_Unload();
    void btnOK_Click();
    void lblEMail_Click();
    void lblWebSite_Click();
    void tmrLink_Timer();

    QLabel* picBanner = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblCopyright = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblEMailLabel = nullptr;
    QLabel* lblEMail = nullptr;
    QLabel* lblWebSiteLabel = nullptr;
    QLabel* lblWebSite = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QLabel* lblSources = nullptr;
    QLabel* lblThanksTo = nullptr;
    QFrame* linWhite = nullptr;
    QFrame* LineGray = nullptr;
    QTimer* tmrLink = nullptr;
    QPushButton* btnOK = nullptr;

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const MapOperations* main_;
    bool unloaded_ = false;
};
