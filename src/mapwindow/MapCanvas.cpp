#include "mapwindow/MapCanvas.h"

#include "controls/DesignFont.h"
#include "controls/NameLabel.h"
#include "controls/OleColor.h"
#include "controls/Twips.h"
#include "controls/ctlLocation.h"
#include "platform/PathResolver.h"
#include "support/Rounding.h"
#include "support/Twips2Pixel_Module.h"

#include <QEvent>
#include <QLabel>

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

void setLabelPalette(QLabel* label, quint32 back, quint32 fore) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, OleColor::toQColor(back));
    palette.setColor(QPalette::WindowText, OleColor::toQColor(fore));
    label->setPalette(palette);
}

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

} // namespace

MapCanvas::MapCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("client"));
    setMinimumSize(1, 1);

    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("imgMap"));
    picture_->setScaledContents(true);
    picture_->setGeometry(Twips::toPixels(0, 0, 14175, 10365));

    caption_ = createNameLabel(QStringLiteral("lblCaption"));

    header_ = new QLabel(this);
    header_->setObjectName(QStringLiteral("lblMultiInfo"));
    header_->setFont(DesignFont(12, true));
    header_->setAlignment(Qt::AlignCenter);
    setLabelPalette(header_, OleColor::kDarkRed, OleColor::kGold);
    header_->setAutoFillBackground(true);
    header_->hide();

    item_ = new ctlLocation(this);
    item_->setObjectName(QStringLiteral("ITEM"));
    connect(item_, &ctlLocation::DblClick, this, &MapCanvas::itemDoubleClicked);

    reserveSlots(kDesignMarkers);
}

QLabel* MapCanvas::createNameLabel(const QString& name) {
    auto* label = new NameLabel(this);
    label->setObjectName(name);
    label->setFont(DesignFont(9.75, true));
    // It fills its box itself.
    setLabelPalette(label, OleColor::kGold, OleColor::kDarkRed);
    label->hide();
    // Mouse moves over a name label update its description tooltip.
    label->setMouseTracking(true);
    label->installEventFilter(this);
    return label;
}

void MapCanvas::use(int index) {
    // Whatever is handed out may change; the next clearing looks at it.
    usedSlots_ = std::max(usedSlots_, index + 1);
}

ctlLocation* MapCanvas::marker(int index) {
    reserveSlots(index + 1);
    use(index);
    return markers_.at(index);
}

QLabel* MapCanvas::label(int index) {
    reserveSlots(index + 1);
    use(index);
    return labels_.at(index);
}

void MapCanvas::reserveSlots(int count) {
    if (markers_.size() >= count)
        return;
    while (markers_.size() < count)
        addSlot();
    raiseAbove();
}

void MapCanvas::keepAbove(const QList<QWidget*>& widgets) {
    above_ = widgets;
    raiseAbove();
}

void MapCanvas::raiseAbove() {
    // The header and the window's own controls stay above the markers.
    header_->raise();
    for (QWidget* top : std::as_const(above_))
        top->raise();
}

void MapCanvas::addSlot() {
    const int index = int(markers_.size());
    auto* marker = new ctlLocation(this);
    marker->setObjectName(QStringLiteral("DOT_%1").arg(index));
    marker->hide();
    connect(marker, &ctlLocation::MouseMove, this,
            [this, index](int, int, float, float) { Q_EMIT markerMouseMove(index); });
    connect(marker, &ctlLocation::DblClick, this,
            [this, index] { Q_EMIT markerDoubleClicked(index); });
    markers_.append(marker);

    QLabel* label = createNameLabel(QStringLiteral("lblDOT_%1").arg(index));
    label->setProperty("slot", index);
    labels_.append(label);
}

void MapCanvas::clear() {
    // Only the slots used since the last clearing can differ from hidden and
    // plain; the others are left alone, however many a view once needed.
    const int used = std::min(usedSlots_, int(markers_.size()));
    for (int i = 0; i < used; ++i) {
        ctlLocation* marker = markers_.at(i);
        QLabel* label = labels_.at(i);
        marker->hide();
        label->hide();
        if (!label->toolTip().isEmpty())
            label->setToolTip(QString());
        setBorderColour(marker, OleColor::kDarkRed);
        setTextColour(label, OleColor::kDarkRed);
    }
    usedSlots_ = 0;
    // Every hidden sibling still costs each repaint of the map, so the slots
    // made for a view larger than the design do not outlive it.
    while (markers_.size() > kDesignMarkers) {
        delete markers_.takeLast();
        delete labels_.takeLast();
    }
    header_->hide();
    item_->hide();
    caption_->hide();
    caption_->setToolTip(QString());
}

void MapCanvas::setSlot(int index, QPoint referencePixels, const QString& name, Show show) {
    ctlLocation* marker = this->marker(index);
    placeMarker(marker, referencePixels);
    marker->setDesc(name);
    if (show == Show::Nothing)
        return; // the slot is kept, unseen

    marker->show();
    QLabel* label = labels_.at(index);
    setCaption(label, QLatin1Char(' ') + name + QLatin1Char(' '));
    placeNameLabel(label, marker, index % 2 == 0);
    label->setVisible(show == Show::MarkerAndLabel);
}

void MapCanvas::placeMarker(QWidget* marker, QPoint referencePixels) {
    Twips::setLeft(marker, ResampleX(Twips2Pixel_Module::PixelsToTwipsX(referencePixels.x())) -
                               kMarkerOffset);
    Twips::setTop(marker, ResampleY(Twips2Pixel_Module::PixelsToTwipsY(referencePixels.y())) -
                              kMarkerOffset);
}

void MapCanvas::markSlot(int index) {
    setBorderColour(marker(index), OleColor::kForestGreen);
    setTextColour(labels_.at(index), OleColor::kForestGreen);
}

void MapCanvas::revealLabel(int index, bool alone) {
    if (alone) {
        // The slots beyond those used are hidden already.
        const int used = std::min(usedSlots_, int(labels_.size()));
        for (int i = 0; i < used; ++i)
            labels_.at(i)->hide();
    }
    QLabel* label = this->label(index);
    if (label->isHidden())
        label->show();
}

void MapCanvas::placeNameLabel(QLabel* label, const QWidget* marker, bool leftFirst) {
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

void MapCanvas::showItem(QPoint referencePixels, const QString& name) {
    placeMarker(item_, referencePixels);
    item_->show();
    item_->setDesc(name);
    caption_->setToolTip(QString());
    placeCaption(QLatin1Char(' ') + name + QLatin1Char(' '));
}

void MapCanvas::showItemAt(QPoint referencePixels, const QString& name, const QString& caption) {
    // The marker's corner on the point itself, unlike the views' markers.
    Twips::setLeft(item_, Twips2Pixel_Module::PixelsToTwipsX(ResampleX(referencePixels.x())));
    Twips::setTop(item_, Twips2Pixel_Module::PixelsToTwipsY(ResampleY(referencePixels.y())));
    item_->setDesc(name);
    setCaption(caption_, caption);
    item_->show();
    caption_->show();
}

// Placed in single precision, as the labels are.
void MapCanvas::placeCaption(const QString& caption) {
    setCaption(caption_, caption);
    const float itemLeft = float(Twips::left(item_));
    const float captionWidth = float(Twips::width(caption_));
    float left = itemLeft + float(Twips::width(item_)) + kLabelGap;
    if (left + captionWidth > float(outerWidthTwips()))
        left = itemLeft - captionWidth - kLabelGap;
    Twips::setLeft(caption_, left);
    Twips::setTop(caption_, float(Twips::top(item_)) - kLabelRise);
    caption_->show();
}

void MapCanvas::showHeader(const QString& text) {
    setCaption(header_, text);
    Twips::setTop(header_, 0);
    alignHeader();
    header_->show();
}

void MapCanvas::alignHeader() {
    Twips::setLeft(header_, outerWidthTwips() - Twips::width(header_) - kHeaderMargin);
}

void MapCanvas::showPicture(const QString& path, const QPixmap& fallback) {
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
        pictureCache_ = QPixmap();
        if (status.isRegularFile)
            pictureCache_.load(resolved);
        pictureKey_ = key;
    }
    // A picture that cannot be loaded leaves the fallback; the markers are
    // drawn on it all the same.
    picture_->setPixmap(pictureCache_.isNull() ? fallback : pictureCache_);
}

void MapCanvas::fitPicture() {
    const double width = outerWidthTwips() - kOuterExtraWidth;
    const double height = outerHeightTwips() - kOuterExtraHeight;
    if (width > 0 && height > 0) {
        Twips::setWidth(picture_, width);
        Twips::setHeight(picture_, height);
    }
}

int MapCanvas::ResampleX(int t) const {
    const int w = RoundHalfEven(Twips::width(picture_));
    const int r = Twips2Pixel_Module::PixelsToTwipsX(1024);
    return RoundHalfEven(double(w) / double(r) * double(t));
}

int MapCanvas::ResampleY(int t) const {
    const int h = RoundHalfEven(Twips::height(picture_));
    const int r = Twips2Pixel_Module::PixelsToTwipsY(768);
    return RoundHalfEven(double(h) / double(r) * double(t));
}

double MapCanvas::outerWidthTwips() const {
    return Twips::fromPixelsX(width()) + kOuterExtraWidth;
}

double MapCanvas::outerHeightTwips() const {
    return Twips::fromPixelsY(height()) + kOuterExtraHeight;
}

void MapCanvas::setCaption(QLabel* label, const QString& caption) {
    if (auto* name = qobject_cast<NameLabel*>(label)) {
        name->setCaption(caption);
        return;
    }
    label->setText(caption);
    label->adjustSize();
}

bool MapCanvas::eventFilter(QObject* watched, QEvent* event) {
    const bool move = event->type() == QEvent::MouseMove;
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    if (move || doubleClick) {
        if (watched == caption_) {
            move ? Q_EMIT captionMouseMove() : Q_EMIT captionDoubleClicked();
        } else if (const QVariant slot = watched->property("slot"); slot.isValid()) {
            move ? Q_EMIT labelMouseMove(slot.toInt()) : Q_EMIT labelDoubleClicked(slot.toInt());
        }
    }
    return QWidget::eventFilter(watched, event);
}
