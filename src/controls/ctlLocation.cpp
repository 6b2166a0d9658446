/*
 * Draws a round marker of fixed size and signals mouse moves and double clicks that fall inside
 * the disc. Showing and resizing both lead to UserControl_Resize, which rebuilds size and mask
 * only when the disc's pixel size has changed. Colours are kept as OLE values and converted at
 * painting.
 */
#include "controls/ctlLocation.h"

#include "controls/OleColor.h"
#include "controls/PropertyBag.h"
#include "controls/Twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

ctlLocation::ctlLocation(QWidget* parent)
    : QWidget(parent), borderColor_(OleColor::kDarkRed), backColor_(OleColor::kGold) {
    setAttribute(Qt::WA_TranslucentBackground);
    // Without tracking, Qt sends move events only while a button is held, and plain hovering would
    // go unreported.
    setMouseTracking(true);
    UserControl_Resize();
}

QString ctlLocation::Desc() const {
    return toolTip();
}

// The tooltip is the only store of the description. Like the colour setters, this signals even
// when the value stays the same.
void ctlLocation::setDesc(const QString& desc) {
    setToolTip(desc);
    Q_EMIT PropertyChanged(QStringLiteral("Desc"));
}

void ctlLocation::setBorderColor(quint32 color) {
    borderColor_ = color;
    update();
    Q_EMIT PropertyChanged(QStringLiteral("BorderColor"));
}

void ctlLocation::setBackColor(quint32 color) {
    backColor_ = color;
    update();
    Q_EMIT PropertyChanged(QStringLiteral("BackColor"));
}

// Loading goes through the setters, so PropertyChanged is emitted for both colours here too.
void ctlLocation::ReadProperties(const PropertyBag& bag) {
    setBorderColor(bag.ReadProperty(QStringLiteral("BorderColor"), OleColor::kDarkRed).toUInt());
    setBackColor(bag.ReadProperty(QStringLiteral("BackColor"), OleColor::kGold).toUInt());
}

void ctlLocation::WriteProperties(PropertyBag& bag) const {
    bag.WriteProperty(QStringLiteral("BorderColor"), borderColor_, OleColor::kDarkRed);
    bag.WriteProperty(QStringLiteral("BackColor"), backColor_, OleColor::kGold);
}

void ctlLocation::UserControl_Resize() {
    // Fixed, so whatever size the host gives, the marker keeps the disc's size.
    // Made once, and again only when the screen's twips per pixel changed: a
    // view shows and hides many markers.
    const QSize disc(Twips::toPixelsX(kSizeTwips), Twips::toPixelsY(kSizeTwips));
    if (disc == discPixels_)
        return;
    // Noted before the size is set: the calls below can raise a resize event that comes back here,
    // and the test above then ends it.
    discPixels_ = disc;
    setFixedSize(disc);
    // The size is already right in pixels; this notes the exact twips. At 15 twips per pixel the
    // disc is 11 pixels wide and would otherwise read back as 165 instead of 160.
    Twips::setWidth(this, kSizeTwips);
    Twips::setHeight(this, kSizeTwips);
    // Only the disc takes the mouse; the map shows through the corners.
    setMask(QRegion(rect(), QRegion::Ellipse));
}

bool ctlLocation::insideDisc(const QPointF& position) const {
    const QPointF centre = QRectF(rect()).center();
    const double rx = width() / 2.0;
    const double ry = height() / 2.0;
    const double dx = (position.x() - centre.x()) / rx;
    const double dy = (position.y() - centre.y()) / ry;
    // The ellipse equation, with the rim counted as inside. For an 11 x 11 disc the point (1, 1)
    // gives about 0.67 + 0.67 = 1.34 and is outside.
    return dx * dx + dy * dy <= 1.0;
}

void ctlLocation::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen rim(OleColor::toQColor(borderColor_), 2);
    painter.setPen(rim);
    painter.setBrush(OleColor::toQColor(backColor_));
    // The pen is 2 wide and straddles the outline, so the inset of 1 keeps the whole rim within
    // the widget.
    painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void ctlLocation::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    UserControl_Resize();
}

void ctlLocation::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    UserControl_Resize();
}

void ctlLocation::mouseMoveEvent(QMouseEvent* event) {
    if (!insideDisc(event->position()))
        return;
    // Both masks add up their bits: Shift with Ctrl gives 3, left with middle button gives 5.
    int shift = 0;
    if (event->modifiers() & Qt::ShiftModifier)
        shift |= 1;
    if (event->modifiers() & Qt::ControlModifier)
        shift |= 2;
    if (event->modifiers() & Qt::AltModifier)
        shift |= 4;
    int button = 0;
    if (event->buttons() & Qt::LeftButton)
        button |= 1;
    if (event->buttons() & Qt::RightButton)
        button |= 2;
    if (event->buttons() & Qt::MiddleButton)
        button |= 4;
    // The position is cut to a whole pixel before conversion: 7.8 becomes 7, or 105 at 15 twips
    // per pixel.
    Q_EMIT MouseMove(button, shift, float(Twips::fromPixelsX(int(event->position().x()))),
                     float(Twips::fromPixelsY(int(event->position().y()))));
}

void ctlLocation::mouseDoubleClickEvent(QMouseEvent* event) {
    if (insideDisc(event->position()))
        Q_EMIT DblClick();
}
