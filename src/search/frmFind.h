#pragma once

#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QShowEvent;
class MapOperations;

// The search window: finds an entity on any of the five maps by the
// beginning of its name or by a piece of its description, and shows the
// first hit on the main window. The first search of a run builds the search
// cache.
class frmFind : public QDialog {
    Q_OBJECT

public:
    // main: the main window the search shows its hits on.
    explicit frmFind(MapOperations* main, QWidget* parent = nullptr);

    // Loads a new window and shows it modally as the main window's own,
    // centred on it; returns when it has closed.
    static void showFor(MapOperations* main);

    void Form_Load();
    void Form_Resize();
    void txtFind_Change();
    void rbNamesOnly_Click();
    void rbDescsOnly_Click();
    void btnFind_Click();
    void btnAbort_Click();

    // Appends the searchable entities of one region data file to the cache,
    // each with the picture Map. A broken coordinate link is reported and
    // ends the program; the result is then false and the caller stops.
    bool CacheEntities(QString Database, QString Map);

    // Shows record i of the cache on the map. It uses no control of this
    // window, so find-again calls it while the window is closed.
    static void Display(MapOperations& map, int i);

    // The main window's find-again: the next hit after the last one with the
    // last text and mode, shown on the map, or the not-found message; the
    // window is not opened.
    static void findAgain(MapOperations& main);

    // The not-found message for a search text, over owner.
    static void NotFoundMessage(QWidget* owner, const QString& text);

    // Controls as designed.
    QLineEdit* txtFind = nullptr;
    QLabel* lblFind = nullptr;
    QGroupBox* fraOptions = nullptr;
    QRadioButton* rbNamesOnly = nullptr;
    QRadioButton* rbDescsOnly = nullptr;
    QPushButton* btnFind = nullptr;
    QPushButton* btnAbort = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fitCaptions();

    MapOperations* main_;
};
