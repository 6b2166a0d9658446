#pragma once

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPixmap>
#include <QStringList>

#include "mapwindow/MapCanvas.h"
#include "mapwindow/MapOperations.h"
#include "mapwindow/MenuTable.h"
#include "mapwindow/ProgramConfiguration.h"
#include "platform/Printers.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QToolButton;
class WindowServices;
class ctlLocation;

// The main window: the maps, their menus and the entity markers. It is the
// start form and owns every window it opens. It opens them through its
// WindowServices, and they are handed its MapOperations: the search and the
// perk browser show their results on its map, the language chooser switches
// its texts and puts the start picture back, the print window prints it.
class frmMain : public QMainWindow, public MapOperations {
    Q_OBJECT

    // The configuration and the paths, read at start-up; the public paths
    // below refer to its slots.
    ProgramConfiguration config_;
    // The map with its markers, the window's central widget; the controls
    // below named after it are its own.
    MapCanvas* const canvas_;

public:
    // programFolder: the folder of the program's files (the executable's
    // folder when the program runs); windows: what opens the other windows,
    // kept for the window's life.
    frmMain(const QString& programFolder, WindowServices& windows, QWidget* parent = nullptr);
    ~frmMain() override;

    // MapOperations, for the windows it opens; the file paths further below.
    void ShowSearchHit(const SearchHit& hit) override;
    void ShowPerkTeachers(const QString& dataFile, const QString& kind,
                          const QString& header) override;
    QString InfoBoxEntity() const override { return INFO_BOX_ENTITY; }
    void resetToStartPicture() override;
    void switchLanguage() override;
    void enableFindAgain() override;
    const QString& infoDataPath() const override { return config_.infoDataPath(); }
    QWidget* ownerWindow() override { return this; }

    // Start-up: reads the configuration, checks the map files (a missing one
    // ends the program), shows the window, sets up the language and opens the
    // language chooser when German is in effect on a non-German system.
    // Returns false when the program was ended.
    bool Form_Initialize();

    const QString& programFolder() const override { return programFolder_; }

    // A region's data file and picture in the program folder, set at
    // start-up; empty for Map::None.
    const QString& dataPath(MenuTable::Map map) const override { return config_.dataPath(map); }
    const QString& picturePath(MenuTable::Map map) const override {
        return config_.picturePath(map);
    }

    // Public paths, set at start-up.
    const QString& DATA_HALVENOR = dataPath(MenuTable::Map::Halvenor);
    const QString& DATA_KELSTRAND = dataPath(MenuTable::Map::Kelstrand);
    const QString& DATA_DURASHI = dataPath(MenuTable::Map::Durashi);
    const QString& DATA_ULMARAK = dataPath(MenuTable::Map::UlMarak);
    const QString& DATA_ancestors = dataPath(MenuTable::Map::Ancestors);
    const QString& DATA_INFO = config_.infoDataPath();
    const QString& MAP_HALVENOR = picturePath(MenuTable::Map::Halvenor);
    const QString& MAP_KELSTRAND = picturePath(MenuTable::Map::Kelstrand);
    const QString& MAP_DURASHI = picturePath(MenuTable::Map::Durashi);
    const QString& MAP_ULMARAK = picturePath(MenuTable::Map::UlMarak);
    const QString& MAP_ancestors = picturePath(MenuTable::Map::Ancestors);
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
    void miFind_Click();
    void miPrint_Click();
    void mnuExtras_Click();
    void miAbout_Click();
    // Prints the client area as shown on one page of the current printer,
    // named after the map's region and the day.
    platform::Printers::Outcome PrintForm(QString* error) override;
    void miFindAgain_Click();
    // A perks item of a region menu: the perk browser of that region.
    void perksCommand(const MenuTable::Entry& entry);

    // The all-markers view: every entity of a kind on a map, each with its
    // name label (or, with NoLabel, a label only under the mouse) and the
    // header at the top right.
    void ChangeMulti(const QString& Map, const QString& Data, const QString& Group,
                     const QString& MultiInfoCaption, bool NoLabel);
    // Hides every marker and label, the header, the list and the info button.
    void ClearUI();
    // Twips of the reference picture to twips of the displayed picture.
    int ResampleX(int t) const;
    int ResampleY(int t) const;

    // The list view: the entities of a kind in the list, one chosen at a time.
    void Change(const QString& Map, const QString& Data, const QString& KindX);
    void cboItems_Click();
    // imgMap shows the picture of that file, decoded once while the file
    // stays the same; the start picture when it cannot be loaded.
    void showMapPicture(const QString& path);
    // Lays the window out and draws the last view again.
    void Form_Resize();

    // Marker interaction.
    void InfoMulti(const QString& nameX);
    void btnInfo_Click();
    void DOT_DblClick(int index);
    void lblDOT_DblClick(int index);
    void ITEM_DblClick();
    void lblCaption_DblClick();
    void DOT_MouseMove(int index);
    void lblDOT_MouseMove(int index);
    void lblCaption_MouseMove();

    // A category item of the region menus.
    void categoryCommand(const MenuTable::Entry& entry);

    // The window's outer size in twips, as Windows counted it: the area under
    // the menu bar plus 90 twips wide and 800 twips high.
    double outerWidthTwips() const;
    double outerHeightTwips() const;

    // Where the list was last filled from (set only when a list is opened),
    // and its keys.
    QString CurrentData;
    QString CurrentKind;
    QStringList KeyList;

    // Controls as designed; the map's are the canvas's.
    QLabel* const imgMap;
    QComboBox* cboItems = nullptr;
    QToolButton* btnInfo = nullptr;
    QLabel* const lblCaption;
    QLabel* const lblMultiInfo;
    QFrame* linMenuSep = nullptr;
    ctlLocation* const ITEM;
    // The marker slots and their name labels: reaching one by index makes
    // it used, so the next clearing puts it back; they are made and dropped
    // by the canvas alone.
    const MapCanvas::Slots<ctlLocation> DOT;
    const MapCanvas::Slots<QLabel> lblDOT;

    static constexpr int kDesignMarkers = MapCanvas::kDesignMarkers;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool Form_Load();
    // The designed size, or on a screen too small for it the largest of the
    // same proportions; centred on the screen.
    void applyFirstSize();
    QString printName() const;
    // The built-in German caption of every item a pack translates.
    void restoreGermanCaptions();
    // Through the WindowServices: the search cache and the information
    // window belong to the search.
    void emptySearchCache();
    void showInfoWindow();
    int menuBarHeight(int width) const;
    // The single marker and its caption for an entity of that file and kind.
    void showSingle(const QString& data, const QString& kind, const QString& name);
    void setDescriptionTooltip(QLabel* label);
    void selectListEntry(int index);
    QString mapPictureOf(const QString& dataPath) const;
    void createControls();
    void createMenus();
    void connectCommand(const MenuTable::Entry& entry, QAction* action);
    void openDownloadAddress(const QString& key, const QString& fallback);

    WindowServices& windows_;
    QString programFolder_;
    QString listPrompt_;
    QHash<QString, QAction*> actions_;
    QHash<QString, QMenu*> menus_;
};
