/*
 * Keeps one process-wide store of label sizes and paints the filled box behind a name. setCaption
 * sets the text, reads the label's present setting and looks the caption up under it; a caption
 * not met yet goes through adjustSize, and the result is kept for the next label with the same
 * text. paintEvent fills the box before QLabel draws the text on it.
 */
#include "controls/NameLabel.h"

#include <QHash>
#include <QPainter>
#include <QStyle>

#include <tuple>

namespace {

// Everything a plain label's size hint depends on besides its text.
struct Setting {
    QFont font;
    qreal pixelRatio = 0;
    int dpiX = 0;
    int dpiY = 0;
    const QStyle* style = nullptr;
    Qt::Alignment alignment;
    Qt::TextFormat format = Qt::AutoText;
    bool wordWrap = false;
    int margin = 0;
    int indent = 0;
    int frameWidth = 0;
    QMargins contents;
    QSize minimum;
    QSize maximum;

    static Setting of(const QLabel* label) {
        return Setting{label->font(),        label->devicePixelRatioF(),
                       label->logicalDpiX(), label->logicalDpiY(),
                       label->style(),       label->alignment(),
                       label->textFormat(),  label->wordWrap(),
                       label->margin(),      label->indent(),
                       label->frameWidth(),  label->contentsMargins(),
                       label->minimumSize(), label->maximumSize()};
    }

    bool operator==(const Setting& other) const {
        return std::tie(pixelRatio, dpiX, dpiY, style, alignment, format, wordWrap, margin, indent,
                        frameWidth, contents, minimum, maximum) ==
                   std::tie(other.pixelRatio, other.dpiX, other.dpiY, other.style, other.alignment,
                            other.format, other.wordWrap, other.margin, other.indent,
                            other.frameWidth, other.contents, other.minimum, other.maximum) &&
               font == other.font;
    }
};

// The sizes met for one setting: the one all the map's labels share.
struct Sizes {
    Setting setting;
    QHash<QString, QSize> byCaption;
};

Sizes& sizes() {
    static Sizes known;
    return known;
}

// A view has at most a few hundred names; this holds every view's and more.
constexpr qsizetype kMostCaptions = 20000;

} // namespace

NameLabel::NameLabel(QWidget* parent) : QLabel(parent) {
}

void NameLabel::setCaption(const QString& caption) {
    setText(caption);
    // Polishing can still change the font, so it comes before the setting is read; otherwise sizes
    // would be filed under a font the label does not keep.
    ensurePolished();
    Sizes& known = sizes();
    const Setting setting = Setting::of(this);
    // One setting is held at a time: a label that differs in any field empties the store, so
    // labels of two settings taking turns would gain nothing from it.
    if (!(setting == known.setting)) {
        known.setting = setting;
        known.byCaption.clear();
    }
    const auto found = known.byCaption.constFind(caption);
    if (found != known.byCaption.constEnd()) {
        resize(*found);
        return;
    }
    adjustSize();
    // The store is emptied whole, not trimmed: with 20000 captions held, the next new one starts
    // it again at one entry.
    if (known.byCaption.size() >= kMostCaptions)
        known.byCaption.clear();
    known.byCaption.insert(caption, size());
}

void NameLabel::paintEvent(QPaintEvent* event) {
    {
        // The inner block ends this painter before QLabel opens its own, as a widget takes one
        // active painter at a time.
        QPainter painter(this);
        painter.fillRect(rect(), palette().brush(backgroundRole()));
    }
    QLabel::paintEvent(event);
}
