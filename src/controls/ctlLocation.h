#pragma once

#include <QWidget>

class PropertyBag;

// The map marker: a gold disc with a dark-red rim, 160 x 160 twips, whose
// tooltip names the entity. The corners outside the disc are transparent and
// do not count as over the marker.
class ctlLocation : public QWidget {
    Q_OBJECT

public:
    explicit ctlLocation(QWidget* parent = nullptr);

    QString Desc() const;
    void setDesc(const QString& desc);

    quint32 BorderColor() const { return borderColor_; }
    void setBorderColor(quint32 color);
    quint32 BackColor() const { return backColor_; }
    void setBackColor(quint32 color);

    // The marker's size, whatever size it is given.
    static constexpr int kSizeTwips = 160;

    // Saved settings: "BorderColor" (default dark red) and "BackColor"
    // (default gold).
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

Q_SIGNALS:
    // Mouse position in twips from the marker's top-left corner.
    void MouseMove(int button, int shift, float x, float y);
    void DblClick();
    // A property was written; the host saves the setting of that name.
    void PropertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void UserControl_Resize();
    bool insideDisc(const QPointF& position) const;

    quint32 borderColor_;
    quint32 backColor_;
    QSize discPixels_; // the size the shape was made for
};
