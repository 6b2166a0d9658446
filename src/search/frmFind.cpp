/*
 * Lets the user search the maps' entities by name or by description and shows the first hit on the
 * map. The find button fills the global Finder cache on the first search, looks the text up with
 * FindEntity() and passes the hit to the map window through Display(); findAgain() later repeats
 * the lookup without the dialog. The two are joined by gFindText, gFindMode and gFindPos, which
 * outlive the dialog; the first two also fill it when it opens again. Captions start out German,
 * and Form_Load() replaces them when another language is in effect.
 */
#include "search/frmFind.h"

#include "controls/DesignFont.h"
#include "controls/ToolWindow.h"
#include "controls/Twips.h"
#include "mapwindow/MapOperations.h"
#include "mapwindow/MapWindowGlobals.h"
#include "mapwindow/RegionTable.h"
#include "platform/Application.h"
#include "platform/MessageBoxes.h"
#include "search/Finder.h"
#include "support/Language.h"
#include "support/RegionData.h"
#include "support/StringOps.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

const QString kSection = QStringLiteral("frmFind");
const QString kCrLf = QStringLiteral("\r\n");

// The design's client area.
constexpr int kClientWidthTwips = 6030;
constexpr int kClientHeightTwips = 1935;

// The stand-in for the design font is wider than it: a caption is given
// the room it needs, as far as its neighbour allows.
void fitCaption(QWidget* control, int rightLimit) {
    // A control is not narrowed to its caption: the width it already has counts as the minimum,
    // and only the limit can cut it. At 15 twips per pixel lblFind starts at 8 and its limit is 88
    // - 4 = 84, so its designed 67 pixels can grow to 76.
    const int wanted = std::max(control->width(), control->sizeHint().width());
    control->resize(std::min(wanted, rightLimit - control->x()), control->height());
}

} // namespace

frmFind::frmFind(MapOperations* main, QWidget* parent) : QDialog(parent), main_(main) {
    setObjectName(QStringLiteral("frmFind"));
    setWindowTitle(QStringLiteral("Suchen"));
    ToolWindow::setUp(this, kClientWidthTwips, kClientHeightTwips);
    // Set before the children exist and before fitCaptions(), because they inherit this font and
    // their size hints are measured with it.
    setFont(DesignFont(8, false));

    txtFind = new QLineEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    txtFind->setGeometry(Twips::toPixels(1320, 240, 4575, 330));

    lblFind = new QLabel(QStringLiteral("Suchen nach:"), this);
    lblFind->setObjectName(QStringLiteral("lblFind"));
    lblFind->setGeometry(Twips::toPixels(120, 308, 1005, 195));

    fraOptions = new QGroupBox(QStringLiteral("Optionen"), this);
    fraOptions->setObjectName(QStringLiteral("fraOptions"));
    fraOptions->setGeometry(Twips::toPixels(120, 700, 4095, 1095));

    rbNamesOnly = new QRadioButton(QStringLiteral("Suche in den &Namen"), fraOptions);
    rbNamesOnly->setObjectName(QStringLiteral("rbNamesOnly"));
    rbNamesOnly->setGeometry(Twips::toPixels(120, 360, 2175, 255));
    rbNamesOnly->setChecked(true);

    rbDescsOnly = new QRadioButton(QStringLiteral("Suche in den &Beschreibungen"), fraOptions);
    rbDescsOnly->setObjectName(QStringLiteral("rbDescsOnly"));
    rbDescsOnly->setGeometry(Twips::toPixels(120, 720, 2535, 255));

    btnFind = new QPushButton(QStringLiteral("&Suchen"), this);
    btnFind->setObjectName(QStringLiteral("btnFind"));
    btnFind->setGeometry(Twips::toPixels(4560, 810, 1335, 375));
    // Enter presses it, also while the focus is in the text box.
    btnFind->setDefault(true);

    btnAbort = new QPushButton(QStringLiteral("&Abbrechen"), this);
    btnAbort->setObjectName(QStringLiteral("btnAbort"));
    btnAbort->setGeometry(Twips::toPixels(4560, 1440, 1335, 375));
    // Esc rejects the dialog, which closes it the same way.

    fitCaptions();

    QWidget::setTabOrder(txtFind, rbNamesOnly);
    QWidget::setTabOrder(rbNamesOnly, rbDescsOnly);
    QWidget::setTabOrder(rbDescsOnly, btnFind);
    QWidget::setTabOrder(btnFind, btnAbort);

    // Connected after the design state is set, so that only later changes
    // (Form_Load's and the user's) run the handlers.
    connect(txtFind, &QLineEdit::textChanged, this, &frmFind::txtFind_Change);
    // Switching the option makes both buttons emit toggled, one with false and one with true; the
    // test lets only the newly chosen one set the mode.
    connect(rbNamesOnly, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            rbNamesOnly_Click();
    });
    connect(rbDescsOnly, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            rbDescsOnly_Click();
    });
    connect(btnFind, &QPushButton::clicked, this, &frmFind::btnFind_Click);
    connect(btnAbort, &QPushButton::clicked, this, &frmFind::btnAbort_Click);
}

// Here main must not be null, since its owner window is asked for at once; the constructor itself
// accepts null, and the find button then does nothing.
void frmFind::showFor(MapOperations* main) {
    ToolWindow::showNew<frmFind>(main, main->ownerWindow());
}

// Relies on the constructor's connections: filling in the last text runs txtFind_Change(), which
// enables the find button when that text is not blank.
void frmFind::Form_Load() {
    // Needed for the first search of a run: setting an empty text in an empty box emits no
    // textChanged, so txtFind_Change() would not run to disable the button.
    if (StringOps::Trim(txtFind->text()).isEmpty())
        btnFind->setEnabled(false);
    txtFind->setText(gFindText);
    // Typing replaces the last search text.
    if (!txtFind->text().isEmpty())
        txtFind->setSelection(0, int(gFindText.size()));

    if (gFindMode == 0)
        rbNamesOnly->setChecked(true);
    else if (gFindMode == 1)
        rbDescsOnly->setChecked(true);

    // The constructor has already set and fitted the German captions.
    if (GermanInEffect())
        return;
    setWindowTitle(LanguageText(kSection, QStringLiteral("caption"), QStringLiteral("Find")));
    lblFind->setText(
        LanguageText(kSection, QStringLiteral("searchfor"), QStringLiteral("Search for:")));
    fraOptions->setTitle(
        LanguageText(kSection, QStringLiteral("options"), QStringLiteral("Options")));
    rbNamesOnly->setText(
        LanguageText(kSection, QStringLiteral("searchinnames"), QStringLiteral("Search in names")));
    rbDescsOnly->setText(LanguageText(kSection, QStringLiteral("searchindescriptions"),
                                      QStringLiteral("Search in descriptions")));
    btnFind->setText(LanguageText(kSection, QStringLiteral("buttonfind"), QStringLiteral("Find")));
    btnAbort->setText(
        LanguageText(kSection, QStringLiteral("buttoncancel"), QStringLiteral("Cancel")));
    // The new captions may need more room than the German ones, so the widths are worked out
    // again.
    fitCaptions();
}

void frmFind::fitCaptions() {
    // The label may reach as far as the text box. The option buttons are children of fraOptions
    // and have coordinates relative to it, so their limit is its width and not its right edge in
    // the dialog.
    const int gap = Twips::toPixelsX(60);
    fitCaption(lblFind, txtFind->x() - gap);
    fitCaption(rbNamesOnly, fraOptions->width() - gap);
    fitCaption(rbDescsOnly, fraOptions->width() - gap);
}

void frmFind::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Resize();
}

void frmFind::Form_Resize() {
    txtFind->setFocus();
}

void frmFind::txtFind_Change() {
    // A text of blanks alone counts as empty. Disabling the default button also keeps Enter from
    // starting a search.
    btnFind->setEnabled(!StringOps::Trim(txtFind->text()).isEmpty());
}

void frmFind::rbNamesOnly_Click() {
    // Stored at the click and not at the search, so the choice outlasts a cancelled dialog and is
    // selected again by the next Form_Load().
    gFindMode = 0;
}

void frmFind::rbDescsOnly_Click() {
    gFindMode = 1;
}

void frmFind::btnAbort_Click() {
    reject();
}

// Runs a new search from the start of the cache. A hit is displayed and closes the dialog as
// accepted; a miss reports the text and closes it as rejected.
void frmFind::btnFind_Click() {
    MapOperations* const main = main_;
    if (!main)
        return;
    btnFind->setEnabled(false);
    main->enableFindAgain();
    // Kept as typed, and FindEntity() does not trim it either: " Ulm" with a leading blank does
    // not find the name "Ulm".
    gFindText = txtFind->text();
    int hit = -1;
    {
        // The cache, the walk and the hit read each file once; the message
        // box below waits for the user outside it.
        const RegionData::ReadScope scope;
        if (!gFinderBuilt) {
            // The order of the regions is the order of the records, and so decides which of
            // several matches is the first hit.
            for (const RegionTable::Region& region : RegionTable::regions()) {
                if (!CacheEntities(main->dataPath(region.map), main->picturePath(region.map))) {
                    EmptyFinder(); // the program has ended
                    return;
                }
            }
            // Set only after every region has been cached, so that an interrupted build is never
            // taken for a complete one. Later dialogs then skip the build.
            gFinderBuilt = true;
        }

        // The option buttons decide the test, not gFindMode.
        const int mode = rbNamesOnly->isChecked() ? 0 : rbDescsOnly->isChecked() ? 1 : -1;
        // A new search begins at 0, whatever gFindPos holds. The empty record there cannot match,
        // as the button is enabled only for a text that is not blank. With neither option checked,
        // mode -1 gives no hit.
        hit = FindEntity(0, gFindText, mode);
        if (hit >= 0)
            Display(*main, hit);
    }
    if (hit >= 0) {
        btnFind->setEnabled(true);
        // The place from which findAgain() goes on.
        gFindPos = hit;
        accept();
        return;
    }
    // The dialog leaves the screen before the message appears, which is why the message belongs to
    // the main window and not to this one.
    hide();
    NotFoundMessage(main->ownerWindow(), gFindText);
    reject();
}

// Appends one record to Finder for each searchable entity of one map. It returns false at the
// first link that leads nowhere; the records appended until then stay, and the caller has to empty
// the cache.
bool frmFind::CacheEntities(QString Database, QString Map) {
    const MapOperations* const main = main_;
    // Thousands of lookups: the files as they are now, for the whole map,
    // each taken once.
    const RegionData::ReadScope scope;
    const auto info =
        RegionData::takeDescriptions(DescriptionFile(main ? main->infoDataPath() : QString()));
    const RegionData data(Database);

    const QStringList sections = data.kinds();
    for (const QString& s : sections) {
        const QStringList keys = data.entities(s);
        for (const QString& k : keys) {
            // Comments and search-excluded entities are never found.
            if (RegionData::isComment(k) || RegionData::isLeftOutOfSearch(k))
                continue;

            FinderEntry r;
            r.Database = Database;
            r.Map = Map;
            r.Kind = s;
            r.Name = k;

            // The description under the German key, one link followed; the
            // link target is a German name as well.
            const QStringView description = RegionData::description(info.get(), k);
            // The view owns no text, so the record takes a copy that can outlive info.
            if (!description.isEmpty())
                r.Info = description.toString();

            const QStringView value = data.value(s, k);
            const std::optional<QPoint> position = data.searchPosition(k, value);
            if (!position) {
                // For the key "Ulm" in section "Orte" linking to "Bonn", the message shows
                // "[Orte]" and below it "Ulm=#,Bonn", so the faulty entry can be found in the data
                // file named at the top.
                const QString text = QStringLiteral("DB: ") + Database + kCrLf + kCrLf +
                                     QLatin1Char('[') + s + QLatin1Char(']') + kCrLf + k +
                                     QStringLiteral("=#,") +
                                     RegionData::searchLinkTarget(value).toString() + kCrLf +
                                     kCrLf + QStringLiteral("Link-Target invalid!");
                platform::MessageBoxes::instance().show(this,
                                                        platform::MessageBoxes::Icon::Critical,
                                                        QStringLiteral("Link Error"), text);
                platform::endProgram();
                // A test's application object only records the end and returns, so the caller must
                // still be told to stop.
                return false;
            }
            r.X = position->x();
            r.Y = position->y();
            Finder.append(std::move(r));
        }
    }
    return true;
}

// Builds the hit for the map window from record i; an index outside the cache is ignored. The name
// is translated here because the cache holds the German key.
void frmFind::Display(MapOperations& map, int i) {
    if (i < 0 || i >= Finder.size())
        return;
    const FinderEntry& r = Finder.at(i);
    // The name, the hit and a selected list entry read each file once.
    const RegionData::ReadScope scope;
    SearchHit hit{r.Map, r.Database, r.Kind, DisplayedName(r.Name), r.Info, r.X, r.Y, QString()};
    if (GermanInEffect()) {
        hit.Header = QStringLiteral(" Suchergebnis für: ") + gFindText + QLatin1Char(' ');
    } else {
        hit.Header = LanguageText(kSection, QStringLiteral("SearchResult"), QString());
        // The text is put in after the lookup, at every "%s" of the translated pattern: "Results
        // for %s" and "Ulm" give "Results for Ulm", plus the blank added below.
        hit.Header.replace(QLatin1String("%s"), gFindText, Qt::CaseSensitive);
        hit.Header += QLatin1Char(' ');
    }
    map.ShowSearchHit(hit);
}

void frmFind::findAgain(MapOperations& main) {
    // Continues after the last hit with the last text and mode; it never
    // wraps to the start.
    const int hit = FindEntity(gFindPos + 1, gFindText, gFindMode);
    // gFindPos stays as it was, so asking again repeats the same lookup and the same message.
    // After a hit at 7 each further try starts at 8 until something is found.
    if (hit < 0) {
        NotFoundMessage(main.ownerWindow(), gFindText);
        return;
    }
    Display(main, hit);
    gFindPos = hit;
}

// Shared by the dialog's search and findAgain(), so it takes the owner and the text as arguments
// and needs no open dialog.
void frmFind::NotFoundMessage(QWidget* owner, const QString& text) {
    QString title;
    QString message;
    if (GermanInEffect()) {
        title = QStringLiteral("Suche beendet");
        message = QStringLiteral("Der Suchbegriff: \"") + text +
                  QStringLiteral("\" konnte nicht gefunden werden!");
    } else {
        message = LanguageText(kSection, QStringLiteral("notfoundmessage"), QString());
        // Only the message carries the search text; the title is used as the language file gives
        // it.
        message.replace(QLatin1String("%s"), text, Qt::CaseSensitive);
        title = LanguageText(kSection, QStringLiteral("notfoundcaption"), QString());
    }
    platform::MessageBoxes::instance().show(owner, platform::MessageBoxes::Icon::Information, title,
                                            message);
}
