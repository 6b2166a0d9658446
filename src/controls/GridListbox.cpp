#include "controls/GridListbox.h"

#include "controls/OleColor.h"
#include "controls/PropertyBag.h"
#include "controls/Twips.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QTreeWidget>

#include <algorithm>

namespace {

// With the top bit set, the low byte is the index of a Windows system colour; without it, the
// value is a plain colour with red in the lowest byte.
constexpr quint32 kWindowBackground = 0x80000005;
constexpr quint32 kWindowText = 0x80000008;
constexpr quint32 kButtonFace = 0x8000000F;
constexpr quint32 kGreyText = 0x00808080;
constexpr quint32 kMaskColour = 0x00C0C0C0;
constexpr int kPictureSize = 16;
// The column leaves room at the right edge, so a full row does not scroll.
constexpr double kColumnMarginTwips = 100;

const QString kCaptionDefault = QStringLiteral("<caption>");

// What the image list keeps of a picture: 16 x 16, light grey see-through.
QPixmap maskedPicture(const QPixmap& picture) {
    if (picture.isNull())
        return QPixmap();
    // Four bytes per pixel with alpha, so the loop below can treat each scan line as an array of
    // QRgb.
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    if (image.size() != QSize(kPictureSize, kPictureSize))
        image = image.scaled(kPictureSize, kPictureSize, Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    const QRgb mask = OleColor::toQColor(kMaskColour).rgb();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // An exact match on an opaque pixel is required. Shades that smooth scaling has
            // blended with the grey stay visible.
            if ((line[x] | 0xFF000000) == mask && qAlpha(line[x]) == 255)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return QPixmap::fromImage(image);
}

QPixmap dimmedPicture(const QPixmap& picture) {
    QPixmap dimmed(picture.size());
    // A new pixmap's content is undefined, so it is cleared before the picture is drawn over it at
    // 40 percent.
    dimmed.fill(Qt::transparent);
    QPainter painter(&dimmed);
    painter.setOpacity(0.4);
    painter.drawPixmap(0, 0, picture);
    return dimmed;
}

// The same picture in every mode, so a disabled list does not grey rows that
// are not ghosted.
QIcon rowIcon(const QPixmap& picture) {
    QIcon icon;
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
        icon.addPixmap(picture, mode);
    return icon;
}

// The bits add up: Shift is 1, Control 2 and Alt 4, so Control with Shift gives 3.
int shiftMask(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= 1;
    if (modifiers & Qt::ControlModifier)
        shift |= 2;
    if (modifiers & Qt::AltModifier)
        shift |= 4;
    return shift;
}

// Left is 1, right 2 and middle 4. A press or release passes the one button that changed, a move
// passes all those held.
int buttonMask(Qt::MouseButtons buttons) {
    int mask = 0;
    if (buttons & Qt::LeftButton)
        mask |= 1;
    if (buttons & Qt::RightButton)
        mask |= 2;
    if (buttons & Qt::MiddleButton)
        mask |= 4;
    return mask;
}

// Windows virtual-key codes of the keys a list sees; 0 for others.
int keyCode(int key) {
    // Qt numbers letters and digits as Windows does, so they pass unchanged. The function keys are
    // shifted as a block: F5 gives 0x70 + 4 = 0x74.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 0x70 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace:
        return 0x08;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 0x09;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 0x0D;
    case Qt::Key_Shift:
        return 0x10;
    case Qt::Key_Control:
        return 0x11;
    case Qt::Key_Alt:
        return 0x12;
    case Qt::Key_Escape:
        return 0x1B;
    case Qt::Key_Space:
        return 0x20;
    case Qt::Key_PageUp:
        return 0x21;
    case Qt::Key_PageDown:
        return 0x22;
    case Qt::Key_End:
        return 0x23;
    case Qt::Key_Home:
        return 0x24;
    case Qt::Key_Left:
        return 0x25;
    case Qt::Key_Up:
        return 0x26;
    case Qt::Key_Right:
        return 0x27;
    case Qt::Key_Down:
        return 0x28;
    case Qt::Key_Insert:
        return 0x2D;
    case Qt::Key_Delete:
        return 0x2E;
    default:
        return 0;
    }
}

// The keys that, with no row selected, select the first row.
bool selectsTheFirstRow(int key) {
    return key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_Home;
}

// The character of a key in the Windows code page, 0 when it has none there.
int ansiCode(const QString& text) {
    // Keys without text, such as the arrows, give 0, as do characters above U+00FF. Control
    // characters count: Return gives 13.
    if (text.size() != 1)
        return 0;
    const char16_t c = text.at(0).unicode();
    return c > 0 && c <= 0xFF ? int(c) : 0;
}

} // namespace

GridListbox::GridListbox(QWidget* parent)
    : QWidget(parent), foreColor_(kWindowText), backColor_(kWindowBackground),
      userMode_([] { return true; }) {
    lvListView = new QTreeWidget(this);
    lvListView->setObjectName(QStringLiteral("lvListView"));
    lvListView->setColumnCount(1);
    lvListView->headerItem()->setText(0, QStringLiteral("<dummy>"));
    lvListView->setRootIsDecorated(false);
    lvListView->setItemsExpandable(false);
    lvListView->setIndentation(0);
    lvListView->setUniformRowHeights(true);
    lvListView->setIconSize(QSize(kPictureSize, kPictureSize));
    lvListView->setSelectionMode(QAbstractItemView::SingleSelection);
    lvListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvListView->setAllColumnsShowFocus(true);
    lvListView->header()->setStretchLastSection(false);
    lvListView->header()->setSectionsClickable(false);
    lvListView->header()->setSectionsMovable(false);
    lvListView->setHeaderHidden(true);
    lvListView->viewport()->setMouseTracking(true);
    lvListView->installEventFilter(this);
    lvListView->viewport()->installEventFilter(this);
    setFocusProxy(lvListView);

    connect(lvListView, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* row) { Q_EMIT RowClick(handle(row)); });

    collator_.setCaseSensitivity(Qt::CaseInsensitive);
    m_Caption = kCaptionDefault;
    applyColours();
    // Enabled := True before the first show restores these, not black.
    SavedForeColor = foreColor_;
    SavedBackColor = backColor_;
    UserControl_Resize();
}

GridListItem GridListbox::AddItem(const QString& sText, const QPixmap& spPicture,
                                  const QString& Tag) {
    auto* row = new QTreeWidgetItem();
    row->setData(0, kSerialRole, nextSerial_++);

    ++imageCount_;
    imageKey_ = QStringLiteral("Key %1").arg(imageCount_);
    const QPixmap picture = maskedPicture(spPicture);
    if (!picture.isNull())
        images_.append(picture);
    row->setData(0, kTagRole, Tag);
    if (!picture.isNull()) {
        row->setData(0, kPictureRole, imageCount_);
        row->setIcon(0, rowIcon(picture));
    } else {
        // A row without a picture uses up no number.
        --imageCount_;
    }
    row->setText(0, sText);

    if (sorted_)
        lvListView->insertTopLevelItem(sortedPosition(sText), row);
    else
        lvListView->addTopLevelItem(row);
    return handle(row);
}

// Picture numbers start at 1, so number n is at index n - 1. A row without a picture reads as 0
// and ends up with nullopt here.
std::optional<QPixmap> GridListbox::GetImage(int iIndex) const {
    if (iIndex < 1 || iIndex > images_.size())
        return std::nullopt;
    return images_.at(iIndex - 1);
}

// Deletes the rows, after which their handles read as empty. Pictures and their count stay, so
// rows added later continue the numbering.
void GridListbox::Clear() {
    lvListView->clear();
}

QFont GridListbox::Font() const {
    return lvListView->font();
}

void GridListbox::setFont(const QFont& New_Font) {
    lvListView->setFont(New_Font);
    Q_EMIT PropertyChanged(QStringLiteral("Font"));
}

ControlError GridListbox::setForeColor(quint32 New_ForeColor) {
    // Checked before anything changes: a refused colour leaves the old one in place and sends no
    // signal.
    if (!OleColor::resolve(New_ForeColor))
        return ControlError::InvalidPropertyValue;
    foreColor_ = New_ForeColor;
    applyColours();
    Q_EMIT PropertyChanged(QStringLiteral("ForeColor"));
    return ControlError::None;
}

ControlError GridListbox::setBackColor(quint32 New_BackColor) {
    if (!OleColor::resolve(New_BackColor))
        return ControlError::InvalidPropertyValue;
    backColor_ = New_BackColor;
    applyColours();
    Q_EMIT PropertyChanged(QStringLiteral("BackColor"));
    return ControlError::None;
}

// A snapshot in list order. The handles follow their rows when the list is sorted again, but the
// order of this copy stays as it was.
QList<GridListItem> GridListbox::Rows() const {
    QList<GridListItem> rows;
    const int count = lvListView->topLevelItemCount();
    rows.reserve(count);
    for (int i = 0; i < count; ++i)
        rows.append(handle(lvListView->topLevelItem(i)));
    return rows;
}

int GridListbox::ListCount() const {
    return lvListView->topLevelItemCount();
}

ControlError GridListbox::setListCount(int New_ListCount) {
    // Refused while the list runs in a host's user mode, which is the default until
    // setAmbientUserMode() says otherwise. The stored number goes to the property bag; ListCount()
    // counts the rows themselves.
    if (userMode())
        return ControlError::PropertyCannotBeSetAtRunTime;
    m_ListCount = New_ListCount;
    Q_EMIT PropertyChanged(QStringLiteral("ListCount"));
    return ControlError::None;
}

int GridListbox::ListIndex() const {
    QTreeWidgetItem* current = lvListView->currentItem();
    // select() can leave several rows selected, so the current one is preferred, being the one
    // chosen last. If it is not selected, the first selected row in list order counts.
    if (current && current->isSelected())
        return lvListView->indexOfTopLevelItem(current) + 1;
    for (int i = 0; i < lvListView->topLevelItemCount(); ++i) {
        if (lvListView->topLevelItem(i)->isSelected())
            return i + 1;
    }
    return 0;
}

ControlError GridListbox::setListIndex(int New_ListIndex) {
    if (userMode())
        return ControlError::PropertyCannotBeSetAtRunTime;
    m_ListIndex = New_ListIndex;
    Q_EMIT PropertyChanged(QStringLiteral("ListIndex"));
    return ControlError::None;
}

// Switching sorting off leaves the rows where they are; later rows then go to the end.
void GridListbox::setSorted(bool New_Sorted) {
    sorted_ = New_Sorted;
    if (sorted_)
        resort();
    Q_EMIT PropertyChanged(QStringLiteral("Sorted"));
}

void GridListbox::Refresh() {
    lvListView->viewport()->update();
    update();
}

QString GridListbox::List(int Index) const {
    // Index 0 also means the first row. Any other number outside the list gives an empty text.
    const QTreeWidgetItem* row = rowAt(Index == 0 ? 1 : Index);
    return row ? row->text(0) : QString();
}

QString GridListbox::Text() const {
    const QTreeWidgetItem* row = rowAt(ListIndex());
    return row ? row->text(0) : QString();
}

// Selects the first row whose text matches, ignoring case. Without a match the selection stays as
// it is, though the signal has already gone out.
void GridListbox::setText(const QString& New_Text) {
    Q_EMIT PropertyChanged(QStringLiteral("Text"));
    for (int i = 0; i < lvListView->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = lvListView->topLevelItem(i);
        if (row->text(0).compare(New_Text, Qt::CaseInsensitive) == 0) {
            select(row, true);
            return;
        }
    }
}

void GridListbox::RemoveItem(int Index) {
    // Taking a row out hands its ownership to the caller, so it has to be deleted here. A number
    // outside the list does nothing.
    if (rowAt(Index))
        delete lvListView->takeTopLevelItem(Index - 1);
}

bool GridListbox::Enabled() const {
    // This attribute is set when the tree itself was disabled. isEnabled() would also report a
    // disabled parent.
    return !lvListView->testAttribute(Qt::WA_ForceDisabled);
}

void GridListbox::setEnabled(bool New_Enabled) {
    lvListView->setEnabled(New_Enabled);
    Q_EMIT PropertyChanged(QStringLiteral("Enabled"));
    if (New_Enabled) {
        backColor_ = SavedBackColor;
        foreColor_ = SavedForeColor;
    } else {
        backColor_ = kButtonFace;
        foreColor_ = kGreyText;
    }
    applyColours();
    for (int i = 0; i < lvListView->topLevelItemCount(); ++i)
        setGhosted(lvListView->topLevelItem(i), !New_Enabled);
}

bool GridListbox::NoHeader() const {
    return lvListView->isHeaderHidden();
}

void GridListbox::setNoHeader(bool New_NoHeader) {
    lvListView->setHeaderHidden(New_NoHeader);
    Q_EMIT PropertyChanged(QStringLiteral("NoHeader"));
}

void GridListbox::setCaption(const QString& New_Caption) {
    m_Caption = New_Caption;
    Q_EMIT PropertyChanged(QStringLiteral("Caption"));
    lvListView->headerItem()->setText(0, New_Caption);
}

void GridListbox::setAmbientUserMode(std::function<bool()> userMode) {
    userMode_ = std::move(userMode);
}

void GridListbox::InitProperties() {
    m_ListCount = 0;
    m_ListIndex = 0;
    m_List.clear();
    m_Text.clear();
    m_Caption = kCaptionDefault;
}

ControlError GridListbox::ReadProperties(const PropertyBag& bag) {
    const QFont hostFont = parentWidget() ? window()->font() : QApplication::font();
    lvListView->setFont(bag.ReadProperty(QStringLiteral("Font"), hostFont).value<QFont>());

    const quint32 fore = bag.ReadProperty(QStringLiteral("ForeColor"), kWindowText).toUInt();
    if (!OleColor::resolve(fore))
        return ControlError::InvalidPropertyValue;
    foreColor_ = fore;
    const quint32 back = bag.ReadProperty(QStringLiteral("BackColor"), kWindowBackground).toUInt();
    if (!OleColor::resolve(back))
        return ControlError::InvalidPropertyValue;
    backColor_ = back;
    applyColours();
    SavedForeColor = foreColor_;
    SavedBackColor = backColor_;

    m_ListCount = bag.ReadProperty(QStringLiteral("ListCount"), 0).toInt();
    m_ListIndex = bag.ReadProperty(QStringLiteral("ListIndex"), 0).toInt();
    sorted_ = bag.ReadProperty(QStringLiteral("Sorted"), false).toBool();
    if (sorted_)
        resort();
    m_List = bag.ReadProperty(QStringLiteral("List"), QString()).toString();
    m_Text = bag.ReadProperty(QStringLiteral("Text"), QString()).toString();
    lvListView->setEnabled(bag.ReadProperty(QStringLiteral("Enabled"), true).toBool());
    lvListView->setHeaderHidden(bag.ReadProperty(QStringLiteral("NoHeader"), true).toBool());
    m_Caption = bag.ReadProperty(QStringLiteral("Caption"), kCaptionDefault).toString();
    return ControlError::None;
}

// Names and defaults must match those in ReadProperties(). A value equal to its default is not
// written, so a different default on reading would bring back another value.
void GridListbox::WriteProperties(PropertyBag& bag) const {
    const QFont hostFont = parentWidget() ? window()->font() : QApplication::font();
    bag.WriteProperty(QStringLiteral("Font"), lvListView->font(), hostFont);
    bag.WriteProperty(QStringLiteral("ForeColor"), foreColor_, kWindowText);
    bag.WriteProperty(QStringLiteral("BackColor"), backColor_, kWindowBackground);
    bag.WriteProperty(QStringLiteral("ListCount"), m_ListCount, 0);
    bag.WriteProperty(QStringLiteral("ListIndex"), m_ListIndex, 0);
    bag.WriteProperty(QStringLiteral("Sorted"), sorted_, false);
    bag.WriteProperty(QStringLiteral("List"), m_List, QString());
    bag.WriteProperty(QStringLiteral("Text"), m_Text, QString());
    bag.WriteProperty(QStringLiteral("Enabled"), Enabled(), true);
    bag.WriteProperty(QStringLiteral("NoHeader"), NoHeader(), true);
    bag.WriteProperty(QStringLiteral("Caption"), m_Caption, kCaptionDefault);
}

void GridListbox::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    UserControl_Show();
}

void GridListbox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    UserControl_Resize();
}

void GridListbox::UserControl_Show() {
    // Greyed colours are taken as they are.
    SavedForeColor = foreColor_;
    SavedBackColor = backColor_;
    lvListView->headerItem()->setText(0, m_Caption);
}

void GridListbox::UserControl_Resize() {
    Twips::setWidth(lvListView, Twips::width(this));
    Twips::setHeight(lvListView, Twips::height(this));
    Twips::setLeft(lvListView, 0);
    Twips::setTop(lvListView, 0);
    const double column = Twips::width(lvListView) - kColumnMarginTwips;
    // At 15 twips to the pixel, a list 200 pixels wide has 3000 twips; 2900 remain, about 193
    // pixels. A list narrower than the margin gets a column of width 0, not a negative one.
    lvListView->setColumnWidth(0, std::max(0, Twips::toPixelsX(column)));
}

void GridListbox::applyColours() {
    const QColor back = OleColor::resolve(backColor_).value_or(QColor(Qt::white));
    const QColor fore = OleColor::resolve(foreColor_).value_or(QColor(Qt::black));
    QPalette palette = lvListView->palette();
    // The disabled group gets the same colours, so the style's own grey does not replace those
    // chosen in setEnabled().
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, back);
        palette.setColor(group, QPalette::Text, fore);
    }
    lvListView->setPalette(palette);
}

void GridListbox::setGhosted(QTreeWidgetItem* row, bool ghosted) {
    row->setData(0, kGhostedRole, ghosted);
    // Starts from the stored picture, not from the row's icon, so dimming twice does not make it
    // fainter.
    const std::optional<QPixmap> picture = GetImage(row->data(0, kPictureRole).toInt());
    if (picture)
        row->setIcon(0, rowIcon(ghosted ? dimmedPicture(*picture) : *picture));
}

// Expects rows that are already sorted and walks up from the end, so adding in order takes one
// comparison. For "Bert" in Anna, Bert, Carl it steps over Carl, stops at the equal Bert and
// returns 2.
int GridListbox::sortedPosition(const QString& text) const {
    // After the rows of equal text, so they keep the order they came in.
    int position = lvListView->topLevelItemCount();
    while (position > 0 &&
           collator_.compare(text, lvListView->topLevelItem(position - 1)->text(0)) < 0)
        --position;
    return position;
}

// Moves the existing row objects instead of building new ones, so tags, pictures, serials and
// handles stay valid.
void GridListbox::resort() {
    // Remembered first, because taking rows out changes the tree's current row.
    QTreeWidgetItem* current = lvListView->currentItem();
    QList<QTreeWidgetItem*> rows;
    QList<QTreeWidgetItem*> selected;
    while (lvListView->topLevelItemCount() > 0) {
        QTreeWidgetItem* row = lvListView->takeTopLevelItem(0);
        if (row->isSelected())
            selected.append(row);
        rows.append(row);
    }
    // Stable, so rows of equal text keep their order, as they do in sortedPosition().
    std::stable_sort(rows.begin(), rows.end(),
                     [this](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
                         return collator_.compare(a->text(0), b->text(0)) < 0;
                     });
    lvListView->insertTopLevelItems(0, rows);
    for (QTreeWidgetItem* row : std::as_const(selected))
        row->setSelected(true);
    // NoUpdate moves the current row back without touching the selection.
    if (current)
        lvListView->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
}

void GridListbox::select(QTreeWidgetItem* row, bool selected) {
    if (!selected) {
        row->setSelected(false);
        return;
    }
    // Adds to the selection: the list's single selection is the user's rule.
    lvListView->setCurrentItem(row, 0, QItemSelectionModel::Select);
    lvListView->scrollToItem(row);
}

QTreeWidgetItem* GridListbox::rowAt(int index) const {
    if (index < 1 || index > lvListView->topLevelItemCount())
        return nullptr;
    return lvListView->topLevelItem(index - 1);
}

// Handles can also change rows, so they need a non-const list even when a const method hands them
// out.
GridListItem GridListbox::handle(QTreeWidgetItem* row) const {
    return GridListItem(const_cast<GridListbox*>(this), row);
}

bool GridListbox::userMode() const {
    return !userMode_ || userMode_();
}

// Sends the event to the tree now, inside the filter, so that the caller can signal the host
// afterwards. sendEvent runs the filters again, and delivering_ lets eventFilter recognise the
// event and let it through. The outer value is restored because handling one event may cause
// another to be delivered.
void GridListbox::deliver(QObject* watched, QEvent* event) {
    QEvent* const outer = delivering_;
    delivering_ = event;
    QCoreApplication::sendEvent(watched, event);
    delivering_ = outer;
}

bool GridListbox::eventFilter(QObject* watched, QEvent* event) {
    if (event == delivering_)
        return false;
    if (watched == lvListView &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
        return keyEvent(watched, static_cast<QKeyEvent*>(event));
    if (watched != lvListView->viewport())
        return QWidget::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The viewport begins below the header, so positions are converted to the tree's own
        // coordinates before they become twips.
        const QPoint at = lvListView->viewport()->mapTo(lvListView, mouse->position().toPoint());
        const int shift = shiftMask(mouse->modifiers());
        const auto x = float(Twips::fromPixelsX(at.x()));
        const auto y = float(Twips::fromPixelsY(at.y()));
        if (event->type() == QEvent::MouseButtonPress) {
            Q_EMIT MouseDown(buttonMask(mouse->button()), shift, x, y);
            // False lets the tree handle the press itself, after the host has heard of it.
            return false;
        }
        if (event->type() == QEvent::MouseMove) {
            Q_EMIT MouseMove(buttonMask(mouse->buttons()), shift, x, y);
            return false;
        }
        Q_EMIT MouseUp(buttonMask(mouse->button()), shift, x, y);
        // The list handles the release first: a row click comes before Click.
        deliver(watched, event);
        if (mouse->button() == Qt::LeftButton)
            Q_EMIT Click();
        event->accept();
        // The tree has already had this release through deliver(); returning true keeps it from
        // getting it a second time.
        return true;
    }
    // The second press of a double click arrives as this event, so it sends no MouseDown. Its
    // release is an ordinary one and still sends MouseUp and Click.
    case QEvent::MouseButtonDblClick:
        deliver(watched, event);
        Q_EMIT DblClick();
        event->accept();
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

bool GridListbox::keyEvent(QObject* watched, QKeyEvent* event) {
    int code = keyCode(event->key());
    int shift = shiftMask(event->modifiers());
    if (event->type() == QEvent::KeyRelease) {
        if (code != 0)
            Q_EMIT KeyUp(code, shift);
        return false;
    }

    if (code != 0) {
        Q_EMIT KeyDown(code, shift);
        if (code == 0) {
            event->accept();
            return true;
        }
    }
    int ascii = ansiCode(event->text());
    if (ascii != 0) {
        Q_EMIT KeyPress(ascii);
        if (ascii == 0) {
            event->accept();
            return true;
        }
    }

    // The list gives the first row the focus when it gets the focus, without
    // selecting it; with no row selected the first Down selects that row
    // instead of going past it.
    if (selectsTheFirstRow(event->key()) && ListIndex() == 0)
        lvListView->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);

    // A key that moves the selection counts as choosing a row.
    QTreeWidgetItem* before = lvListView->currentItem();
    const bool wasSelected = before && before->isSelected();
    deliver(watched, event);
    QTreeWidgetItem* after = lvListView->currentItem();
    if (after && after->isSelected() && (after != before || !wasSelected))
        Q_EMIT RowClick(handle(after));
    // Delivery has passed an unused key on to the host already.
    event->accept();
    return true;
}
