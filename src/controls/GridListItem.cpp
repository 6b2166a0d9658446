/*
 * Gives a host access to one list row through a handle that outlives the row. Reads and changes go
 * through row(), which asks the list whether it still holds the remembered pointer and then
 * compares serials. Without a match, getters return empty values and setters do nothing.
 */
#include "controls/GridListItem.h"

#include "controls/GridListbox.h"

#include <QTreeWidget>

GridListItem::GridListItem(GridListbox* list, QTreeWidgetItem* row)
    : list_(list), row_(row),
      serial_(row ? row->data(0, GridListbox::kSerialRole).toULongLong() : 0) {
}

// The lookup searches the list's rows, so a call takes longer the more rows there are.
QTreeWidgetItem* GridListItem::row() const {
    // The pointer is only compared until the list confirms it still holds it.
    if (!list_ || !row_ || list_->lvListView->indexOfTopLevelItem(row_) < 0)
        return nullptr;
    return row_->data(0, GridListbox::kSerialRole).toULongLong() == serial_ ? row_ : nullptr;
}

QString GridListItem::Text() const {
    const QTreeWidgetItem* r = row();
    return r ? r->text(0) : QString();
}

void GridListItem::setText(const QString& text) {
    QTreeWidgetItem* r = row();
    if (!r)
        return;
    r->setText(0, text);
    // The new text may belong elsewhere. resort() moves the same row object, so this handle stays
    // valid.
    if (list_->Sorted())
        list_->resort();
}

QString GridListItem::Tag() const {
    const QTreeWidgetItem* r = row();
    return r ? r->data(0, GridListbox::kTagRole).toString() : QString();
}

void GridListItem::setTag(const QString& tag) {
    if (QTreeWidgetItem* r = row())
        r->setData(0, GridListbox::kTagRole, tag);
}

bool GridListItem::Selected() const {
    const QTreeWidgetItem* r = row();
    return r && r->isSelected();
}

void GridListItem::setSelected(bool selected) {
    if (QTreeWidgetItem* r = row())
        list_->select(r, selected);
}

int GridListItem::Index() const {
    QTreeWidgetItem* r = row();
    return r ? list_->lvListView->indexOfTopLevelItem(r) + 1 : 0;
}

bool GridListItem::Ghosted() const {
    const QTreeWidgetItem* r = row();
    return r && r->data(0, GridListbox::kGhostedRole).toBool();
}

int GridListItem::SmallIcon() const {
    const QTreeWidgetItem* r = row();
    return r ? r->data(0, GridListbox::kPictureRole).toInt() : 0;
}

// Handles to two removed rows of the same list compare equal, since row() is null for both.
bool GridListItem::operator==(const GridListItem& other) const {
    return row() == other.row() && list_ == other.list_;
}
