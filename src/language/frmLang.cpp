/*
 * Shows the built-in German and the installed language packs in a list, with the details of one
 * language below it. Each row's tag ties the parts together: it holds the path of the pack's
 * language file, or "*" for German, and both the row click and btnSelect_Click work from it. The
 * constructor builds everything in German with placeholder details, and Form_Load then fills the
 * list and translates the texts if needed. The mail and website labels act as links through an
 * event filter and a timer, with link records that outlive the window.
 */
#include "language/frmLang.h"

#include "controls/DesignFont.h"
#include "controls/GridListDesign.h"
#include "controls/GridListbox.h"
#include "controls/Hyperlinks.h"
#include "controls/OleColor.h"
#include "controls/ToolWindow.h"
#include "controls/Twips.h"
#include "language/EnumFoldersEx.h"
#include "mapwindow/MapOperations.h"
#include "mapwindow/VersionInfo.h"
#include "mapwindow/WebAddresses.h"
#include "platform/PathResolver.h"
#include "platform/Shell.h"
#include "platform/ShellTarget.h"
#include "support/IniOps.h"
#include "support/Language.h"
#include "support/StringOps.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

namespace {

// Marks the German row. btnSelect_Click compares the tag with the same literal and also stores it
// in gLangFile, so the two places must change together.
const QString kGermanTag = QStringLiteral("*");
const QString kGeneral = QStringLiteral("general");
const QString kSection = QStringLiteral("frmLang");

// The design's client area.
constexpr int kClientWidthTwips = 4590;
constexpr int kClientHeightTwips = 7695;

// Positions are in twips and relative to the widget's parent, so the labels in the group box count
// from its corner and not from the window's.
void place(QWidget* widget, double left, double top, double width, double height) {
    Twips::setLeft(widget, left);
    Twips::setTop(widget, top);
    Twips::setWidth(widget, width);
    Twips::setHeight(widget, height);
}

// A picture file, or a null pixmap when it is missing or no picture.
QPixmap loadPicture(const QString& path) {
    QPixmap picture;
    picture.load(platform::resolvePath(path));
    return picture;
}

// The empty default lets a value the pack does not give show as a blank label.
QString generalValue(const QString& languageFile, const QString& key) {
    return IniOps::ReadIniValue(languageFile, kGeneral, key, QString());
}

// The pack's flag lies beside its language file under the same name.
QString flagPathOf(const QString& languageFile) {
    // For example, "English/English.lng" becomes "English/English.bmp". A path with another ending
    // comes back unchanged.
    static const QString lng = QStringLiteral(".lng");
    if (!languageFile.endsWith(lng, Qt::CaseSensitive))
        return languageFile;
    return languageFile.left(languageFile.size() - lng.size()) + QStringLiteral(".bmp");
}

// Only the address itself goes to the mail program: a "?" or "#" part could
// ask it to attach files or fill in the mail.
QString mailAddress(const QString& text) {
    // For "name?subject=x" the cut is at 4 and "name" is left. Without either character indexOf
    // gives -1 and the text is used whole.
    const qsizetype cut = text.indexOf(QRegularExpression(QStringLiteral("[?#]")));
    return cut < 0 ? text : text.left(cut);
}

} // namespace

Hyperlinks& frmLang::HyperLinks() {
    // Created on the first call and kept until the program ends, so every chooser window shares
    // this one object.
    static Hyperlinks links;
    return links;
}

QString frmLang::germanCaption() {
    return QStringLiteral("Sprache auswählen");
}

void resetLanguageChooserForTests() {
    // Assigns a fresh value to the same object, so references to it that were taken earlier stay
    // valid.
    frmLang::HyperLinks() = Hyperlinks();
}

// Each control has a parent, so Qt deletes them together with the window. The texts set here are
// the final ones when German is in effect.
frmLang::frmLang(MapOperations* main, QWidget* parent) : QDialog(parent), main_(main) {
    setObjectName(QStringLiteral("frmLang"));
    setWindowTitle(germanCaption());
    ToolWindow::setUp(this, kClientWidthTwips, kClientHeightTwips);
    setFont(DesignFont(8, false));

    glbLang = new GridListbox(this);
    glbLang->setObjectName(QStringLiteral("glbLang"));
    (void)glbLang->ReadProperties(
        GridListDesign(font(), QStringLiteral("Vorhandene Sprachen"), true));
    place(glbLang, 120, 120, 4335, 4575);
    connect(glbLang, &GridListbox::RowClick, this, &frmLang::glbLang_RowClick);
    connect(glbLang, &GridListbox::DblClick, this, &frmLang::glbLang_DblClick);

    fraMetaData = new QGroupBox(QStringLiteral("Aktuelle Sprache"), this);
    fraMetaData->setObjectName(QStringLiteral("fraMetaData"));
    fraMetaData->setFont(DesignFont(9.75, false));
    place(fraMetaData, 120, 4800, 4335, 2295);

    // Used twice: as the first picture of the details and, in the hidden imgNoFlag, as the
    // fallback for packs without a flag.
    const QPixmap noFlag(QStringLiteral(":/no_flag.png"));
    imgCurrentLang = new QLabel(fraMetaData);
    imgCurrentLang->setObjectName(QStringLiteral("imgCurrentLang"));
    imgCurrentLang->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imgCurrentLang->setPixmap(noFlag);
    place(imgCurrentLang, 120, 360, 240, 240);

    lblCurrentLang = addLabel(fraMetaData, QStringLiteral("lblCurrentLang"),
                              QStringLiteral("<current lang>"), 480, 360, 1755, 300, 12, true);
    lblVersionCaption = addLabel(fraMetaData, QStringLiteral("lblVersionCaption"),
                                 QStringLiteral("Version:"), 120, 840, 870, 240, 9.75, true);
    lblVersion = addLabel(fraMetaData, QStringLiteral("lblVersion"), QStringLiteral("<version>"),
                          1200, 840, 870, 240, 9.75, false);
    lblAuthorCaption = addLabel(fraMetaData, QStringLiteral("lblAuthorCaption"),
                                QStringLiteral("Autor:"), 120, 1200, 615, 240, 9.75, true);
    lblAuthor = addLabel(fraMetaData, QStringLiteral("lblAuthor"), QStringLiteral("<author>"), 1200,
                         1200, 765, 240, 9.75, false);
    lblEMailLabel = addLabel(fraMetaData, QStringLiteral("lblEMailLabel"), QStringLiteral("eMail:"),
                             120, 1560, 645, 240, 9.75, true);
    lblEMail = addLabel(fraMetaData, QStringLiteral("lblEMail"), QStringLiteral("<email>"), 1200,
                        1560, 705, 240, 9.75, false);
    lblWebSiteLabel = addLabel(fraMetaData, QStringLiteral("lblWebSiteLabel"),
                               QStringLiteral("WebSite:"), 120, 1890, 960, 240, 9.75, true);
    lblWebSite = addLabel(fraMetaData, QStringLiteral("lblWebSite"), QStringLiteral("<url>"), 1200,
                          1890, 420, 240, 9.75, false);
    for (QLabel* link : {lblEMail, lblWebSite}) {
        Hyperlinks::designLink(link, OleColor::kBlue);
        link->setCursor(Qt::PointingHandCursor);
        // QLabel has no clicked signal, so eventFilter watches these two labels for mouse
        // releases.
        link->installEventFilter(this);
        // Setting the same text again serves only to measure the label anew after designLink has
        // changed its look.
        setLabelText(link, link->text());
    }

    btnSelect = new QPushButton(QStringLiteral("A&uswählen"), this);
    btnSelect->setObjectName(QStringLiteral("btnSelect"));
    btnSelect->setDefault(true);
    place(btnSelect, 2040, 7200, 1095, 375);
    connect(btnSelect, &QPushButton::clicked, this, &frmLang::btnSelect_Click);

    btnAbort = new QPushButton(QStringLiteral("&Abbrechen"), this);
    btnAbort->setObjectName(QStringLiteral("btnAbort"));
    place(btnAbort, 3360, 7200, 1095, 375);
    connect(btnAbort, &QPushButton::clicked, this, &frmLang::btnAbort_Click);

    // The three hidden labels are never shown; they only hold pictures: the German flag, the
    // fallback flag and the flag of the row being added.
    imgLangGerman = new QLabel(this);
    imgLangGerman->setObjectName(QStringLiteral("imgLangGerman"));
    imgLangGerman->setPixmap(QPixmap(QStringLiteral(":/lang_german.png")));
    imgLangGerman->hide();
    imgNoFlag = new QLabel(this);
    imgNoFlag->setObjectName(QStringLiteral("imgNoFlag"));
    imgNoFlag->setPixmap(noFlag);
    imgNoFlag->hide();
    imgBuffer = new QLabel(this);
    imgBuffer->setObjectName(QStringLiteral("imgBuffer"));
    imgBuffer->hide();

    // No interval until a link label is registered.
    tmrLink = new QTimer(this);
    tmrLink->setObjectName(QStringLiteral("tmrLink"));
    connect(tmrLink, &QTimer::timeout, this, &frmLang::tmrLink_Timer);

    QWidget::setTabOrder(glbLang, btnSelect);
    QWidget::setTabOrder(btnSelect, btnAbort);
    glbLang->setFocus();
}

// The position passed in stays, but width and height last only until setLabelText fits the label
// to its text.
QLabel* frmLang::addLabel(QWidget* parent, const QString& name, const QString& text, double left,
                          double top, double width, double height, double pointSize, bool bold) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Names and addresses come from packs: shown as they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    // The font has to be set before the text, because the size is measured with it.
    label->setFont(DesignFont(pointSize, bold));
    place(label, left, top, width, height);
    setLabelText(label, text);
    return label;
}

void frmLang::setLabelText(QLabel* label, const QString& text) {
    // The labels size themselves to their text.
    label->setText(text);
    // No layout manages these labels, so without this a longer text would be cut off. The link
    // labels' clickable area follows from this size too.
    label->adjustSize();
}

// Needs a main window: ownerWindow() is called on it without a check.
void frmLang::showFor(MapOperations* main) {
    ToolWindow::showNew<frmLang>(main, main->ownerWindow());
}

// Runs once the controls exist. The order matters: rows are added before the current one is
// marked, and the German details come last because they replace what was filled in before.
void frmLang::Form_Load() {
    tmrLink_Timer();
    // Done for each new window, since the labels are new while the link records are shared.
    HyperLinks().CreateHyperlink(this, lblEMail, OleColor::kBlue, OleColor::kRed);
    HyperLinks().CreateHyperlink(this, lblWebSite, OleColor::kBlue, OleColor::kRed);

    // Names without their path are needed, because each name serves both as the folder and as the
    // base name of the files in it.
    LanguageFolders = EnumFoldersEx(gLangPath, false);

    glbLang->AddItem(QStringLiteral(" ") + kGermanLanguage, imgLangGerman->pixmap(), kGermanTag);
    for (const QString& id : std::as_const(LanguageFolders)) {
        // For the id "English" this gives gLangPath followed by "English/English", to which ".bmp"
        // and ".lng" are added. gLangPath must therefore end with a separator.
        const QString folder = gLangPath + id + QLatin1Char('/') + id;
        const QPixmap flag = loadPicture(folder + QStringLiteral(".bmp"));
        imgBuffer->setPixmap(flag.isNull() ? imgNoFlag->pixmap() : flag);
        const QString languageFile = folder + QStringLiteral(".lng");
        QString name = StringOps::Trim(
            IniOps::ReadIniValue(languageFile, kGeneral, QStringLiteral("Language"), QString()));
        // A pack whose language file gives no name is still listed, and its tag still leads to its
        // file.
        if (name.isEmpty())
            name = QStringLiteral("?");
        glbLang->AddItem(QStringLiteral(" ") + name, imgBuffer->pixmap(), languageFile);
    }

    // With German in effect, the labels and the picture set from here on are all overwritten by
    // showGermanMetaData below.
    showMetaData(gLangFile);
    const QPixmap current =
        loadPicture(gLangPath + gLangName + QLatin1Char('/') + gLangName + QStringLiteral(".bmp"));
    // Without a flag file the label keeps the fallback picture from the constructor.
    if (!current.isNull())
        imgCurrentLang->setPixmap(current);

    for (GridListItem row : glbLang->Rows()) {
        // Row texts begin with a space put in front of the name, so they are trimmed before the
        // comparison. gLanguage is stored trimmed by btnSelect_Click.
        if (StringOps::Trim(row.Text()) == gLanguage)
            row.setSelected(true);
    }

    if (GermanInEffect()) {
        showGermanMetaData();
        // The constructor's texts are already German, so there is nothing to translate.
        return;
    }
    setWindowTitle(
        LanguageText(kSection, QStringLiteral("caption"), QStringLiteral("Choose language")));
    glbLang->setCaption(LanguageText(kSection, QStringLiteral("availablelangs"),
                                     QStringLiteral("Available languages")));
    fraMetaData->setTitle(
        LanguageText(kSection, QStringLiteral("currentlang"), QStringLiteral("Current language")));
    // Labels go through setLabelText rather than setText so that they grow or shrink with the
    // translated word.
    setLabelText(lblAuthorCaption,
                 LanguageText(kSection, QStringLiteral("author"), QStringLiteral("Author")));
    setLabelText(lblEMailLabel,
                 LanguageText(kSection, QStringLiteral("email"), QStringLiteral("eMail")));
    setLabelText(lblWebSiteLabel,
                 LanguageText(kSection, QStringLiteral("website"), QStringLiteral("Website")));
    btnSelect->setText(
        LanguageText(kSection, QStringLiteral("buttonselect"), QStringLiteral("Select")));
    btnAbort->setText(
        LanguageText(kSection, QStringLiteral("buttoncancel"), QStringLiteral("Cancel")));
}

// German has no pack file, so its details come from the program itself. This also sets the flag,
// which showMetaData leaves to its callers.
void frmLang::showGermanMetaData() {
    setLabelText(lblCurrentLang, kGermanLanguage);
    setLabelText(lblVersion, VersionInfo::versionText());
    setLabelText(lblAuthor, QStringLiteral("Brem"));
    setLabelText(lblWebSite, WebAddresses::kMakerWebSite);
    setLabelText(lblEMail, WebAddresses::kMakerEMail);
    imgCurrentLang->setPixmap(imgLangGerman->pixmap());
}

// Fills the labels only. Every label is written, even with an empty value, so nothing of the
// language shown before remains.
void frmLang::showMetaData(const QString& languageFile) {
    setLabelText(lblCurrentLang, generalValue(languageFile, QStringLiteral("language")));
    setLabelText(lblVersion, generalValue(languageFile, QStringLiteral("version")));
    setLabelText(lblAuthor, generalValue(languageFile, QStringLiteral("author")));
    setLabelText(lblEMail, generalValue(languageFile, QStringLiteral("email")));
    setLabelText(lblWebSite, generalValue(languageFile, QStringLiteral("website")));
}

void frmLang::glbLang_RowClick(const GridListItem& Item) {
    const QString tag = Item.Tag();
    // Has to be tested first, as "*" is no path to read from.
    if (tag == kGermanTag) {
        showGermanMetaData();
        return;
    }
    showMetaData(tag);
    const QPixmap flag = loadPicture(flagPathOf(tag));
    // Falls back to the no-flag picture explicitly, because the label may still show the flag of
    // the row clicked before.
    imgCurrentLang->setPixmap(flag.isNull() ? imgNoFlag->pixmap() : flag);
}

void frmLang::glbLang_DblClick() {
    // Works on the list's selected row; if there is none, btnSelect_Click returns without doing
    // anything.
    btnSelect_Click();
}

void frmLang::btnAbort_Click() {
    reject();
}

// Uses the address on display, which belongs to the row last clicked and not necessarily to the
// language in effect.
void frmLang::lblEMail_Click() {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // setPath takes the text as plain characters, and the fully encoded form escapes them where
    // needed: a space becomes "%20".
    url.setPath(mailAddress(lblEMail->text()));
    platform::Shell::instance().execute(this, QString(), url.toString(QUrl::FullyEncoded),
                                        QString());
}

void frmLang::lblWebSite_Click() {
    // Packs write their website with or without its scheme.
    const QString text = lblWebSite->text();
    const QUrl url(platform::hasWebScheme(text) ? text : QStringLiteral("http://") + text,
                   QUrl::TolerantMode);
    // A text that makes no address opens nothing rather than something else.
    if (!url.isValid() ||
        (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return;
    platform::Shell::instance().execute(this, QString(), url.toString(QUrl::FullyEncoded),
                                        QString());
}

// Called on each timer tick, and once directly by Form_Load before the labels are registered.
void frmLang::tmrLink_Timer() {
    HyperLinks().HyperLinkWork(this);
}

bool frmLang::eventFilter(QObject* watched, QEvent* event) {
    // The casts below rely on this test: only the two link labels and only a mouse release get
    // past it.
    if ((watched == lblEMail || watched == lblWebSite) &&
        event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        auto* label = static_cast<QLabel*>(watched);
        // A widget that took the press also gets the release when the pointer has left it. The
        // position is relative to the label, so on a label 40 pixels wide a release at x = 50 does
        // not count and the click can be called off by dragging away.
        if (mouse->button() == Qt::LeftButton &&
            label->rect().contains(mouse->position().toPoint())) {
            if (label == lblEMail)
                lblEMail_Click();
            else
                lblWebSite_Click();
            // The release is used up here and does not reach the label; everything else takes the
            // normal path.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
