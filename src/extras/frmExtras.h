#pragma once

#include <QDialog>
#include <QPixmap>

class GridListbox;
class QLabel;
class MapOperations;
class QPushButton;

// The extras window: seven documents about the game, each opened by its type
// (help files through the shell, pages in the browser). The language pack's
// own copy of a document is preferred. The window stays open after opening
// one, so several can be opened in turn.
class frmExtras : public QDialog {
    Q_OBJECT

public:
    // main: the main window whose program folder holds the documents.
    explicit frmExtras(const MapOperations* main, QWidget* parent = nullptr);

    // Creates the window, loads it and shows it modally as the main window's
    // own, centred on it.
    static void showFor(MapOperations* main);

    void Form_Load();
    void btnSelect_Click();
    void glbExtras_DblClick();
    void btnAbort_Click();

    // Appends one row: the caption, the list's icon, the file as the tag.
    void Add(const QString& Text, const QString& File);
    int ShellExec(const QString& URI);
    void Show_EXE(const QString& File);
    void Show_HTML(const QString& File);
    void Show_CHM(const QString& File);

    GridListbox* glbExtras = nullptr;
    QLabel* imgList = nullptr;
    QPushButton* btnSelect = nullptr;
    QPushButton* btnAbort = nullptr;

private:
    // The pack's copy when it has one, else the extras folder's.
    QString documentPath(const QString& File) const;
    QString programFolder() const;

    const MapOperations* main_;
};
