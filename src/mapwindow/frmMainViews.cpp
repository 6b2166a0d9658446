// The main window's map views: all markers of a kind, the list view with its
// single marker, the redraw after a resize and the mouse on markers and labels.

#include "mapwindow/frmMain.h"

#include "controls/Twips.h"
#include "controls/ctlLocation.h"
#include "mapwindow/MapWindowGlobals.h"
#include "mapwindow/MenuTable.h"
#include "mapwindow/RegionTable.h"
#include "support/Language.h"
#include "support/RegionData.h"
#include "support/StringOps.h"

#include <QAction>
#include <QActionEvent>
#include <QCollator>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QToolButton>

#include <algorithm>

namespace {

// Holds the repaints of a widget and its children back while it lives, so
// that the widgets a view hides, moves and shows are painted once, together,
// when it ends. Nested holds leave it to the outermost.
class RepaintsHeld {
public:
    explicit RepaintsHeld(QWidget* widget)
        : widget_(widget && widget->updatesEnabled() ? widget : nullptr) {
        if (widget_)
            widget_->setUpdatesEnabled(false);
    }
    ~RepaintsHeld() {
        if (widget_)
            widget_->setUpdatesEnabled(true);
    }
    RepaintsHeld(const RepaintsHeld&) = delete;
    RepaintsHeld& operator=(const RepaintsHeld&) = delete;

private:
    QWidget* widget_;
};

} // namespace

double frmMain::outerWidthTwips() const {
    return canvas_->outerWidthTwips();
}

double frmMain::outerHeightTwips() const {
    return canvas_->outerHeightTwips();
}

int frmMain::ResampleX(int t) const {
    return canvas_->ResampleX(t);
}

int frmMain::ResampleY(int t) const {
    return canvas_->ResampleY(t);
}

QString frmMain::mapPictureOf(const QString& dataPath) const {
    if (dataPath.endsWith(QLatin1String(".data"), Qt::CaseInsensitive))
        return dataPath.left(dataPath.size() - 4) + QStringLiteral("jpg");
    return dataPath;
}

void frmMain::showMapPicture(const QString& path) {
    canvas_->showPicture(path, StartPicture);
}

void frmMain::ClearUI() {
    const RepaintsHeld held(centralWidget());
    canvas_->clear();
    btnInfo->hide();
    cboItems->hide();
}

void frmMain::ChangeMulti(const QString& Map, const QString& Data, const QString& Group,
                          const QString& MultiInfoCaption, bool NoLabel) {
    const RepaintsHeld held(centralWidget());
    menuAction(QStringLiteral("miPrint"))->setEnabled(true);
    gNoLabel = NoLabel;
    gLastView = LastView{Map, Data, Group, MultiInfoCaption, NoLabel, QString()};
    // The data file and the language file once for all markers.
    const RegionData::ReadScope scope;
    ClearUI();
    showMapPicture(Map);

    const RegionData data(Data);
    const QStringList keys = data.entities(Group);
    canvas_->reserveSlots(int(keys.size()));
    for (int i = 0; i < keys.size(); ++i) {
        const QString& key = keys.at(i);

        const QStringView value = data.value(Group, key);
        if (RegionData::isMarked(value))
            canvas_->markSlot(i);
        const QPoint position = data.viewPosition(key, value);

        const QString name = RegionData::displayedName(key);
        // A comment keeps its slot, unseen.
        const MapCanvas::Show show = RegionData::isComment(key) ? MapCanvas::Show::Nothing
                                     : NoLabel                  ? MapCanvas::Show::Marker
                                                                : MapCanvas::Show::MarkerAndLabel;
        canvas_->setSlot(i, position, name, show);
    }

    QString header = MultiInfoCaption;
    header.remove(QLatin1Char('&'));
    canvas_->showHeader(QLatin1Char(' ') + header + QLatin1Char(' '));
}

void frmMain::Change(const QString& Map, const QString& Data, const QString& KindX) {
    const RegionData::ReadScope scope;
    const RepaintsHeld held(centralWidget());
    ClearUI();
    KeyList.clear();
    showMapPicture(Map);
    menuAction(QStringLiteral("miPrint"))->setEnabled(true);
    cboItems->show();
    btnInfo->show();
    cboItems->clear();
    CurrentData = Data;
    CurrentKind = KindX;
    lblCaption->setToolTip(QString());

    // A sorted list: alphabetical without regard to case; the prompt, which
    // begins with blanks, comes first.
    QStringList entries{ListPrompt()};
    KeyList = RegionData(Data).entities(KindX);
    for (const QString& key : std::as_const(KeyList)) {
        if (!RegionData::isComment(key))
            entries.append(RegionData::displayedName(key));
    }
    // The user's sort order; without one (the C locale) German, the
    // language of the names.
    QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::German, QLocale::Germany);
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(
        entries.begin(), entries.end(),
        [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    cboItems->addItems(entries);

    selectListEntry(0);
    cboItems->setFocus();
}

void frmMain::selectListEntry(int index) {
    cboItems->setCurrentIndex(index);
    cboItems_Click();
}

void frmMain::cboItems_Click() {
    const RepaintsHeld held(centralWidget());
    const QString text = cboItems->currentText();
    if (text.startsWith(QLatin1Char(' '))) {
        ITEM->hide();
        lblCaption->hide();
        return;
    }
    showSingle(CurrentData, CurrentKind, text.isEmpty() ? gLastView.Item : text);
}

void frmMain::showSingle(const QString& data, const QString& kind, const QString& name) {
    const RegionData::ReadScope scope;
    const QString key = RegionData::keyOfDisplayed(name);
    const QPoint position = RegionData(data).viewPosition(kind, key);
    gLastView = LastView{QString(), data, kind, QString(), false, name};
    canvas_->showItem(position, name);
}

void frmMain::ShowSearchHit(const SearchHit& hit) {
    menuAction(QStringLiteral("miPrint"))->setEnabled(true);
    ClearUI();
    showMapPicture(hit.Map);
    canvas_->showItemAt(QPoint(hit.X, hit.Y), hit.Name, hit.Name);
    lblCaption->setToolTip(hit.Info);

    // The hidden list still holds the last list view's entries. Only a list
    // of the hit's own map and kind is asked: an entry of the same name
    // elsewhere is another entity and would move the marker to its place.
    if (CurrentData == hit.Database && CurrentKind == hit.Kind) {
        for (int j = 0; j < cboItems->count(); ++j) {
            if (cboItems->itemText(j) != hit.Name)
                continue;
            cboItems->setCurrentIndex(j);
            cboItems_Click();
        }
    }

    canvas_->placeCaption(QLatin1Char(' ') + lblCaption->text() + QLatin1Char(' '));
    canvas_->showHeader(hit.Header);

    // The information window translates the displayed name back.
    INFO_BOX_ENTITY = hit.Name;
    gLastView = LastView{QString(), hit.Database, hit.Kind, QString(), false, hit.Name};
}

void frmMain::ShowPerkTeachers(const QString& dataFile, const QString& kind,
                               const QString& header) {
    ChangeMulti(mapPictureOf(dataFile), dataFile, kind, header, false);
}

void frmMain::Form_Resize() {
    // The new layout and the view drawn again reach the screen as one repaint.
    const RepaintsHeld held(centralWidget());
    const double outerWidth = outerWidthTwips();
    // Too small a window (minimised, say) leaves the picture as it was.
    canvas_->fitPicture();
    Twips::setLeft(cboItems, outerWidth - Twips::width(cboItems) - 110);
    Twips::setLeft(btnInfo, Twips::left(cboItems) - Twips::width(btnInfo));

    if (gLastView.Data.isEmpty())
        return;
    const RegionData::ReadScope scope;
    // A list just opened still shows its prompt: it stays open, and the view
    // shown before it is not drawn over it.
    if (!cboItems->isHidden() && cboItems->currentText().startsWith(QLatin1Char(' ')))
        return;

    if (!gLastView.Item.isEmpty()) {
        canvas_->alignHeader();
        // The single view's own map, also after a search hit or a change of
        // language; the name is the recorded one, not a hidden list's text.
        // CurrentData and CurrentKind stay the hidden list's: a later hit
        // asks them whether the list holds its entity.
        const LastView view = gLastView;
        showMapPicture(mapPictureOf(view.Data));
        showSingle(view.Data, view.Kind, view.Item);
        return;
    }
    const LastView view = gLastView;
    ChangeMulti(view.Map, view.Data, view.Kind, view.MultiCaption, view.NoLabel);
}

void frmMain::categoryCommand(const MenuTable::Entry& entry) {
    const RegionTable::Region* region = RegionTable::find(entry.map);
    if (!region)
        return;
    const QString& map = picturePath(entry.map);
    const QString& data = dataPath(entry.map);
    const QString kind = QString::fromUtf8(entry.kind);
    if (entry.view == MenuTable::View::List || entry.view == MenuTable::View::ListThenHidden)
        Change(map, data, kind);
    if (entry.view == MenuTable::View::List)
        return;
    // The captions as they stand now, "&" included.
    const QString header = menuAction(QString::fromLatin1(region->menu))->text() +
                           QStringLiteral(": ") +
                           menuAction(QString::fromLatin1(entry.name))->text();
    ChangeMulti(map, data, kind, header, entry.view != MenuTable::View::Shown);
}

void frmMain::InfoMulti(const QString& nameX) {
    INFO_BOX_ENTITY = nameX;
    showInfoWindow();
}

void frmMain::btnInfo_Click() {
    if (cboItems->isHidden()) {
        // After a search hit: the hit set the entity.
        showInfoWindow();
        return;
    }
    if (cboItems->currentText() == ListPrompt()) {
        cboItems->setFocus();
        return;
    }
    INFO_BOX_ENTITY = cboItems->currentText();
    showInfoWindow();
}

void frmMain::DOT_DblClick(int index) {
    InfoMulti(canvas_->marker(index)->Desc());
}

void frmMain::lblDOT_DblClick(int index) {
    InfoMulti(canvas_->label(index)->text());
}

void frmMain::ITEM_DblClick() {
    btnInfo_Click();
}

void frmMain::lblCaption_DblClick() {
    btnInfo_Click();
}

void frmMain::DOT_MouseMove(int index) {
    canvas_->revealLabel(index, gNoLabel);
}

void frmMain::lblDOT_MouseMove(int index) {
    setDescriptionTooltip(canvas_->label(index));
}

void frmMain::lblCaption_MouseMove() {
    setDescriptionTooltip(lblCaption);
}

void frmMain::setDescriptionTooltip(QLabel* label) {
    const RegionData::ReadScope scope;
    const QString caption = label->text();
    const QString file = DescriptionFile(DATA_INFO);
    const RegionData::KeyOf keyOf = [](const QString& name) {
        return RegionData::keyOfDisplayed(name).toLower();
    };
    // A description link is followed once, as the information window does.
    QString text = RegionData::description(file, keyOf(caption), keyOf);
    text.replace(QLatin1String("\\n"), QLatin1String(" "));
    if (!StringOps::Trim(text).isEmpty())
        label->setToolTip(text.left(80) + QStringLiteral("..."));
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void frmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        Form_Resize();
    if (event->type() == QEvent::LanguageChange) {
        // Qt's key names ("Strg+P", "Ctrl+P") are part of the items, but a
        // menu measures its items again only when one of its actions changes.
        for (QMenu* menu : findChildren<QMenu*>()) {
            const QList<QAction*> actions = menu->actions();
            if (actions.isEmpty())
                continue;
            QActionEvent changed(QEvent::ActionChanged, actions.first());
            QCoreApplication::sendEvent(menu, &changed);
        }
    }
}
