/*
 * Lists the extra documents that come with the program and opens the chosen one. Form_Load turns
 * the fixed table into rows, each carrying its file name as a tag; the select button and a double
 * click both read that tag back, and the file's extension picks the way it is opened. The window
 * stays open afterwards, so several extras can be opened in turn.
 */
#include "extras/frmExtras.h"

#include "controls/DesignFont.h"
#include "controls/GridListDesign.h"
#include "controls/GridListbox.h"
#include "controls/ToolWindow.h"
#include "controls/Twips.h"
#include "mapwindow/MapOperations.h"
#include "mapwindow/MapWindowGlobals.h"
#include "platform/ProgramStarter.h"
#include "platform/Shell.h"
#include "support/FileSystem.h"
#include "support/Language.h"
#include "support/StringOps.h"

#include <QLabel>
#include <QPushButton>

namespace {

// One row of the list. The German caption is used as it stands; in other languages the key looks
// the caption up and the English one is the fallback.
struct Extra {
    const char* german;
    const char* key;
    const char* english;
    // Bare file name with one dot: its extension decides how the entry is opened, so a new kind of
    // file needs a branch in btnSelect_Click as well.
    const char* file;
};

// In the order they are added; the sorted list shows them by caption.
constexpr Extra kExtras[] = {
    {"Perk-Übersicht", "PerksViewer", "Perklist", "perklist.chm"},
    {"Zauberbuch", "Spellbook", "Spellbook", "spellbook.chm"},
    {"Cheatliste", "Cheats", "Cheat list", "cheatlist.html"},
    {"Rufliste", "ReputationList", "Reputation list", "reputationlist.html"},
    {"Rüstungsliste", "ArmorList", "Armor list", "armorlist.chm"},
    {"Pflanzen und Kräuter", "PlantList", "Plant list", "plantlist.chm"},
    {"Teleportsteine", "TeleporterStones", "Teleporter stones", "teleporterstones.chm"},
};

// In twips: at 15 to the pixel, 4455 x 3345 is 297 x 223 pixels.
constexpr int kWidth = 4455;
constexpr int kHeight = 3345;

} // namespace

frmExtras::frmExtras(const MapOperations* main, QWidget* parent) : QDialog(parent), main_(main) {
    setObjectName(QStringLiteral("frmExtras"));
    setWindowTitle(QStringLiteral("Extras"));
    setFont(DesignFont(8, false));
    ToolWindow::setUp(this, kWidth, kHeight);

    glbExtras = new GridListbox(this);
    glbExtras->setObjectName(QStringLiteral("glbExtras"));
    (void)glbExtras->ReadProperties(
        GridListDesign(font(), QStringLiteral("Vorhandene Extras"), false));
    glbExtras->setGeometry(Twips::toPixels(120, 120, 4215, 2475));

    // Never shown: the label merely holds the picture that Add gives to each row.
    imgList = new QLabel(this);
    imgList->setObjectName(QStringLiteral("imgList"));
    imgList->setPixmap(QPixmap(QStringLiteral(":/perks/root.png")));
    imgList->hide();

    btnSelect = new QPushButton(QStringLiteral("A&uswählen"), this);
    btnSelect->setObjectName(QStringLiteral("btnSelect"));
    btnSelect->setGeometry(Twips::toPixels(1560, 2790, 1335, 375));
    btnSelect->setDefault(true);

    btnAbort = new QPushButton(QStringLiteral("&Abbrechen"), this);
    btnAbort->setObjectName(QStringLiteral("btnAbort"));
    btnAbort->setGeometry(Twips::toPixels(3000, 2790, 1335, 375));

    connect(btnSelect, &QPushButton::clicked, this, &frmExtras::btnSelect_Click);
    connect(btnAbort, &QPushButton::clicked, this, &frmExtras::btnAbort_Click);
    connect(glbExtras, &GridListbox::DblClick, this, &frmExtras::glbExtras_DblClick);
}

void frmExtras::showFor(MapOperations* main) {
    ToolWindow::showNew<frmExtras>(main, main->ownerWindow());
}

// Adds rows without clearing the list first, so it is meant to run once per window, as showNew
// does.
void frmExtras::Form_Load() {
    const bool german = GermanInEffect();
    if (!german) {
        const QString section = QStringLiteral("frmExtras");
        setWindowTitle(LanguageText(section, QStringLiteral("caption"), QStringLiteral("Extras")));
        btnSelect->setText(
            LanguageText(section, QStringLiteral("btnSelect"), QStringLiteral("Select")));
        btnAbort->setText(
            LanguageText(section, QStringLiteral("btnCancel"), QStringLiteral("Cancel")));
    }
    for (const Extra& extra : kExtras) {
        // The German captions hold umlauts and are read as UTF-8; keys, English captions and file
        // names are plain ASCII, for which Latin-1 is enough.
        const QString caption =
            german ? QString::fromUtf8(extra.german)
                   : LanguageText(QStringLiteral("frmExtras"), QString::fromLatin1(extra.key),
                                  QString::fromLatin1(extra.english));
        Add(caption, QString::fromLatin1(extra.file));
    }
}

void frmExtras::Add(const QString& Text, const QString& File) {
    glbExtras->AddItem(Text, imgList->pixmap(), File);
}

// Opens with the program folder as working folder and this window as the owner.
int frmExtras::ShellExec(const QString& URI) {
    return platform::Shell::instance().execute(this, QStringLiteral("open"), URI, programFolder());
}

void frmExtras::btnSelect_Click() {
    // ListIndex counts from 1, and 0 means that nothing is selected, while Rows counts from 0: the
    // first entry has index 1 and is row 0.
    const int index = glbExtras->ListIndex();
    if (index == 0)
        return;
    const QString tag = glbExtras->Rows().value(index - 1).Tag();
    // Takes the second field between dots: "perklist.chm" gives "chm". A type that matches none of
    // the branches below opens nothing.
    const QString type =
        StringOps::Trim(StringOps::GetSplitField(tag, 2, QStringLiteral("."))).toLower();
    const QString file = StringOps::Trim(tag).toLower();
    if (type == QLatin1String("exe"))
        Show_EXE(file);
    else if (type == QLatin1String("html"))
        Show_HTML(file);
    else if (type == QLatin1String("chm"))
        Show_CHM(file);
}

// Shares the button's path, so a double click with no row selected does nothing either.
void frmExtras::glbExtras_DblClick() {
    btnSelect_Click();
}

void frmExtras::btnAbort_Click() {
    reject();
}

// Empty without a main window; the paths built from it then begin with a slash.
QString frmExtras::programFolder() const {
    return main_ ? main_->programFolder() : QString();
}

// Hands PackCopyOr the bare name and the path in the extras folder under the program folder; its
// answer is the path that all three Show methods open.
QString frmExtras::documentPath(const QString& File) const {
    return PackCopyOr(File,
                      programFolder() + QLatin1Char('/') + gExtrasFolder + QLatin1Char('/') + File);
}

// Quoted because the path goes through the shell, where a space in a folder name could otherwise
// split it.
void frmExtras::Show_CHM(const QString& File) {
    ShellExec(FileSystem::Quoted(documentPath(File)));
}

void frmExtras::Show_HTML(const QString& File) {
    // The page goes as one argument, never inside a command line to be split again.
    platform::ProgramStarter::instance().startProgram(QStringLiteral("mshta.exe"),
                                                      {documentPath(File)}, QString());
}

// Started directly, with no shell between: the path is the program, nothing
// in it is read as arguments.
void frmExtras::Show_EXE(const QString& File) {
    // The program folder, not the extras folder, is the started program's working folder.
    platform::ProgramStarter::instance().startProgram(documentPath(File), {}, programFolder());
}
