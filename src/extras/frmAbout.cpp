/*
 * Builds the about box, fills it with version and language texts, and runs its tune and its two
 * links. The constructor lays out the widgets with German texts, Form_Load then starts the sound,
 * registers the links and sets the final texts, and done() undoes the running parts when the box
 * closes. The link records are shared by successive openings, while the timer that polls them
 * belongs to the box. Clicks on the link labels arrive through eventFilter and go to the platform
 * shell.
 */
#include "extras/frmAbout.h"

#include "controls/DesignFont.h"
#include "controls/Hyperlinks.h"
#include "controls/OleColor.h"
#include "controls/ToolWindow.h"
#include "controls/Twips.h"
#include "extras/AboutGlobals.h"
#include "mapwindow/MapOperations.h"
#include "mapwindow/MapWindowGlobals.h"
#include "mapwindow/VersionInfo.h"
#include "mapwindow/WebAddresses.h"
#include "platform/Shell.h"
#include "platform/SoundPlayer.h"
#include "support/IniOps.h"
#include "support/Language.h"
#include "support/StringOps.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace {

// Client size in twips: at 15 twips to the pixel, 6960 x 6300 is 464 x 420 pixels.
constexpr int kWidth = 6960;
constexpr int kHeight = 6300;

// One set of link records for every opening of the box.
Hyperlinks& links() {
    // Outlives each box, so records of a closed one can still be here when the next opens; the
    // first tick in Form_Load deals with them.
    static Hyperlinks records;
    return records;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry,
                  const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->setGeometry(geometry);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QFrame* makeLine(QWidget* parent, const char* name, QRect geometry, const QColor& colour) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setGeometry(geometry);
    // The line is nothing but its background: a QFrame has no frame style by default, so without
    // the automatic fill in the Window colour nothing would be seen.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    return line;
}

} // namespace

frmAbout::frmAbout(const MapOperations* main, QWidget* parent) : QDialog(parent), main_(main) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Über..."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(Twips::toPixelsX(kWidth), Twips::toPixelsY(kHeight));
    const QFont normal = DesignFont(8, false);
    setFont(normal);

    picBanner = new QLabel(this);
    picBanner->setObjectName(QStringLiteral("picBanner"));
    const QPixmap start(QStringLiteral(":/start.jpg"));
    // Cuts a strip of the picture's full width, 200 rows from row 40 down; the label then
    // stretches it to the banner's own size, whatever the picture's proportions.
    picBanner->setPixmap(start.copy(0, 40, start.width(), 200));
    picBanner->setScaledContents(true);
    picBanner->setGeometry(Twips::toPixels(0, 0, kWidth, 1470));

    // The labels made with an empty text get theirs in Form_Load, so a box shown without it would
    // have gaps here.
    lblTitle = makeLabel(this, "lblTitle", QString(), Twips::toPixels(240, 1590, 6480, 375),
                         DesignFont(14, true));
    lblVersion = makeLabel(this, "lblVersion", QString(), Twips::toPixels(240, 1980, 6480, 255),
                           DesignFont(8.25, true));
    lblCopyright =
        makeLabel(this, "lblCopyright", QString(), Twips::toPixels(240, 2280, 6480, 435), normal);
    lblDescription =
        makeLabel(this, "lblDescription", QString(), Twips::toPixels(240, 2760, 6480, 435), normal);

    lblEMailLabel = makeLabel(this, "lblEMailLabel", QStringLiteral("eMail:"),
                              Twips::toPixels(240, 3270, 1035, 255), normal);
    lblEMail = makeLabel(this, "lblEMail", WebAddresses::kMakerEMail,
                         Twips::toPixels(1320, 3270, 3000, 255), normal);
    lblWebSiteLabel = makeLabel(this, "lblWebSiteLabel", QStringLiteral("WebSite:"),
                                Twips::toPixels(240, 3540, 1035, 255), normal);
    lblWebSite = makeLabel(this, "lblWebSite", WebAddresses::kMakerWebSite,
                           Twips::toPixels(1320, 3540, 3000, 255), normal);
    // makeLabel turned word wrap on. It goes off again before adjustSize, so that the label
    // shrinks to its one line of text and the empty space beside it neither lights up nor takes
    // clicks. QLabel has no click signal, hence the event filter.
    for (QLabel* link : {lblEMail, lblWebSite}) {
        Hyperlinks::designLink(link, OleColor::kBlue);
        link->setWordWrap(false);
        link->adjustSize();
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
    }

    // Two touching lines make one etched groove: at 15 twips to the pixel the gray one is pixel
    // row 258 and the white one row 259.
    linWhite = makeLine(this, "linWhite", Twips::toPixels(240, 3885, 6480, 15), Qt::white);
    LineGray = makeLine(this, "LineGray", Twips::toPixels(240, 3870, 6480, 15), Qt::gray);

    lblDisclaimer = makeLabel(
        this, "lblDisclaimer",
        QStringLiteral("Zorvat ist Freeware und darf kostenlos weitergegeben werden, solange alle "
                       "Dateien unverändert beiliegen. Die Nutzung geschieht auf eigene Gefahr; "
                       "für Fehler in den Karten übernehmen wir keine Haftung."),
        Twips::toPixels(240, 3990, 6480, 615), normal);
    lblSources = makeLabel(
        this, "lblSources",
        QStringLiteral("Die Fundorte wurden von Spielerinnen und Spielern auf ihren Reisen "
                       "gesammelt, nachgeprüft und mit eigenen Augen auf die Karten übertragen."),
        Twips::toPixels(240, 4650, 6480, 615), normal);
    lblThanksTo = makeLabel(
        this, "lblThanksTo",
        QStringLiteral("Dank an alle, die Orte gemeldet, Übersetzungen beigesteuert und die "
                       "Vorabversionen geduldig getestet haben."),
        Twips::toPixels(240, 5310, 4935, 615), normal);

    // Not started here: registering a link in Form_Load does that. Hyperlinks expects the timer
    // under this object name, so the name must not change.
    tmrLink = new QTimer(this);
    tmrLink->setObjectName(QStringLiteral("tmrLink"));
    tmrLink->setInterval(Hyperlinks::kIntervalMs);
    connect(tmrLink, &QTimer::timeout, this, &frmAbout::tmrLink_Timer);

    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(Twips::toPixels(5385, 5640, 1335, 375));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &frmAbout::btnOK_Click);
}

// The box exists just for the length of this call, which returns when it has closed. It is centred
// on the screen, yet still owned by the main window.
void frmAbout::showFor(MapOperations* main) {
    ToolWindow::showNew<frmAbout>(main, main->ownerWindow(), ToolWindow::Placement::OnScreen);
}

void frmAbout::Form_Load() {
    // Read anew at each opening; a missing entry counts as yes, and trimming and lower case let "
    // Yes " match too. The answer stays in the global because Form_Unload decides by it.
    gPlayMusic =
        StringOps::Trim(IniOps::ReadIniValue(gIniFile, QStringLiteral("special"),
                                             QStringLiteral("PlayMusic"), QStringLiteral("yes")))
            .toLower();
    if (gPlayMusic == QLatin1String("yes"))
        platform::SoundPlayer::instance().playLooping((main_ ? main_->programFolder() : QString()) +
                                                      QStringLiteral("/zorvat.wav"));

    // This tick must come before the two registrations: it names this box as the host whose timer
    // they start and clears what an earlier opening left. Registered first, the labels would be
    // tied to the host named before.
    tmrLink_Timer();
    links().CreateHyperlink(this, lblEMail, OleColor::kBlue, OleColor::kRed);
    links().CreateHyperlink(this, lblWebSite, OleColor::kBlue, OleColor::kRed);

    const QString title = VersionInfo::kTitle;
    setWindowTitle(QStringLiteral("Über ") + title + QLatin1Char(' ') + gEdition);
    lblTitle->setText(title);
    lblVersion->setText(QStringLiteral("Version: ") + VersionInfo::versionText() +
                        QLatin1Char(' ') + gEdition);
    lblCopyright->setText(VersionInfo::kLegalCopyright);
    lblDescription->setText(VersionInfo::kDescription);

    if (!GermanInEffect()) {
        const QString section = QStringLiteral("frmAbout");
        const auto text = [&section](const char* key) {
            return LanguageText(section, QString::fromLatin1(key), QString());
        };
        setWindowTitle(text("caption") + QLatin1Char(' ') + title);
        lblDescription->setText(text("description"));
        lblEMailLabel->setText(text("email"));
        lblWebSiteLabel->setText(text("website"));
        lblDisclaimer->setText(text("disclaimer"));
        lblSources->setText(text("sources"));
        lblThanksTo->setText(text("thanksto"));
    }
}

// Goes by the value read at load, so a box that started no tune does not stop the player.
void frmAbout::Form_Unload() {
    if (gPlayMusic == QLatin1String("yes"))
        platform::SoundPlayer::instance().stop();
}

void frmAbout::done(int result) {
    // Every way of closing the box (OK, Enter, Esc, the close box) unloads it.
    if (!unloaded_) {
        // done() may be called again for the same box; the flag lets the first call alone stop the
        // timer and unload.
        unloaded_ = true;
        // The box is destroyed only after the modal call returns, so the timer is stopped here and
        // does not go on polling a closed window.
        tmrLink->stop();
        Form_Unload();
    }
    QDialog::done(result);
}

// accept() ends in done(), which does the unloading; nothing needs to be stopped here.
void frmAbout::btnOK_Click() {
    accept();
}

void frmAbout::tmrLink_Timer() {
    links().HyperLinkWork(this);
}

void frmAbout::lblEMail_Click() {
    // The visible text is the address itself, here with "mailto:" put before it. Changing or
    // translating the label's text would therefore change where the link leads; the same holds for
    // the web site label.
    platform::Shell::instance().execute(this, QString(),
                                        QStringLiteral("mailto:") + lblEMail->text(), QString());
}

void frmAbout::lblWebSite_Click() {
    platform::Shell::instance().execute(this, QString(), lblWebSite->text(), QString());
}

// Acts on the release of the left button and tells the links apart by object. The type test comes
// first, as the cast to QMouseEvent holds only for mouse events. The event is passed on to the
// base class, so the label still receives it.
bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == lblEMail)
            lblEMail_Click();
        else if (watched == lblWebSite)
            lblWebSite_Click();
    }
    return QDialog::eventFilter(watched, event);
}
