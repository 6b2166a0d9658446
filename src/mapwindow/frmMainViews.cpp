// The main window's map views: all markers of a kind, the list view with its
// single marker, the redraw after a resize and the mouse on markers and labels.

#include "mapwindow/frmMain.h"

#include "controls/NameLabel.h"
#include "controls/OleColor.h"
#include "controls/Twips.h"
#include "controls/ctlLocation.h"
#include "mapwindow/MapWindowGlobals.h"
#include "mapwindow/MenuTable.h"
#include "mapwindow/RegionTable.h"
#include "platform/PathResolver.h"
#include "support/Language.h"
#include "support/RegionData.h"
#include "support/Rounding.h"
#include "support/StringOps.h"
#include "support/Twips2Pixel_Module.h"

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

// Marker positions are offset by 65 twips, not by half the marker's size.
constexpr int kMarkerOffset = 65;
constexpr int kLabelGap = 50;
constexpr int kLabelRise = 40;
constexpr int kHeaderMargin = 120;

// The layout counts in the outer size of a Windows window: the client area
// plus the frame, title and menu bar around it, 90 x 800 twips there. Here
// the frame is the window manager's, known only late, and the menu bar lies
// inside the window, so the outer size is counted from the area under the
// menu bar alone.
constexpr int kOuterExtraWidth = 90;
constexpr int kOuterExtraHeight = 800;

void setTextColour(QLabel* label, quint32 colour) {
    const QColor wanted = OleColor::toQColor(colour);
    if (label->palette().color(QPalette::WindowText) == wanted)
        return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, wanted);
    label->setPalette(palette);
}

void setBorderColour(ctlLocation* marker, quint32 colour) {
    if (marker->BorderColor() != colour)
        marker->setBorderColor(colour);
}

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

void setCaption(QLabel* label, const QString& caption) {
    if (auto* name = qobject_cast<NameLabel*>(label)) {
        name->setCaption(caption);
        return;
    }
    label->setText(caption);
    label->adjustSize();
}

} // namespace

ctlLocation* frmMain::dot(int index) {
    ensureMarkerSlots(index + 1);
    // Whatever is reached here may change; the next clearing looks at it.
    usedSlots_ = std::max(usedSlots_, index + 1);
    return DOT.at(index);
}

QLabel* frmMain::dotLabel(int index) {
    dot(index);
    return lblDOT.at(index);
}

void frmMain::ensureMarkerSlots(int count) {
    if (DOT.size() >= count)
        return;
    while (DOT.size() < count)
        addMarkerSlot();
    // The list, its button and the header stay above the markers.
    for (QWidget* top : {static_cast<QWidget*>(lblMultiInfo), static_cast<QWidget*>(btnInfo),
                         static_cast<QWidget*>(cboItems)}) {
        if (top)
            top->raise();
    }
}

void frmMain::addMarkerSlot() {
    const int index = int(DOT.size());
    auto* marker = new ctlLocation(centralWidget());
    marker->setObjectName(QStringLiteral("DOT_%1").arg(index));
    marker->hide();
    connect(marker, &ctlLocation::MouseMove, this,
            [this, index](int, int, float, float) { DOT_MouseMove(index); });
    connect(marker, &ctlLocation::DblClick, this, [this, index] { DOT_DblClick(index); });
    DOT.append(marker);

    QLabel* label = createNameLabel(QStringLiteral("lblDOT_%1").arg(index));
    label->setProperty("slot", index);
    lblDOT.append(label);
}

void frmMain::dropExtraMarkerSlots() {
    // Every hidden sibling still costs each repaint of the map, so the slots
    // made for a view larger than the design do not outlive it.
    while (DOT.size() > kDesignMarkers) {
        delete DOT.takeLast();
        delete lblDOT.takeLast();
    }
}

double frmMain::outerWidthTwips() const {
    return Twips::fromPixelsX(centralWidget()->width()) + kOuterExtraWidth;
}

double frmMain::outerHeightTwips() const {
    return Twips::fromPixelsY(centralWidget()->height()) + kOuterExtraHeight;
}

int frmMain::ResampleX(int t) const {
    const int w = RoundHalfEven(Twips::width(imgMap));
    const int r = Twips2Pixel_Module::PixelsToTwipsX(1024);
    return RoundHalfEven(double(w) / double(r) * double(t));
}

int frmMain::ResampleY(int t) const {
    const int h = RoundHalfEven(Twips::height(imgMap));
    const int r = Twips2Pixel_Module::PixelsToTwipsY(768);
    return RoundHalfEven(double(h) / double(r) * double(t));
}

QString frmMain::mapPictureOf(const QString& dataPath) const {
    if (dataPath.endsWith(QLatin1String(".data"), Qt::CaseInsensitive))
        return dataPath.left(dataPath.size() - 4) + QStringLiteral("jpg");
    return dataPath;
}

void frmMain::showMapPicture(const QString& path) {
    platform::FileStatus status;
    const QString resolved = platform::resolvePath(path, &status);
    const QString key = QStringLiteral("%1|%2|%3|%4")
                            .arg(resolved)
                            .arg(status.size)
                            .arg(status.modifiedNs)
                            .arg(status.changedNs);
    if (key != pictureKey_) {
        // A failure is kept as well: a damaged file is not decoded again at
        // every view and redraw, only once it has changed.
        picture_ = QPixmap();
        if (status.isRegularFile)
            picture_.load(resolved);
        pictureKey_ = key;
    }
    // A picture that cannot be loaded leaves the start picture; the markers
    // are drawn on it all the same.
    imgMap->setPixmap(picture_.isNull() ? StartPicture : picture_);
}

void frmMain::ClearUI() {
    const RepaintsHeld held(centralWidget());
    // Only the slots used since the last clearing can differ from hidden and
    // plain; the others are left alone, however many a view once needed.
    const int used = std::min(usedSlots_, int(DOT.size()));
    for (int i = 0; i < used; ++i) {
        ctlLocation* marker = DOT.at(i);
        QLabel* label = lblDOT.at(i);
        marker->hide();
        label->hide();
        if (!label->toolTip().isEmpty())
            label->setToolTip(QString());
        setBorderColour(marker, OleColor::kDarkRed);
        setTextColour(label, OleColor::kDarkRed);
    }
    usedSlots_ = 0;
    dropExtraMarkerSlots();
    lblMultiInfo->hide();
    ITEM->hide();
    lblCaption->hide();
    lblCaption->setToolTip(QString());
    btnInfo->hide();
    cboItems->hide();
}

void frmMain::placeNameLabel(QLabel* label, const QWidget* marker, bool leftFirst) {
    // Placement computes in single precision, as the window's layout did.
    const float markerLeft = float(Twips::left(marker));
    const float markerWidth = float(Twips::width(marker));
    const float labelWidth = float(Twips::width(label));
    const float outer = float(outerWidthTwips());
    const float leftSide = markerLeft - labelWidth - kLabelGap;
    const float rightSide = markerLeft + markerWidth + kLabelGap;
    float left = leftFirst ? leftSide : rightSide;
    if (left < 0)
        left = rightSide;
    if (left + labelWidth > outer)
        left = leftSide;
    Twips::setLeft(label, left);
    Twips::setTop(label, float(Twips::top(marker)) - kLabelRise);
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
    ensureMarkerSlots(int(keys.size()));
    for (int i = 0; i < keys.size(); ++i) {
        const QString& key = keys.at(i);
        ctlLocation* marker = dot(i);
        QLabel* label = dotLabel(i);

        const QStringView value = data.value(Group, key);
        if (RegionData::isMarked(value)) {
            setBorderColour(marker, OleColor::kForestGreen);
            setTextColour(label, OleColor::kForestGreen);
        }
        const QPoint position = data.viewPosition(key, value);
        Twips::setLeft(marker,
                       ResampleX(Twips2Pixel_Module::PixelsToTwipsX(position.x())) - kMarkerOffset);
        Twips::setTop(marker,
                      ResampleY(Twips2Pixel_Module::PixelsToTwipsY(position.y())) - kMarkerOffset);

        const QString name = RegionData::displayedName(key);
        marker->setDesc(name);
        if (RegionData::isComment(key))
            continue; // a comment keeps its slot, unseen

        marker->show();
        setCaption(label, QLatin1Char(' ') + name + QLatin1Char(' '));
        placeNameLabel(label, marker, i % 2 == 0);
        label->setVisible(!NoLabel);
    }

    QString header = MultiInfoCaption;
    header.remove(QLatin1Char('&'));
    setCaption(lblMultiInfo, QLatin1Char(' ') + header + QLatin1Char(' '));
    Twips::setTop(lblMultiInfo, 0);
    Twips::setLeft(lblMultiInfo, outerWidthTwips() - Twips::width(lblMultiInfo) - kHeaderMargin);
    lblMultiInfo->show();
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

// The single marker's caption: right of the marker, or left of it where the
// window ends; placed in single precision, as the labels are.
void frmMain::placeCaption(const QString& caption) {
    setCaption(lblCaption, caption);
    const float itemLeft = float(Twips::left(ITEM));
    const float captionWidth = float(Twips::width(lblCaption));
    float left = itemLeft + float(Twips::width(ITEM)) + kLabelGap;
    if (left + captionWidth > float(outerWidthTwips()))
        left = itemLeft - captionWidth - kLabelGap;
    Twips::setLeft(lblCaption, left);
    Twips::setTop(lblCaption, float(Twips::top(ITEM)) - kLabelRise);
    lblCaption->show();
}

void frmMain::showSingle(const QString& data, const QString& kind, const QString& name) {
    const RegionData::ReadScope scope;
    const QString key = RegionData::keyOfDisplayed(name);
    const QPoint position = RegionData(data).viewPosition(kind, key);
    Twips::setLeft(ITEM,
                   ResampleX(Twips2Pixel_Module::PixelsToTwipsX(position.x())) - kMarkerOffset);
    Twips::setTop(ITEM,
                  ResampleY(Twips2Pixel_Module::PixelsToTwipsY(position.y())) - kMarkerOffset);
    ITEM->show();
    ITEM->setDesc(name);
    lblCaption->setToolTip(QString());
    gLastView = LastView{QString(), data, kind, QString(), false, name};

    placeCaption(QLatin1Char(' ') + name + QLatin1Char(' '));
}

void frmMain::ShowSearchHit(const SearchHit& hit) {
    menuAction(QStringLiteral("miPrint"))->setEnabled(true);
    ClearUI();
    Twips::setTop(lblMultiInfo, 0);

    const int sx = ResampleX(hit.X);
    const int sy = ResampleY(hit.Y);
    showMapPicture(hit.Map);

    // The marker's corner on the point itself, unlike the views' markers.
    Twips::setLeft(ITEM, Twips2Pixel_Module::PixelsToTwipsX(sx));
    Twips::setTop(ITEM, Twips2Pixel_Module::PixelsToTwipsY(sy));

    ITEM->setDesc(hit.Name);
    setCaption(lblCaption, hit.Name);
    lblCaption->setToolTip(hit.Info);
    ITEM->show();
    lblCaption->show();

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

    placeCaption(QLatin1Char(' ') + lblCaption->text() + QLatin1Char(' '));

    setCaption(lblMultiInfo, hit.Header);
    Twips::setLeft(lblMultiInfo, outerWidthTwips() - Twips::width(lblMultiInfo) - kHeaderMargin);
    lblMultiInfo->show();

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
    const double outerHeight = outerHeightTwips();
    // Too small a window (minimised, say) leaves the picture as it was.
    const double width = outerWidth - 90;
    const double height = outerHeight - 800;
    if (width > 0 && height > 0) {
        Twips::setWidth(imgMap, width);
        Twips::setHeight(imgMap, height);
    }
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
        Twips::setLeft(lblMultiInfo, outerWidth - Twips::width(lblMultiInfo) - kHeaderMargin);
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
    InfoMulti(dot(index)->Desc());
}

void frmMain::lblDOT_DblClick(int index) {
    InfoMulti(dotLabel(index)->text());
}

void frmMain::ITEM_DblClick() {
    btnInfo_Click();
}

void frmMain::lblCaption_DblClick() {
    btnInfo_Click();
}

void frmMain::DOT_MouseMove(int index) {
    if (gNoLabel) {
        // The slots beyond those the view used are hidden already.
        const int used = std::min(usedSlots_, int(lblDOT.size()));
        for (int i = 0; i < used; ++i)
            lblDOT.at(i)->hide();
    }
    QLabel* label = dotLabel(index);
    if (label->isHidden())
        label->show();
}

void frmMain::lblDOT_MouseMove(int index) {
    setDescriptionTooltip(dotLabel(index));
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

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    const bool move = event->type() == QEvent::MouseMove;
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    if (move || doubleClick) {
        if (watched == lblCaption) {
            move ? lblCaption_MouseMove() : lblCaption_DblClick();
        } else if (const QVariant slot = watched->property("slot"); slot.isValid()) {
            move ? lblDOT_MouseMove(slot.toInt()) : lblDOT_DblClick(slot.toInt());
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
