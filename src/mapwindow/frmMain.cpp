/*
 * Builds the main window, brings it up in the right size and language, and answers the menu
 * commands that open help, web pages or end the program. The constructor makes the controls and
 * menus with their built-in German captions; Form_Initialize must follow, which reads the
 * configuration, lets Form_Load check the map files and show the window, and then picks the
 * language. One menu table drives the creation of the actions, their wiring to handlers and their
 * later translation. The language in effect lives in globals such as gLanguage and gLangFile, so
 * these must be set before any text is chosen.
 */
#include "mapwindow/frmMain.h"

#include "controls/DesignFont.h"
#include "controls/OleColor.h"
#include "controls/Twips.h"
#include "controls/WindowPlacement.h"
#include "controls/ctlLocation.h"
#include "mapwindow/MapWindowGlobals.h"
#include "mapwindow/MenuTable.h"
#include "mapwindow/VersionInfo.h"
#include "mapwindow/WebAddresses.h"
#include "platform/Application.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramStarter.h"
#include "platform/ScreenMetrics.h"
#include "platform/Shell.h"
#include "support/FileSystem.h"
#include "support/IniOps.h"
#include "support/Language.h"
#include "support/Registry_Module.h"
#include "support/StringOps.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <optional>

namespace {

// The design's client area: 15,360 x 11,535 twips.
constexpr int kClientWidthTwips = 15360;
// At 15 twips per pixel, the usual 96 dpi, the client area is 1024 x 769 pixels.
constexpr int kClientHeightTwips = 11535;

// Only absolute web addresses are taken from the configuration: anything else
// (a program, a file) would be opened by the shell as well.
bool isWebAddress(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

// Gives the program its icon once the map has first been painted: decoding
// the icon is not needed for that paint, and the desktop shows the icon a
// moment later all the same. It is every window's icon, the main window's,
// its dialogs' and message boxes', those already open included.
class IconAfterFirstPaint : public QObject {
public:
    // The window is the parent, so the filter is deleted with it even if the watched widget is
    // never painted.
    IconAfterFirstPaint(QWidget* window, QWidget* painted) : QObject(window) {
        painted->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Taken off at the first paint, so the icon is set once. The queued call runs only
            // after control is back in the event loop, when this paint has been dealt with; a
            // direct call would put the decoding ahead of it.
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    QApplication::setWindowIcon(QIcon(QStringLiteral(":/zorvat.png")));
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        // The event is only observed: returning true would swallow the paint and leave the picture
        // blank.
        return false;
    }
};

} // namespace

// Members are initialised in the order the class declares them, not in the order of this list.
// canvas_ must therefore stay declared ahead of imgMap, ITEM, DOT and the others that are fetched
// from it. The canvas starts without a parent and gets its owner in createControls, through
// setCentralWidget.
frmMain::frmMain(const QString& programFolder, WindowServices& windows, QWidget* parent)
    : QMainWindow(parent), canvas_(new MapCanvas), imgMap(canvas_->picture()),
      lblCaption(canvas_->caption()), lblMultiInfo(canvas_->header()), ITEM(canvas_->item()),
      DOT(canvas_->markers()), lblDOT(canvas_->labels()), windows_(windows),
      programFolder_(QDir::fromNativeSeparators(programFolder)) {
    // The pictures are compiled into this static library; nothing else would
    // pull them into the program.
    Q_INIT_RESOURCE(resources);
    setObjectName(QStringLiteral("frmMain"));
    createControls();
    new IconAfterFirstPaint(this, imgMap);
    createMenus();
    // Comes after createMenus because the menu bar's height depends on its entries. The bar lies
    // inside the main window, so its height is added to leave the canvas the full designed area.
    const QSize client(Twips::toPixelsX(kClientWidthTwips), Twips::toPixelsY(kClientHeightTwips));
    resize(client.width(), client.height() + menuBarHeight(client.width()));
}

// A menu bar wraps its entries into more rows when the window is narrow, so the height is asked
// for a given width. A negative answer means that the height does not depend on the width, and the
// size hint is used.
int frmMain::menuBarHeight(int width) const {
    const int height = menuBar()->heightForWidth(width);
    return height >= 0 ? height : menuBar()->sizeHint().height();
}

void frmMain::applyFirstSize() {
    platform::ScreenMetrics& screen = platform::ScreenMetrics::instance();
    const QRect area = screen.availableGeometry();
    QSize client(Twips::toPixelsX(kClientWidthTwips), Twips::toPixelsY(kClientHeightTwips));
    // Without a known screen area there is nothing to fit into or centre on, so the designed size
    // is taken as it is.
    if (area.isEmpty()) {
        resize(client.width(), client.height() + menuBarHeight(client.width()));
        return;
    }
    // Where the designed size does not fit with the frame, the largest size
    // of the same proportions that does; the views scale to the picture.
    const QSize room = area.size().shrunkBy(screen.frameMargins(this, nullptr));
    // Both passes scale from the designed size. Scaling the result of the first pass again would
    // add up rounding losses and drift from the proportions.
    const double designedWidth = client.width();
    const double designedHeight = client.height();
    for (int pass = 0; pass < 2; ++pass) {
        // A narrower window's menu bar may need another row: a second pass.
        const int roomHeight = room.height() - menuBarHeight(client.width());
        if (client.width() <= room.width() && client.height() <= roomHeight)
            break;
        // The tighter direction decides. With a design of 1024 x 769, a room of 800 x 768 and a
        // menu bar of 20, the scales are 800/1024 = 0.78125 and 748/769 = 0.97, so the client
        // becomes 800 x 600. The lower limits of 1 keep the size positive when the menu bar alone
        // is higher than the room.
        const double scale = std::min(double(room.width()) / designedWidth,
                                      double(std::max(roomHeight, 1)) / designedHeight);
        client = QSize(std::max(int(designedWidth * scale), 1),
                       std::max(int(designedHeight * scale), 1));
    }
    resize(client.width(), client.height() + menuBarHeight(client.width()));
    WindowPlacement::centreOn(
        this, [] { return platform::ScreenMetrics::instance().availableGeometry(); });
}

frmMain::~frmMain() = default;

void frmMain::createControls() {
    MapCanvas* client = canvas_;
    setCentralWidget(client);
    imgMap->setPixmap(QPixmap(QStringLiteral(":/start.jpg")));

    cboItems = new QComboBox(client);
    cboItems->setObjectName(QStringLiteral("cboItems"));
    cboItems->setEditable(false);
    cboItems->setFont(DesignFont(9.75, false));
    // The list spans 11160 to 15375 twips, 15 past the client width, and the info button's 10800
    // to 11175 reaches 15 twips into the list. At 15 twips per pixel each of these is one pixel.
    cboItems->setGeometry(Twips::toPixels(11160, 0, 4215, 360));

    btnInfo = new QToolButton(client);
    btnInfo->setObjectName(QStringLiteral("btnInfo"));
    btnInfo->setIcon(QIcon(QStringLiteral(":/info.png")));
    btnInfo->setIconSize(QSize(16, 16));
    btnInfo->setGeometry(Twips::toPixels(10800, 5, 375, 360));
    btnInfo->hide();

    linMenuSep = new QFrame(client);
    linMenuSep->setObjectName(QStringLiteral("linMenuSep"));
    linMenuSep->setFrameShape(QFrame::HLine);
    linMenuSep->setFrameShadow(QFrame::Plain);
    {
        // A plain line is drawn in the text colour.
        QPalette palette = linMenuSep->palette();
        // Falls back to grey when the system colour cannot be resolved.
        palette.setColor(QPalette::WindowText,
                         OleColor::resolve(OleColor::kAppWorkspace).value_or(Qt::gray));
        linMenuSep->setPalette(palette);
    }
    linMenuSep->setGeometry(0, 0, Twips::toPixelsX(kClientWidthTwips), 1);
    // Over the picture and the caption, under the markers.
    linMenuSep->stackUnder(ITEM);
    client->keepAbove({btnInfo, cboItems});

    connect(client, &MapCanvas::itemDoubleClicked, this, &frmMain::ITEM_DblClick);
    connect(client, &MapCanvas::captionDoubleClicked, this, &frmMain::lblCaption_DblClick);
    connect(client, &MapCanvas::captionMouseMove, this, &frmMain::lblCaption_MouseMove);
    connect(client, &MapCanvas::markerMouseMove, this, &frmMain::DOT_MouseMove);
    connect(client, &MapCanvas::markerDoubleClicked, this, &frmMain::DOT_DblClick);
    connect(client, &MapCanvas::labelMouseMove, this, &frmMain::lblDOT_MouseMove);
    connect(client, &MapCanvas::labelDoubleClicked, this, &frmMain::lblDOT_DblClick);

    // activated comes only from the user's choice, also when the same entry is chosen again.
    // Filling the list or setting its index in code does not run the handler, as
    // currentIndexChanged would.
    connect(cboItems, &QComboBox::activated, this, &frmMain::cboItems_Click);
    connect(btnInfo, &QToolButton::clicked, this, &frmMain::btnInfo_Click);

    client->resize(Twips::toPixelsX(kClientWidthTwips), Twips::toPixelsY(kClientHeightTwips));
}

void frmMain::createMenus() {
    QMenuBar* bar = menuBar();
    for (const MenuTable::Entry& entry : MenuTable::entries()) {
        const QString name = QString::fromLatin1(entry.name);
        // Parents are looked up among the submenus already made, so in the table a submenu must
        // stand before its entries. In a release build, where the assertion is gone, an entry
        // placed too early would land on the menu bar itself.
        QMenu* parentMenu =
            entry.parent ? menus_.value(QString::fromLatin1(entry.parent)) : nullptr;
        Q_ASSERT(!entry.parent || parentMenu);
        const QString caption = QString::fromUtf8(entry.caption);

        QAction* action = nullptr;
        if (entry.type == MenuTable::EntryType::Submenu) {
            QMenu* menu = parentMenu ? parentMenu->addMenu(caption) : bar->addMenu(caption);
            menu->setObjectName(name);
            menus_.insert(name, menu);
            // A submenu is registered by its menuAction, so caption, visibility and lookup by name
            // work for it as for a plain item.
            action = menu->menuAction();
        } else if (entry.type == MenuTable::EntryType::Separator) {
            action = parentMenu ? parentMenu->addSeparator() : bar->addSeparator();
        } else {
            action = parentMenu ? parentMenu->addAction(caption) : bar->addAction(caption);
        }
        action->setObjectName(name);
        if (entry.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
        action->setEnabled(entry.startsEnabled);
        // A hidden entry still gets its action, so menuAction finds it and Translate_UI can set
        // its caption.
        action->setVisible(entry.type != MenuTable::EntryType::Hidden);
        actions_.insert(name, action);
        connectCommand(entry, action);
    }
}

// Category and perks entries are wired by their type and share one handler each, which receives
// the table entry. The rest are matched by name against the handler table, which is built once, on
// the first call.
void frmMain::connectCommand(const MenuTable::Entry& entry, QAction* action) {
    using Handler = void (frmMain::*)();
    static const QHash<QString, Handler> handlers = {
        {QStringLiteral("miHelp"), &frmMain::miHelp_Click},
        {QStringLiteral("miReadMe"), &frmMain::miReadMe_Click},
        {QStringLiteral("miUpdateZorvat"), &frmMain::miUpdateZorvat_Click},
        {QStringLiteral("miUpdate"), &frmMain::miUpdate_Click},
        {QStringLiteral("miDownloadTranslatorSDK"), &frmMain::miDownloadTranslatorSDK_Click},
        {QStringLiteral("miVuskHomeSite"), &frmMain::miVuskHomeSite_Click},
        {QStringLiteral("miVantrelForum"), &frmMain::miVantrelForum_Click},
        {QStringLiteral("miLorehall"), &frmMain::miLorehall_Click},
        {QStringLiteral("miSiteBrightfen"), &frmMain::miSiteBrightfen_Click},
        {QStringLiteral("miSiteRuneward"), &frmMain::miSiteRuneward_Click},
        {QStringLiteral("miSiteQuendal"), &frmMain::miSiteQuendal_Click},
        {QStringLiteral("miQuit"), &frmMain::miQuit_Click},
        {QStringLiteral("sep13"), &frmMain::sep13_Click},
        {QStringLiteral("sep40"), &frmMain::sep40_Click},
        {QStringLiteral("mnuLanguage"), &frmMain::mnuLanguage_Click},
        {QStringLiteral("miFind"), &frmMain::miFind_Click},
        {QStringLiteral("miPrint"), &frmMain::miPrint_Click},
        {QStringLiteral("mnuExtras"), &frmMain::mnuExtras_Click},
        {QStringLiteral("miAbout"), &frmMain::miAbout_Click},
        {QStringLiteral("miFindAgain"), &frmMain::miFindAgain_Click},
    };
    if (entry.type == MenuTable::EntryType::Category) {
        // The lambda holds a reference to the table's entry, not a copy, so the table must stay in
        // place for as long as the window lives.
        connect(action, &QAction::triggered, this, [this, &entry] { categoryCommand(entry); });
        return;
    }
    if (entry.type == MenuTable::EntryType::Perks) {
        connect(action, &QAction::triggered, this, [this, &entry] { perksCommand(entry); });
        return;
    }
    // An entry without a row here stays unconnected and nothing reports it, which suits submenus
    // and plain separators. A renamed menu entry needs its row renamed too, or its command does
    // nothing.
    const auto handler = handlers.constFind(QString::fromLatin1(entry.name));
    if (handler != handlers.constEnd())
        connect(action, &QAction::triggered, this, *handler);
}

// Gives null for an unknown name. Form_Load, Translate_UI and enableFindAgain use the result
// without a test, so the names they pass must exist in the menu table.
QAction* frmMain::menuAction(const QString& name) const {
    return actions_.value(name);
}

QMenu* frmMain::submenu(const QString& name) const {
    return menus_.value(name);
}

// The order matters: the path globals are set before Form_Load, and the language is settled after
// it, once the window is shown. On false the program has already been told to end, so the caller
// must not go on with this window.
bool frmMain::Form_Initialize() {
    emptySearchCache();
    // The configuration and the paths are read at once; the globals take
    // them at the steps that set them.
    config_ = ProgramConfiguration::read(programFolder_);
    gIniFile = config_.iniFile();
    gExtrasFolder = config_.extrasFolder();
    gPicsFolder = config_.picsFolder();
    gLangFolder = config_.langFolder();

    if (!Form_Load())
        return false;

    StartPicture = imgMap->pixmap();

    // Until here gLanguage held the pack id; from now on the language name.
    gLangName = gLanguage;
    // Runs after the pack id has been saved in gLangName, since it overwrites it; miHelp_Click
    // builds the path of the pack's help file from that id. A pack that names no language counts
    // as German from here on.
    gLanguage = IniOps::ReadIniValue(gLangFile, QStringLiteral("general"),
                                     QStringLiteral("language"), QString());
    if (gLanguage.isEmpty())
        gLanguage = kGermanLanguage;
    FollowLanguageInQtTexts();

    if (!GermanInEffect())
        Translate_UI();
    else
        Translate_UI_DE();
    CacheTranslationTable();

    // Windows keeps a three-letter code here, such as "DEU"; lower-casing makes the comparison
    // independent of its case. Only the code for German of Germany matches: with "DEA", Austrian
    // German, the chooser opens.
    const QString windowsLanguage =
        StringOps::Trim(Registry_Module::ReadRegistryValue(
                            QStringLiteral("HKEY_CURRENT_USER\\Control Panel\\International\\"),
                            QStringLiteral("sLanguage")))
            .toLower();
    if (GermanInEffect() && windowsLanguage != QLatin1String("deu"))
        mnuLanguage_Click();
    return true;
}

bool frmMain::Form_Load() {
    AppTitle = VersionInfo::kTitle;
    AppVersion = VersionInfo::versionText();

    gNoExtras = config_.noExtras();
    if (config_.extrasHidden())
        menuAction(QStringLiteral("mnuExtras"))->setVisible(false);
    gNoLang = config_.noLang();
    if (config_.languageHidden())
        menuAction(QStringLiteral("mnuLanguage"))->setVisible(false);
    gEdition = config_.edition();
    // The caption joins title, version and edition, so it is set only after gEdition has its
    // value.
    setWindowTitle(AppTitle + QLatin1Char(' ') + AppVersion + QLatin1Char(' ') + gEdition);

    ITEM->hide();
    cboItems->hide();

    // DATA_..., MAP_... and DATA_INFO are the configuration's, read above.
    QDir::setCurrent(programFolder_);

    // Set before the map files are checked, because FileNotFound chooses the language of its
    // message from these globals.
    gLanguage = config_.packId();
    gLangPath = config_.langPath();
    gLangFile = config_.langFile();

    if (const std::optional<QString> missing = config_.firstMissingMapFile()) {
        FileNotFound(*missing);
        return false;
    }

    // Sized and centred before show, so the window does not appear in one place and then jump.
    // Neither happens when a map file is missing.
    applyFirstSize();
    show();
    return true;
}

void frmMain::FileNotFound(const QString& missingFile) {
    hide();
    const QString germanText = QStringLiteral("Die folgende Datei fehlt: ") + missingFile +
                               QStringLiteral("\r\nDas Programm kann nicht fortgesetzt werden.");
    const QString germanTitle = QStringLiteral("Fehler");
    QString text = germanText;
    QString title = germanTitle;
    if (!GermanInEffect()) {
        // A pack without these texts would show an empty box before the end:
        // its missing texts fall back to the German ones. The line breaks are
        // made before the path goes in, so a path cannot break the message.
        const QString packText = IniOps::ReadIniValue(gLangFile, QStringLiteral("ui"),
                                                      QStringLiteral("FileNotFound"), QString());
        if (!packText.isEmpty()) {
            text = packText;
            // The pack writes a line break as the two characters \n. With the path put in first, a
            // folder such as C:\new would have its "\n" turned into a line break.
            text.replace(QLatin1String("\\n"), QLatin1String("\r\n"));
            text.replace(QLatin1String("%s"), missingFile);
        }
        const QString packTitle = IniOps::ReadIniValue(
            gLangFile, QStringLiteral("ui"), QStringLiteral("FileNotFoundCaption"), QString());
        if (!packTitle.isEmpty())
            title = packTitle;
    }
    platform::MessageBoxes::instance().show(this, platform::MessageBoxes::Icon::Critical, title,
                                            text);
    close();
    platform::endProgram();
}

// Replaces the caption of every entry that has a language key and leaves the others as built. The
// English text of the table is handed over as the default for a key.
void frmMain::Translate_UI() {
    // Some two hundred texts of one file.
    const IniOps::ReadScope scope;
    for (const MenuTable::Entry& entry : MenuTable::entries()) {
        if (!entry.langKey)
            continue;
        menuAction(QString::fromLatin1(entry.name))
            ->setText(LanguageText(QStringLiteral("menus"), QString::fromLatin1(entry.langKey),
                                   QString::fromUtf8(entry.englishDefault)));
    }
    listPrompt_ = QStringLiteral("   ") +
                  LanguageText(QStringLiteral("ui"), QStringLiteral("ComboBoxPrompt"),
                               QStringLiteral("------------ Please select ------------"));
    gInfoButtonToolTip =
        LanguageText(QStringLiteral("ui"), QStringLiteral("InfoButtonToolTip"),
                     QStringLiteral("Displays informations about selected entity."));
    btnInfo->setToolTip(gInfoButtonToolTip);
}

// Sets no menu captions: at start-up they are still the built-in German ones, and after a switch
// restoreGermanCaptions puts them back first.
void frmMain::Translate_UI_DE() {
    listPrompt_ = QStringLiteral("  ------------ Bitte Auswählen ------------");
    gInfoButtonToolTip = QStringLiteral("Zeigt Informationen zur ausgewählten Entität an.");
    btnInfo->setToolTip(gInfoButtonToolTip);
}

void frmMain::CacheTranslationTable() {
    BuildTranslationTable();
}

// Takes the direction from GermanInEffect, so the language globals must already describe the new
// language when this is called. Going from one pack to another needs no German step in between, as
// Translate_UI sets every translatable caption anew.
void frmMain::switchLanguage() {
    if (GermanInEffect()) {
        restoreGermanCaptions();
        Translate_UI_DE();
    } else {
        Translate_UI();
        CacheTranslationTable();
    }
}

void frmMain::restoreGermanCaptions() {
    // The captions a pack translates; the rest never change.
    for (const MenuTable::Entry& entry : MenuTable::entries()) {
        if (!entry.langKey)
            continue;
        if (QAction* action = menuAction(QString::fromLatin1(entry.name)))
            action->setText(QString::fromUtf8(MenuTable::germanCaptionAfterSwitch(entry)));
    }
}

void frmMain::enableFindAgain() {
    menuAction(QStringLiteral("miFindAgain"))->setEnabled(true);
}

// Clears the markers, labels and list first, since they belong to the map being replaced and would
// otherwise lie over the start picture.
void frmMain::resetToStartPicture() {
    ClearUI();
    imgMap->setPixmap(StartPicture);
}

// Only miHelp_Click looks at the result; the other commands ignore a failure.
int frmMain::ShellExec(const QString& uri) {
    return platform::Shell::instance().execute(this, QStringLiteral("open"), uri, programFolder_);
}

// Tries the pack's help file first and falls back to the one in the program folder when the shell
// answers 32 or less. The pack id is appended directly to gLangPath, which must therefore end in a
// separator. Quoting keeps a path with spaces in one piece.
void frmMain::miHelp_Click() {
    // A pack's own help file is found by the shell's failure, not by a test.
    if (gLangName != kGermanLanguage &&
        ShellExec(FileSystem::Quoted(gLangPath + gLangName + QStringLiteral("/zorvat.chm"))) > 32)
        return;
    ShellExec(FileSystem::Quoted(programFolder_ + QStringLiteral("/zorvat.chm")));
}

void frmMain::miReadMe_Click() {
    // The current folder belongs to the whole process and can have changed since start-up, so it
    // is set again.
    QDir::setCurrent(programFolder_);
    const QString readMe =
        PackCopyOr(QStringLiteral("readme.html"), programFolder_ + QStringLiteral("/readme.html"));
    // The page goes as one argument, never inside a command line to be split again.
    platform::ProgramStarter::instance().startProgram(QStringLiteral("mshta.exe"), {readMe},
                                                      QString());
}

void frmMain::openDownloadAddress(const QString& key, const QString& fallback) {
    QString address =
        StringOps::Trim(IniOps::ReadIniValue(gIniFile, QStringLiteral("urls"), key, QString()));
    if (address.isEmpty() || !isWebAddress(address))
        address = fallback;
    ShellExec(address);
}

void frmMain::miUpdateZorvat_Click() {
    openDownloadAddress(QStringLiteral("Download"), WebAddresses::kDownloadArchive);
}

void frmMain::miUpdate_Click() {
    openDownloadAddress(QStringLiteral("vuskpatch"), WebAddresses::kGamePatchPage);
}

void frmMain::miDownloadTranslatorSDK_Click() {
    // The configuration must use the key in this very spelling for its address to be found;
    // otherwise the same archive opens as for miUpdateZorvat_Click.
    openDownloadAddress(QStringLiteral("tranlatorsdk"), WebAddresses::kDownloadArchive);
}

void frmMain::miVuskHomeSite_Click() {
    // This address and those of the following commands are built-in constants, so they go to the
    // shell without the isWebAddress test that configured ones need.
    ShellExec(WebAddresses::kGameHomePage);
}
void frmMain::miVantrelForum_Click() {
    ShellExec(WebAddresses::kPublisherForum);
}
void frmMain::miLorehall_Click() {
    ShellExec(WebAddresses::kLorehall);
}
void frmMain::miSiteBrightfen_Click() {
    ShellExec(WebAddresses::kBrightfen);
}
void frmMain::miSiteRuneward_Click() {
    ShellExec(WebAddresses::kRuneward);
}
void frmMain::miSiteQuendal_Click() {
    ShellExec(WebAddresses::kQuendal);
}

void frmMain::miQuit_Click() {
    close();
    platform::endProgram();
}

// Both "|" entries are disabled from the start; a click that still arrives
// only beeps.
void frmMain::sep13_Click() {
    platform::MessageBoxes::instance().beep();
}
void frmMain::sep40_Click() {
    platform::MessageBoxes::instance().beep();
}
