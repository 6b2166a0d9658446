#pragma once

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPixmap>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QToolButton;
class ctlLocation;

namespace MenuTable {
struct Entry;
}

// The main window: the maps, their menus and the entity markers. It is the
// start form; other windows reach it through frmMain::instance().
class frmMain : public QMainWindow {
    Q_OBJECT

public:
    // programFolder: the folder of the program's files (the executable's
    // folder when the program runs).
    explicit frmMain(const QString& programFolder, QWidget* parent = nullptr);
    ~frmMain() override;

    // The one main window, or nullptr.
    static frmMain* instance();

    // Start-up: reads the configuration, checks the map files (a missing one
    // ends the program), shows the window, sets up the language and opens the
    // language chooser when German is in effect on a non-German system.
    // Returns false when the program was ended.
    bool Form_Initialize();

    const QString& programFolder() const { return programFolder_; }

    // Public paths, set at start-up.
    QString DATA_HALVENOR, DATA_KELSTRAND, DATA_DURASHI, DATA_ULMARAK, DATA_ancestors;
    QString DATA_INFO;
    QString MAP_HALVENOR, MAP_KELSTRAND, MAP_DURASHI, MAP_ULMARAK, MAP_ancestors;
    // The entity the information window shows, as displayed.
    QString INFO_BOX_ENTITY;
    // The picture imgMap shows as designed, kept to be put back.
    QPixmap StartPicture;

    QString AppTitle;
    QString AppVersion;

    // Reports the missing map file and ends the program.
    void FileNotFound(const QString& missingFile);

    // Captions from the language pack in effect / the built-in German texts.
    void Translate_UI();
    void Translate_UI_DE();
    void CacheTranslationTable();

    // Opens a document or address through the shell ("open", the program
    // folder as working folder); above 32 means success.
    int ShellExec(const QString& uri);

    // The first entry of the entity list.
    const QString& ListPrompt() const { return listPrompt_; }

    // A menu entry by its control name (a submenu's action for a submenu).
    QAction* menuAction(const QString& name) const;
    QMenu* submenu(const QString& name) const;

    // Menu commands.
    void miHelp_Click();
    void miReadMe_Click();
    void miUpdateZorvat_Click();
    void miUpdate_Click();
    void miDownloadTranslatorSDK_Click();
    void miVuskHomeSite_Click();
    void miVantrelForum_Click();
    void miLorehall_Click();
    void miSiteBrightfen_Click();
    void miSiteRuneward_Click();
    void miSiteQuendal_Click();
    void miQuit_Click();
    void sep13_Click();
    void sep40_Click();
    void mnuLanguage_Click();

    // Controls as designed.
    QLabel* imgMap = nullptr;
    QComboBox* cboItems = nullptr;
    QToolButton* btnInfo = nullptr;
    QLabel* lblCaption = nullptr;
    QLabel* lblMultiInfo = nullptr;
    QFrame* linMenuSep = nullptr;
    ctlLocation* ITEM = nullptr;
    QList<ctlLocation*> DOT;
    QList<QLabel*> lblDOT;

    static constexpr int kDesignMarkers = 81;

Q_SIGNALS:
    // The start-up asks for the language chooser.
    void languageChooserRequested();

private:
    bool Form_Load();
    void createControls();
    void createMenus();
    void connectCommand(const MenuTable::Entry& entry, QAction* action);
    void openDownloadAddress(const QString& key, const QString& fallback);
    QLabel* createNameLabel(const QString& name);

    QString programFolder_;
    QString listPrompt_;
    QHash<QString, QAction*> actions_;
    QHash<QString, QMenu*> menus_;
};
