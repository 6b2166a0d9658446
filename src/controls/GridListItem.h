#pragma once

#include <QPointer>
#include <QString>

class GridListbox;
class QTreeWidgetItem;

// One row of a GridListbox, as its host sees it: the text, the hidden tag,
// whether it is selected, its place in the list. A handle, cheap to copy; once
// its row is removed (or the list is gone) it reads as an empty row with index
// 0 and changing it does nothing.
class GridListItem {
public:
    GridListItem() = default;

    bool isValid() const { return row() != nullptr; }

    QString Text() const;
    // The row moves to its place when the list is sorted.
    void setText(const QString& text);
    QString Tag() const;
    void setTag(const QString& tag);

    bool Selected() const;
    // Selecting makes the row the list's current row, so ListIndex names it.
    // Rows selected before stay selected until the user picks a row.
    void setSelected(bool selected);

    // 1-based place in list order; 0 once the row is gone.
    int Index() const;
    // Drawn dimmed, as rows are while the list is disabled.
    bool Ghosted() const;
    // Number of the row's picture in the list's pictures; 0 for none.
    int SmallIcon() const;

    bool operator==(const GridListItem& other) const;

private:
    friend class GridListbox;
    GridListItem(GridListbox* list, QTreeWidgetItem* row);

    // The row while it is still in its list, else nullptr.
    QTreeWidgetItem* row() const;

    QPointer<GridListbox> list_;
    QTreeWidgetItem* row_ = nullptr;
    // Tells the row from a later one that reuses the address.
    quint64 serial_ = 0;
};
