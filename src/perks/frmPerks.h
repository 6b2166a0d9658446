#pragma once

#include <QDialog>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class MapOperations;

// The perk browser: the perk tree of the region whose data file is
// gPerksDataFile. Showing a perk marks its teachers on the main window's map
// and closes the browser.
class frmPerks : public QDialog {
    Q_OBJECT

public:
    // map: where the teachers of a perk are shown.
    explicit frmPerks(MapOperations* map, QWidget* parent = nullptr);

    // Makes dataFile, a region's data file, gPerksDataFile, then loads a new
    // browser and shows it modally as the main window's own, centred on it;
    // returns when it has closed.
    static void showFor(MapOperations* main, const QString& dataFile);

    // Chooses the region from gPerksDataFile and builds the tree in the
    // language in effect.
    void Form_Load();
    // The tree, the caption and (for a pack) the button captions.
    void INIT_GERMAN();
    void INIT_LANG();

    // Adds a perk node as the last child of the node keyed id. A key that is
    // already in the tree adds nothing.
    void Add(const QString& id, const QString& Key, const QString& Caption);

    void btnShow_Click();
    void tvPerks_DblClick();
    void btnAbort_Click();

    // The node of that key, or nullptr; the key a node was added with.
    QTreeWidgetItem* node(const QString& key) const;
    static QString keyOf(const QTreeWidgetItem* node);

    // "Halvenor", "Kelstrand" or "Durashi".
    QString RegionName;
    // The section names of the region's data file at the last loading.
    QStringList PerkSections;

    // Controls as designed.
    QTreeWidget* tvPerks = nullptr;
    QPushButton* btnShow = nullptr;
    QPushButton* btnAbort = nullptr;
    // Images 1 to 7 for the categories, 8 for perks, 9 for the root.
    QList<QIcon> ilPerks;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTree(bool german);
    QTreeWidgetItem* addNode(QTreeWidgetItem* parent, const QString& key, const QString& text,
                             int image);

    MapOperations* map_;
    QHash<QString, QTreeWidgetItem*> nodes_;
    // In the order of adding.
    QList<QTreeWidgetItem*> added_;
};
