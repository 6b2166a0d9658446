#pragma once

#include "controls/GridListItem.h"

#include <QCollator>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class PropertyBag;
class QEvent;
class QKeyEvent;
class QTreeWidget;
class QTreeWidgetItem;

// Run-time errors the control hands to its caller, numbered as the platform
// numbers them. Members that can fail return one; None means it worked.
enum class ControlError {
    None = 0,
    // A colour that is neither an RGB value nor a system colour.
    InvalidPropertyValue = 380,
    // ListCount and ListIndex are design settings: writing them while the
    // program runs stores nothing.
    PropertyCannotBeSetAtRunTime = 382,
};

// A list box whose rows carry a 16 x 16 picture and a hidden tag: one column
// of rows under a header that can be hidden. Indices are 1-based, as in a
// list box.
//
// Pictures are kept in the control's own list, numbered from 1 in the order
// they were given; removing rows never removes pictures, so a picture's
// number stays valid for the control's life. Light grey (&HC0C0C0) pixels of
// a picture are drawn transparent.
//
// Colours are Windows colour values (&H00BBGGRR, or &H800000nn for system
// colour nn).
//
// Enabled and Font hide QWidget::setEnabled and QWidget::setFont on purpose:
// they act on the list inside, and Enabled greys it.
class GridListbox : public QWidget {
    Q_OBJECT

public:
    explicit GridListbox(QWidget* parent = nullptr);

    // Adds a row at the end, or at its place by text when Sorted. A null
    // picture gives a row without one and uses up no picture number.
    GridListItem AddItem(const QString& sText, const QPixmap& spPicture = QPixmap(),
                         const QString& Tag = QString());
    // Picture number iIndex (1-based); nullopt when there is none.
    std::optional<QPixmap> GetImage(int iIndex) const;
    // Designer entry point, named as designed; nothing calls it at run time.
    void About() {}
    // Removes every row; the pictures stay.
    void Clear();

    QFont Font() const;
    void setFont(const QFont& New_Font);
    quint32 ForeColor() const { return foreColor_; }
    [[nodiscard]] ControlError setForeColor(quint32 New_ForeColor);
    quint32 BackColor() const { return backColor_; }
    [[nodiscard]] ControlError setBackColor(quint32 New_BackColor);

    // The rows in list order.
    QList<GridListItem> Rows() const;
    int ListCount() const;
    // Only a form designer stores it; see setAmbientUserMode.
    [[nodiscard]] ControlError setListCount(int New_ListCount);
    // The selected row (the current one when several are selected); 0 for none.
    int ListIndex() const;
    [[nodiscard]] ControlError setListIndex(int New_ListIndex);

    bool Sorted() const { return sorted_; }
    // Sorting by text ignores letter case; rows of equal text keep their order.
    void setSorted(bool New_Sorted);
    void Refresh();

    // The text of row Index; 0 counts as 1, and a row that is not there gives "".
    QString List(int Index) const;
    // The selected row's text, "" for none.
    QString Text() const;
    // Selects the first row whose whole text matches, ignoring letter case;
    // without a match the selection stays.
    void setText(const QString& New_Text);
    // An index that names no row changes nothing.
    void RemoveItem(int Index);

    bool Enabled() const;
    // False greys the list and dims its rows; True restores the colours the
    // list had when it was last shown (or created) and undims every row.
    void setEnabled(bool New_Enabled);
    bool NoHeader() const;
    void setNoHeader(bool New_NoHeader);
    QString Caption() const { return m_Caption; }
    void setCaption(const QString& New_Caption);

    int ImageCount() const { return imageCount_; }
    QString ImageKey() const { return imageKey_; }

    // Whether the host runs as a program (true) or is edited in a form
    // designer; asked at each write of ListCount and ListIndex.
    void setAmbientUserMode(std::function<bool()> userMode);

    // A new instance placed on a form in a designer: the saved Caption, Text,
    // List, ListIndex and ListCount back to their defaults. Designer entry
    // point, named as designed; nothing calls it at run time.
    void InitProperties();
    // Settings saved with the host form. Reading stops at the first invalid
    // value and returns its error.
    ControlError ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    QTreeWidget* lvListView = nullptr;

Q_SIGNALS:
    // A row was clicked or chosen with the keyboard.
    void RowClick(GridListItem Item);
    // Setting KeyCode or KeyAscii to 0 keeps the key from the list.
    void KeyDown(int& KeyCode, int& Shift);
    void KeyPress(int& KeyAscii);
    void KeyUp(int& KeyCode, int& Shift);
    // Button and Shift as bit masks (1 left/Shift, 2 right/Ctrl, 4 middle/Alt);
    // X and Y in twips from the list's top-left corner.
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void DblClick();
    void Click();
    // A property was written; the host saves the setting of that name.
    void PropertyChanged(const QString& name);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class GridListItem;

    // Where a row keeps its data.
    enum RowRole {
        kTagRole = Qt::UserRole,
        kPictureRole, // picture number, 0 for none
        kGhostedRole,
        kSerialRole, // tells a row from a later one at the same address
    };

    void UserControl_Show();
    void UserControl_Resize();
    void applyColours();
    void setGhosted(QTreeWidgetItem* row, bool ghosted);
    int sortedPosition(const QString& text) const;
    void resort();
    void select(QTreeWidgetItem* row, bool selected);
    QTreeWidgetItem* rowAt(int index) const;
    GridListItem handle(QTreeWidgetItem* row) const;
    bool userMode() const;
    // Hands the event to the list itself, then lets the caller follow up.
    void deliver(QObject* watched, QEvent* event);
    bool keyEvent(QObject* watched, QKeyEvent* event);

    // The members the control's design names keep those names; the rest,
    // and the two whose designed names the properties above carry, follow
    // the house style.
    // Pictures added so far (the number of the last), and the last one's key.
    int imageCount_ = 0;
    QString imageKey_;
    // The list's colours when it was last shown; Enabled := True restores them.
    quint32 SavedForeColor = 0;
    quint32 SavedBackColor = 0;
    // The saved settings of these names. Only the caption is applied (as the
    // header's text); the others are kept and written back, never applied.
    QString m_Caption;
    QString m_Text;
    QString m_List;
    int m_ListIndex = 0;
    int m_ListCount = 0;

    quint32 foreColor_;
    quint32 backColor_;
    bool sorted_ = false;
    QList<QPixmap> images_;
    QCollator collator_;
    quint64 nextSerial_ = 1;
    std::function<bool()> userMode_;
    // The event being handed to the list, which the filter lets pass.
    QEvent* delivering_ = nullptr;
};
