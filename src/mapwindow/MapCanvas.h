#pragma once

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QWidget>

class QLabel;
class ctlLocation;

// The map and what is drawn on it: the picture, the pool of marker slots (a
// marker and its name label each), the single marker with its caption and
// the header. It places them in twips of the picture as designed.
//
// Its invariant: slots from 0 below usedSlots() are those handed out since
// the last clear(); every slot beyond is hidden, without tooltip and in the
// normal colours. Only the canvas makes, drops, shows and colours slots; a
// slot handed out to anyone else counts as used from then on, so clear()
// looks at it again.
class MapCanvas : public QWidget {
    Q_OBJECT

public:
    // The slots a view of the pool hands out: reached by index, which makes
    // them used; gone over read-only. It cannot add or drop slots.
    template <class T> class Slots {
    public:
        using const_iterator = typename QList<T*>::const_iterator;

        Slots(MapCanvas& canvas, const QList<T*>& list) : canvas_(&canvas), list_(&list) {}
        qsizetype size() const { return list_->size(); }
        bool isEmpty() const { return list_->isEmpty(); }
        T* at(qsizetype index) const;
        T* operator[](qsizetype index) const { return at(index); }
        T* first() const { return at(0); }
        const_iterator begin() const { return list_->cbegin(); }
        const_iterator end() const { return list_->cend(); }

    private:
        MapCanvas* canvas_;
        const QList<T*>* list_;
    };

    // The slots the window is designed with; those beyond go at clear().
    static constexpr int kDesignMarkers = 81;

    explicit MapCanvas(QWidget* parent = nullptr);

    QLabel* picture() const { return picture_; }
    ctlLocation* item() const { return item_; }
    QLabel* caption() const { return caption_; }
    QLabel* header() const { return header_; }
    Slots<ctlLocation> markers() { return Slots<ctlLocation>(*this, markers_); }
    Slots<QLabel> labels() { return Slots<QLabel>(*this, labels_); }

    // The marker and label of a slot, made when first needed; used from now.
    ctlLocation* marker(int index);
    QLabel* label(int index);
    int slotCount() const { return int(markers_.size()); }
    int usedSlots() const { return usedSlots_; }
    // At least count slots.
    void reserveSlots(int count);
    // Widgets of the window that stay above the slots, bottom first.
    void keepAbove(const QList<QWidget*>& widgets);

    // Hides every used slot in the normal colours and without tooltip, drops
    // the slots beyond the design, hides the single marker, its caption and
    // the header.
    void clear();

    // A slot's marker at a point of the reference picture (pixels), named;
    // shown with or without its label, or left unseen.
    enum class Show { Nothing, Marker, MarkerAndLabel };
    void setSlot(int index, QPoint referencePixels, const QString& name, Show show);
    // The slot in the colours of a special entity.
    void markSlot(int index);
    // The slot's label shown; with alone, every other used slot's hidden.
    void revealLabel(int index, bool alone);

    // The single marker at a point of the reference picture, named and shown,
    // with its caption beside it.
    void showItem(QPoint referencePixels, const QString& name);
    // The single marker's corner on a point of the reference picture
    // (pixels), resampled as twips are; its caption as given.
    void showItemAt(QPoint referencePixels, const QString& name, const QString& caption);
    // The caption beside the single marker: right of it, or left where the
    // window ends.
    void placeCaption(const QString& caption);
    // The header at the top right; alignHeader() keeps it there.
    void showHeader(const QString& text);
    void alignHeader();

    // The picture of that file, decoded once while the file stays the same;
    // fallback when it cannot be loaded, which is likewise found out once.
    void showPicture(const QString& path, const QPixmap& fallback);
    // The picture fills the area under the menu bar; too small an area
    // leaves it as it was.
    void fitPicture();

    // Twips of the reference picture to twips of the displayed picture.
    int ResampleX(int t) const;
    int ResampleY(int t) const;
    // The window's outer size in twips, as Windows counted it: this area
    // plus 90 twips wide and 800 twips high.
    double outerWidthTwips() const;
    double outerHeightTwips() const;

    // A label's text, sized to fit.
    static void setCaption(QLabel* label, const QString& caption);

Q_SIGNALS:
    void markerMouseMove(int index);
    void markerDoubleClicked(int index);
    void labelMouseMove(int index);
    void labelDoubleClicked(int index);
    void itemDoubleClicked();
    void captionMouseMove();
    void captionDoubleClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addSlot();
    void raiseAbove();
    QLabel* createNameLabel(const QString& name);
    // A marker's place for a point of the reference picture, offset by
    // 65 twips rather than by half its size.
    void placeMarker(QWidget* marker, QPoint referencePixels);
    void placeNameLabel(QLabel* label, const QWidget* marker, bool leftFirst);
    void use(int index);

    QLabel* picture_ = nullptr;
    ctlLocation* item_ = nullptr;
    QLabel* caption_ = nullptr;
    QLabel* header_ = nullptr;
    QList<ctlLocation*> markers_;
    QList<QLabel*> labels_;
    QList<QWidget*> above_;
    int usedSlots_ = 0;
    // The picture shown last, kept while its file does not change; null
    // when that file could not be decoded.
    QString pictureKey_;
    QPixmap pictureCache_;
};

template <class T> T* MapCanvas::Slots<T>::at(qsizetype index) const {
    Q_ASSERT(index >= 0 && index < list_->size());
    canvas_->use(int(index));
    return list_->at(index);
}
