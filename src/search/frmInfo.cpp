#include "search/frmInfo.h"

#include "controls/DesignFont.h"
#include "controls/ToolWindow.h"
#include "controls/Twips.h"
#include "mapwindow/MapOperations.h"
#include "mapwindow/MapWindowGlobals.h"
#include "platform/PathResolver.h"
#include "support/IniOps.h"
#include "support/Language.h"
#include "support/RegionData.h"
#include "support/StringOps.h"

#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The design's client area.
constexpr int kClientWidthTwips = 6780;
constexpr int kClientHeightTwips = 5040;

// The data files write a line break as the two characters "\n".
QString withLineBreaks(QString text) {
    // The text box's own line break; it would show a CR as a character.
    text.replace(QLatin1String("\\n"), QLatin1String("\n"), Qt::CaseSensitive);
    return text;
}

} // namespace

frmInfo::frmInfo(const MapOperations* main, QWidget* parent) : QDialog(parent), main_(main) {
    setObjectName(QStringLiteral("frmInfo"));
    ToolWindow::setUp(this, kClientWidthTwips, kClientHeightTwips);
    setFont(DesignFont(8, false));

    const QPixmap defaultPortrait(QStringLiteral(":/default_portrait.png"));

    lblName = new QLabel(this);
    lblName->setObjectName(QStringLiteral("lblName"));
    lblName->setFont(DesignFont(12, true));
    // Names are shown as they are, never as markup.
    lblName->setTextFormat(Qt::PlainText);
    lblName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblName->setGeometry(Twips::toPixels(1800, 120, 4935, 255));

    picPortrait = new QLabel(this);
    picPortrait->setObjectName(QStringLiteral("picPortrait"));
    picPortrait->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // At its own size from the top-left corner; a larger picture is cut off.
    picPortrait->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picPortrait->setScaledContents(false);
    picPortrait->setFocusPolicy(Qt::TabFocus);
    picPortrait->setPixmap(defaultPortrait);
    picPortrait->setGeometry(Twips::toPixels(120, 120, 1575, 1575));

    txtInfo = new QPlainTextEdit(this);
    txtInfo->setObjectName(QStringLiteral("txtInfo"));
    txtInfo->setFont(DesignFont(9.75, false));
    txtInfo->setReadOnly(true);
    txtInfo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtInfo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Not a tab stop, but a click still lets the text be selected.
    txtInfo->setFocusPolicy(Qt::ClickFocus);
    QPalette textPalette = txtInfo->palette();
    textPalette.setColor(QPalette::Base, textPalette.color(QPalette::Button));
    txtInfo->setPalette(textPalette);
    txtInfo->setGeometry(Twips::toPixels(1800, 480, 4815, 3855));

    btnClose = new QPushButton(QStringLiteral("&Schließen"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    // Enter presses it; Esc closes the dialog the same way.
    btnClose->setDefault(true);
    btnClose->setGeometry(Twips::toPixels(2880, 4560, 1335, 375));
    connect(btnClose, &QPushButton::clicked, this, &frmInfo::btnClose_Click);

    imgBackup = new QLabel(this);
    imgBackup->setObjectName(QStringLiteral("imgBackup"));
    imgBackup->setPixmap(defaultPortrait);
    imgBackup->setGeometry(Twips::toPixels(600, 3720, 495, 495));
    imgBackup->hide();

    QWidget::setTabOrder(lblName, picPortrait);
    QWidget::setTabOrder(picPortrait, txtInfo);
    QWidget::setTabOrder(txtInfo, btnClose);
}

void frmInfo::showFor(MapOperations* main) {
    ToolWindow::showNew<frmInfo>(main, main->ownerWindow());
}

void frmInfo::Form_Load() {
    const MapOperations* const main = main_;
    if (!main)
        return;
    const QString entity = main->InfoBoxEntity();
    // The description file, the index and the language file once each.
    const RegionData::ReadScope scope;

    const QString name = StringOps::Trim(entity);
    setWindowTitle(name);
    lblName->setText(entity);
    PicFolder = main->programFolder() + QLatin1Char('/') + gPicsFolder + QLatin1Char('/');

    if (GermanInEffect()) {
        const QString text = RegionData::description(main->infoDataPath(), entity);
        txtInfo->setPlainText(withLineBreaks(text));
        showPortrait(name);
        return;
    }

    const QString file = DescriptionFile(main->infoDataPath());
    // Both files are keyed by the German name, links included.
    const QString key = UntranslateEntityName(name);
    const QString text = RegionData::description(file, key, UntranslateEntityName);
    txtInfo->setPlainText(withLineBreaks(text));
    showPortrait(key);
    btnClose->setText(LanguageText(QStringLiteral("frmInfo"), QStringLiteral("buttonclose"),
                                   QStringLiteral("Close")));
}

void frmInfo::showPortrait(const QString& key) {
    // One index serves every language: it is keyed by the German name.
    const QString file = IniOps::ReadIniValue(PicFolder + QStringLiteral("pic.ini"),
                                              QStringLiteral("pics"), key, QString());
    QPixmap picture;
    // The index writes subfolders with "\" and was written on Windows, so
    // letter case does not have to match.
    if (!file.isEmpty())
        picture.load(platform::resolvePath(PicFolder + platform::toSlashes(file)));
    picPortrait->setPixmap(picture.isNull() ? imgBackup->pixmap() : picture);
}

void frmInfo::btnClose_Click() {
    close();
}
