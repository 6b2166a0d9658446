/*
 * Shows one region's perks as a tree under a root and category nodes, and hands the chosen perk to
 * the main window's map. The path in gPerksDataFile ties the steps together: showFor sets it,
 * Form_Load derives the region from it, buildTree reads its sections and btnShow_Click passes it
 * on. The constructor only makes the controls, so Form_Load must run before the tree has nodes.
 * Each node carries its key as item data, and for a perk that key is the section name the map
 * needs.
 */
#include "perks/frmPerks.h"

#include "controls/DesignFont.h"
#include "controls/ToolWindow.h"
#include "controls/Twips.h"
#include "mapwindow/MapOperations.h"
#include "mapwindow/RegionTable.h"
#include "perks/PerkTable.h"
#include "perks/PerksGlobals.h"
#include "support/Language.h"
#include "support/RegionData.h"
#include "support/StringOps.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>

namespace {

const QString kSection = QStringLiteral("frmPerks");
const QString kRootKey = QStringLiteral("root");

// The design's client area.
constexpr int kClientWidthTwips = 5895;
constexpr int kClientHeightTwips = 8145;

// The region whose data file the path names: one Contains test per region
// that teaches perks, in the rows' order; a later test that holds wins.
const RegionTable::Region* regionOf(const QString& dataFile) {
    // Stays null when no region matches: Form_Load then leaves RegionName empty, and btnShow_Click
    // builds its header without the region.
    const RegionTable::Region* found = nullptr;
    for (const RegionTable::Region& region : RegionTable::regions()) {
        if (RegionTable::teachesPerks(region) &&
            StringOps::Contains(dataFile, QString::fromLatin1(region.stem) +
                                              QLatin1String(RegionTable::kDataSuffix)))
            found = &region;
    }
    return found;
}

// Replaces each "%s", so "Perks in %s" with "Durashi" gives "Perks in Durashi". A pack text
// without the placeholder comes back unchanged.
QString withRegion(QString text, const QString& region) {
    return text.replace(QLatin1String("%s"), region);
}

QString packText(const char* key, const char* englishDefault) {
    return LanguageText(kSection, QString::fromUtf8(key), QString::fromUtf8(englishDefault));
}

} // namespace

// The buttons get their German captions here and INIT_GERMAN does not set them again; only
// INIT_LANG replaces them. The map pointer is kept but not owned, and may be null.
frmPerks::frmPerks(MapOperations* map, QWidget* parent) : QDialog(parent), map_(map) {
    setObjectName(QStringLiteral("frmPerks"));
    ToolWindow::setUp(this, kClientWidthTwips, kClientHeightTwips);
    setFont(DesignFont(8, false));

    // Appended in index order, so the 1-based image n lies at position n - 1, which addNode relies
    // on.
    for (int image = 1; image <= PerkTable::kImageCount; ++image)
        ilPerks.append(QIcon(QStringLiteral(":/perks/%1.png").arg(PerkTable::imageName(image))));

    tvPerks = new QTreeWidget(this);
    tvPerks->setObjectName(QStringLiteral("tvPerks"));
    tvPerks->setColumnCount(1);
    tvPerks->setHeaderHidden(true);
    tvPerks->setSelectionMode(QAbstractItemView::SingleSelection);
    tvPerks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvPerks->setIconSize(QSize(15, 16));
    tvPerks->setRootIsDecorated(true);
    // Long captions scroll sideways instead of being cut short.
    tvPerks->header()->setStretchLastSection(false);
    tvPerks->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tvPerks->setGeometry(Twips::toPixels(120, 120, 5655, 7335));
    // An item view receives its mouse events through the viewport, so a filter on the tree itself
    // would miss them.
    tvPerks->viewport()->installEventFilter(this);

    btnShow = new QPushButton(QStringLiteral("An&zeigen"), this);
    btnShow->setObjectName(QStringLiteral("btnShow"));
    btnShow->setGeometry(Twips::toPixels(2880, 7680, 1335, 375));
    connect(btnShow, &QPushButton::clicked, this, &frmPerks::btnShow_Click);

    btnAbort = new QPushButton(QStringLiteral("&Abbrechen"), this);
    btnAbort->setObjectName(QStringLiteral("btnAbort"));
    // Enter presses it; Esc closes the dialog the same way.
    btnAbort->setDefault(true);
    btnAbort->setGeometry(Twips::toPixels(4440, 7680, 1335, 375));
    connect(btnAbort, &QPushButton::clicked, this, &frmPerks::btnAbort_Click);

    QWidget::setTabOrder(tvPerks, btnShow);
    QWidget::setTabOrder(btnShow, btnAbort);
    tvPerks->setFocus();
}

void frmPerks::showFor(MapOperations* main, const QString& dataFile) {
    // Stored before the dialog is made, because Form_Load takes no argument and reads the path
    // from here.
    gPerksDataFile = dataFile;
    ToolWindow::showNew<frmPerks>(main, main->ownerWindow());
}

void frmPerks::Form_Load() {
    if (const RegionTable::Region* region = regionOf(gPerksDataFile))
        RegionName = QString::fromUtf8(region->name);
    if (GermanInEffect())
        INIT_GERMAN();
    else
        INIT_LANG();
}

void frmPerks::INIT_GERMAN() {
    buildTree(true);
}

void frmPerks::INIT_LANG() {
    buildTree(false);
    btnShow->setText(LanguageText(kSection, QStringLiteral("ButtonShow"), QStringLiteral("Show")));
    btnAbort->setText(
        LanguageText(kSection, QStringLiteral("ButtonCancel"), QStringLiteral("Abort")));
}

void frmPerks::buildTree(bool german) {
    // Clearing the tree deletes its items, so the two containers of raw pointers must be emptied
    // with it or they would dangle.
    tvPerks->clear();
    nodes_.clear();
    added_.clear();

    QString rootText;
    if (german) {
        setWindowTitle(QStringLiteral("Lehrer für Perks in ") + RegionName);
        rootText = QStringLiteral("Lehrer in ") + RegionName;
    } else {
        // Only the local copy is translated; RegionName keeps the table's spelling.
        const QString region = TranslateEntityName(RegionName);
        setWindowTitle(withRegion(packText("caption", "Perks in %s"), region));
        rootText = withRegion(packText("root", "Perks in %s"), region);
    }
    PerkSections = RegionData(gPerksDataFile).kinds();

    // The root comes first because the categories are hung under it, and the categories come
    // before the perks because Add looks up its parent by key.
    QTreeWidgetItem* root = addNode(nullptr, kRootKey, rootText, PerkTable::kRootImage);
    for (const PerkTable::Category& category : PerkTable::categories()) {
        const QString text = german ? QString::fromUtf8(category.german)
                                    : packText(category.langKey, category.englishDefault);
        // The key is a single character; btnShow_Click recognises a category by that length.
        addNode(root, QString(QLatin1Char(category.key)), text, category.image);
    }
    QFont bold = tvPerks->font();
    bold.setBold(true);
    // At this point added_ holds just the root and the categories, so these turn bold and the
    // perks added below keep the normal font.
    for (QTreeWidgetItem* item : std::as_const(added_))
        item->setFont(0, bold);

    for (const QString& name : std::as_const(PerkSections)) {
        // This test ignores case but PerkTable::find does not: a section spelled "PERK..." passes
        // here and is still dropped below if the table writes it differently.
        if (name.left(4).toLower() != QLatin1String("perk"))
            continue;
        const PerkTable::Perk* perk = PerkTable::find(name);
        if (!perk)
            continue;
        // The section name serves as the node's key, so it is kept exactly as the file has it.
        Add(QString(QLatin1Char(perk->category)), name,
            german ? QString::fromUtf8(perk->german)
                   : packText(perk->langKey, perk->englishDefault));
    }
}

// Without a parent the item becomes a top-level node; either way the tree owns it and nodes_ and
// added_ merely point to it. The image is 1-based: 8 for a perk reads ilPerks position 7, and a
// position outside the list gives an empty icon.
QTreeWidgetItem* frmPerks::addNode(QTreeWidgetItem* parent, const QString& key, const QString& text,
                                   int image) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tvPerks);
    item->setText(0, text);
    item->setData(0, Qt::UserRole, key);
    item->setIcon(0, ilPerks.value(image - 1));
    nodes_.insert(key, item);
    added_.append(item);
    return item;
}

void frmPerks::Add(const QString& id, const QString& Key, const QString& Caption) {
    // An unknown id gives null here, and the perk is then left out.
    QTreeWidgetItem* parent = nodes_.value(id);
    // Keys are unique: a section named twice in the file gives one node.
    if (!parent || nodes_.contains(Key))
        return;
    addNode(parent, Key, Caption, PerkTable::kPerkImage);
}

QTreeWidgetItem* frmPerks::node(const QString& key) const {
    return nodes_.value(key);
}

QString frmPerks::keyOf(const QTreeWidgetItem* node) {
    // Without a node the key is an empty string.
    return node ? node->data(0, Qt::UserRole).toString() : QString();
}

void frmPerks::btnShow_Click() {
    const QList<QTreeWidgetItem*> selected = tvPerks->selectedItems();
    // With nothing selected the browser stays open.
    if (selected.isEmpty())
        return;
    const QTreeWidgetItem* perk = selected.first();
    const QString key = keyOf(perk);
    // The root and the categories have no teachers.
    if (key == kRootKey || key.size() == 1)
        return;

    // Looked up again because only the region's name was kept, while the pack's header needs its
    // teachersKey.
    const RegionTable::Region* region = regionOf(gPerksDataFile);
    QString header;
    if (GermanInEffect()) {
        if (region)
            header = QString::fromUtf8(region->name) + QStringLiteral(": Lehrer für ");
        // For Durashi the header reads "Durashi: Lehrer für " followed by the perk's caption;
        // without a region it is the caption alone.
        header += perk->text(0);
    } else {
        if (region)
            header = LanguageText(kSection, QString::fromLatin1(region->teachersKey), QString());
        // The pack's text supplies the words before the blank; without a region the header starts
        // with that blank.
        header += QLatin1Char(' ') + perk->text(0);
    }

    // The key goes out as the kind, which the main window uses as the section whose entities it
    // marks.
    if (map_)
        map_->ShowPerkTeachers(gPerksDataFile, key, header);
    // Ends the modal dialog after the map has been told, so the markers are set by the time
    // showFor returns.
    accept();
}

void frmPerks::tvPerks_DblClick() {
    btnShow_Click();
}

void frmPerks::btnAbort_Click() {
    reject();
}

bool frmPerks::eventFilter(QObject* watched, QEvent* event) {
    if (watched != tvPerks->viewport())
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        // The event's position is relative to the viewport, as itemAt expects; a null item means
        // the mouse is beside the nodes.
        const bool onNode = tvPerks->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        // The first click of a double click has selected the node under the
        // mouse; the tree still opens or closes a root or category node itself.
        if (event->type() == QEvent::MouseButtonDblClick)
            tvPerks_DblClick();
        if (onNode)
            break;
        // A click below the nodes keeps the selection, so that a double click
        // there shows the selected perk.
        tvPerks->setFocus(Qt::MouseFocusReason);
        // Returning true ends the event here, before the tree can react to it and change the
        // selection.
        return true;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}
