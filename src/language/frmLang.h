#pragma once

#include <QDialog>
#include <QStringList>

class GridListItem;
class GridListbox;
class Hyperlinks;
class MapOperations;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

// The language chooser: the built-in German and every pack of the language
// folder, each with its flag, and the metadata of one language below. Select
// (Enter, or a double click on a row) applies the selected row; Cancel (Esc)
// changes nothing. It reads the language state and changes it only by Select.
class frmLang : public QDialog {
    Q_OBJECT

public:
    // main: the main window the chosen language is applied to.
    explicit frmLang(MapOperations* main, QWidget* parent = nullptr);

    // Loads a new chooser and shows it modally as the main window's own,
    // centred on it; returns when it has closed.
    static void showFor(MapOperations* main);

    // Lists the languages, marks the one in effect and shows its metadata.
    void Form_Load();
    // Shows the clicked row's metadata and flag; nothing else changes.
    void glbLang_RowClick(const GridListItem& Item);
    void glbLang_DblClick();
    // Applies the selected row: the language state, the configuration, the
    // main window's texts and its map display; then the chooser closes.
    // Without a selected row nothing happens.
    void btnSelect_Click();
    void btnAbort_Click();
    // Open a new mail / the web page of the metadata shown.
    void lblEMail_Click();
    void lblWebSite_Click();
    void tmrLink_Timer();

    // The link labels of the chooser, kept across its openings.
    static Hyperlinks& HyperLinks();

    // The pack ids found by the last listing of the language folder.
    QStringList LanguageFolders;

    // Controls as designed.
    GridListbox* glbLang = nullptr;
    QGroupBox* fraMetaData = nullptr;
    QLabel* imgCurrentLang = nullptr;
    QLabel* lblCurrentLang = nullptr;
    QLabel* lblVersionCaption = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblAuthorCaption = nullptr;
    QLabel* lblAuthor = nullptr;
    QLabel* lblEMailLabel = nullptr;
    QLabel* lblEMail = nullptr;
    QLabel* lblWebSiteLabel = nullptr;
    QLabel* lblWebSite = nullptr;
    QPushButton* btnSelect = nullptr;
    QPushButton* btnAbort = nullptr;
    QLabel* imgLangGerman = nullptr;
    QLabel* imgNoFlag = nullptr;
    QLabel* imgBuffer = nullptr;
    QTimer* tmrLink = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, double left,
                     double top, double width, double height, double pointSize, bool bold);
    void setLabelText(QLabel* label, const QString& text);
    void showGermanMetaData();
    void showMetaData(const QString& languageFile);
    void reportUnsavedChoice();

    // The built-in German caption.
    static QString germanCaption();

    MapOperations* main_;
};

// The chooser's link records back to none (tests).
void resetLanguageChooserForTests();
