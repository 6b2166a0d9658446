/*
 * Runs the program once for each kind of damage, on a temporary copy of the sample folder and
 * against a fake platform. survives() copies, damages and records the folder, lets runProgram()
 * work through the menu, and then compares where the program ended and what the folder holds.
 * Dialogs are driven through the fake's onShow hook, which driveDialogs() swaps for the time of a
 * command. The steps share step_ and endedAt_: step_ must be set before an action, as stillUp()
 * notes it down as the place of the end.
 */
#include "ProgramFolder.h"
#include "ProgramState.h"

#include "app/ProgramWindows.h"
#include "controls/ctlLocation.h"
#include "mapwindow/MenuTable.h"
#include "mapwindow/frmMain.h"
#include "platform/fakes/FakePlatform.h"
#include "search/frmFind.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <memory>

#include <unistd.h>

namespace {

const QString kSample = QStringLiteral(ZORVAT_SAMPLE_DIR);

// The order counts: applyDamage() seeds its random numbers with the position plus 1. BinaryData,
// at 6, gets seed 7, and a value put in before it would change its bytes.
enum class Damage {
    None,
    ZeroLength,
    EmptyMapFile,
    MissingMapPicture,
    Truncated,
    GarbagePictures,
    BinaryData,
    LongValues,
    ManyKeys,
    LinkLoops,
    BrokenLink,
    MissingFolders,
    UnreadableFolders,
    FolderLinkLoops,
    ReadOnlyFolder,
};

// Where the program may end: nowhere, at start-up (a missing or empty map
// file) or at the first search (a broken "#" reference).
enum class End { Nowhere, StartUp, Search };

// The path is compared whole, so a file of the same name in a subfolder is no map file.
bool isMapFile(const QString& relative) {
    return ProgramFolder::mapFileNames().contains(relative);
}

bool isIniLayout(const QString& name) {
    return name.endsWith(QLatin1String(".data")) || name.endsWith(QLatin1String(".lng")) ||
           name.endsWith(QLatin1String(".ini"));
}

// A file that cannot be opened reads as empty, which lets snapshot() go on over folders with
// closed files.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed QVERIFY2 marks the test as failed but returns from this function alone; the caller goes
// on.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    file.write(bytes);
}

QByteArray randomBytes(QRandomGenerator& random, int size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& b : bytes)
        b = char(random.bounded(256));
    return bytes;
}

// Inserts lines after every section header of an INI-layout file.
QByteArray afterEachHeader(const QByteArray& bytes,
                           const std::function<QByteArray(const QByteArray& section)>& lines) {
    // Splitting at LF leaves the CR of a CR LF on its line, so the old lines come out byte for
    // byte; the trimmed copy serves to recognise headers.
    QByteArray out;
    for (const QByteArray& line : bytes.split('\n')) {
        out += line + '\n';
        const QByteArray t = line.trimmed();
        if (t.startsWith('[') && t.endsWith(']'))
            out += lines(t.mid(1, t.size() - 2));
    }
    // Each piece got a line end, one more than the text had: "a\nb" became "a\nb\n" and loses the
    // last one here.
    out.chop(1);
    return out;
}

// Names come in file order, repeated ones included. Latin-1 maps each byte to one character, so
// toLatin1() gives back the very bytes of the header.
QStringList sectionsOf(const QByteArray& bytes) {
    QStringList sections;
    for (const QByteArray& line : bytes.split('\n')) {
        const QByteArray t = line.trimmed();
        if (t.startsWith('[') && t.endsWith(']'))
            sections << QString::fromLatin1(t.mid(1, t.size() - 2));
    }
    return sections;
}

// What the folder holds: per entry its kind and content hash (a link's target),
// so that any change shows.
QMap<QString, QByteArray> snapshot(const QString& root) {
    // The map is sorted by path, so two snapshots can be compared key by key whatever order the
    // disk lists them in. Links are recorded but not walked into, which keeps the folder link
    // loops finite.
    QMap<QString, QByteArray> entries;
    QDirIterator it(root, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString relative = QDir(root).relativeFilePath(path);
        // Links are asked for first, because isDir() looks through a link at its target.
        if (info.isSymLink())
            entries[relative] = "link " + info.symLinkTarget().toUtf8();
        else if (info.isDir())
            entries[relative] = "folder";
        else
            entries[relative] = QCryptographicHash::hash(readAll(path), QCryptographicHash::Sha1);
    }
    return entries;
}

// The lines of the configuration apart from its language line, which the
// language chooser writes (into a new section "general" when there is none).
// Lines end as the program reads them: in CR LF, LF or a lone CR, and the
// chooser ends what it writes the way the file's first line ends.
QList<QByteArray> withoutLanguageLine(QByteArray ini) {
    // CR LF has to go first: replacing the lone CR before it would turn each such line end into
    // two.
    ini.replace("\r\n", "\n").replace('\r', '\n');
    QList<QByteArray> lines;
    for (QByteArray line : ini.split('\n')) {
        line = line.trimmed();
        const QByteArray key = line.left(line.indexOf('=')).trimmed().toLower();
        // "[general]", "Language=de", "x=1" leaves "x=1". The header goes as well, since it may
        // have come with the language line; both sides of the comparison pass through here, so one
        // that was there before does no harm.
        if (key != "language" && line.toLower() != "[general]")
            lines << line;
    }
    // Blank lines at the end are dropped, while those in the middle still count as a difference.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

// The whole program on a damaged copy of the sample program folder: every
// enabled menu command, every dialog's lists and buttons, the markers, a
// search and a resize. The program stays up, ends only where it must, and
// changes no file but the language line of its configuration.
class tst_DamagedFolder : public QObject {
    Q_OBJECT

private:
    // A new copy for each row. It must outlive the window, which works on its path; cleanup()
    // takes them down in that order.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<platform::FakePlatform> fake_;
    ProgramWindows windows_;
    std::unique_ptr<frmMain> window_;
    QString savedCurrent_;
    QString step_;    // what the trial is doing, for the messages
    QString endedAt_; // the step during which the program ended
    // 1 while the dialog opened by the command is driven, more for dialogs opened from within it.
    int dialogDepth_ = 0;

    QString root() const { return dir_->path(); }

    // The list is complete before a caller changes a file, and sorted, because the disk's order
    // may vary and the random bytes must go to the same files on each run.
    QStringList files(const std::function<bool(const QString&)>& take) const {
        QStringList found;
        QDirIterator it(root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString relative = QDir(root()).relativeFilePath(it.next());
            if (take(relative))
                found << relative;
        }
        found.sort();
        return found;
    }

    void copySample() {
        // Files alone are walked and their folders made on the way, so an empty folder of the
        // sample is not copied.
        QDirIterator it(kSample, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString from = it.next();
            const QString to = root() + QLatin1Char('/') + QDir(kSample).relativeFilePath(from);
            QDir().mkpath(QFileInfo(to).path());
            QVERIFY2(QFile::copy(from, to), qPrintable(to));
            // QFile::copy takes over the permissions of the source; a read-only sample would
            // otherwise give files that cannot be damaged.
            QFile(to).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
    }

    void setPermissionsOf(const QString& relative, QFileDevice::Permissions permissions) {
        QVERIFY(QFile::setPermissions(root() + QLatin1Char('/') + relative, permissions));
    }

    // Must run before survives() takes its first snapshot: the damage is part of the state that
    // the program has to leave as it is.
    void applyDamage(Damage which) {
        QRandomGenerator random(quint32(which) + 1);
        const auto path = [this](const QString& relative) {
            return root() + QLatin1Char('/') + relative;
        };
        const auto rewrite = [&](const QString& relative,
                                 const std::function<QByteArray(const QByteArray&)>& change) {
            // The old bytes are read in full before writeAll() opens the same file and truncates
            // it.
            writeAll(path(relative), change(readAll(path(relative))));
        };
        const QByteArray longText(5000, 'W');
        switch (which) {
        case Damage::None:
            break;
        case Damage::ZeroLength:
            // Map files are left whole, as an empty one ends the program at start-up; EmptyMapFile
            // tries that by itself.
            for (const QString& f : files([](const QString& f) { return !isMapFile(f); }))
                writeAll(path(f), QByteArray());
            break;
        case Damage::EmptyMapFile:
            writeAll(path(QStringLiteral("kelstrand.data")), QByteArray());
            break;
        case Damage::MissingMapPicture:
            QVERIFY(QFile::remove(path(QStringLiteral("ulmarak.jpg"))));
            break;
        case Damage::Truncated:
            for (const QString& f : files([](const QString&) { return true; }))
                rewrite(f, [](const QByteArray& b) {
                    // A file of 9 bytes keeps 4 and one of a single byte keeps it, so no file with
                    // content becomes a zero-length one, which is a case of its own.
                    return b.left(qMax<qsizetype>(1, b.size() / 2));
                });
            break;
        case Damage::GarbagePictures:
            for (const QString& f : files([](const QString& f) {
                     return f.endsWith(QLatin1String(".jpg")) || f.endsWith(QLatin1String(".bmp"));
                 })) {
                // The genuine first bytes let a file pass as JPEG or BMP, so that the failure
                // comes later, in the decoding. The length 10 is given because the signature holds
                // a zero byte, at which a plain C string would end.
                const QByteArray magic = f.endsWith(QLatin1String(".jpg"))
                                             ? QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10)
                                             : QByteArray("BM");
                writeAll(path(f), magic + randomBytes(random, 3000));
            }
            break;
        case Damage::BinaryData:
            // One readable header stands between the random bytes, so there is a section whose
            // keys and values are noise.
            for (const QString& f : files(isIniLayout))
                writeAll(path(f),
                         randomBytes(random, 4000) + "\r\n[NPC]\r\n" + randomBytes(random, 2000));
            break;
        case Damage::LongValues:
            for (const QString& f : files(isIniLayout)) {
                rewrite(f, [&](const QByteArray& b) {
                    // Every value of the configuration and the packs long;
                    // in the data, long names and long numbers.
                    QByteArray out = afterEachHeader(b, [&](const QByteArray&) {
                        // Numbers beyond any type: 5000 decimal digits, 1e400 where a double ends
                        // near 1.8e308, and the same excess in hexadecimal (&H) and octal (&O).
                        return longText + "=512,384\r\nZahl=" + QByteArray(5000, '7') +
                               ",1e400\r\n" + "Hex=&H" + QByteArray(5000, 'F') + ",&O" +
                               QByteArray(5000, '7') + "\r\n";
                    });
                    // Puts the long text in front of every value, the lines just inserted
                    // included. Data files are spared this, so their own coordinates stay readable
                    // beside the oversized entries.
                    if (!f.endsWith(QLatin1String(".data")))
                        out.replace("=", "=" + longText);
                    return out + "\r\n[" + longText + "]\r\n" + longText + '=' + longText + "\r\n";
                });
            }
            break;
        case Damage::ManyKeys:
            for (const QString& f : files(isIniLayout)) {
                rewrite(f, [&](const QByteArray& b) {
                    int sections = 0;
                    return afterEachHeader(b, [&](const QByteArray&) {
                        QByteArray lines;
                        // The first two sections of each file get the keys, the rest stay as they
                        // are.
                        if (sections++ >= 2)
                            return lines;
                        // The positions stay within 1024 by 768: number 200 becomes "Schatten
                        // 200=376,296", from 1400 % 1024 and 2600 % 768.
                        for (int i = 0; i < 500; ++i)
                            lines += "Schatten " + QByteArray::number(i) + '=' +
                                     QByteArray::number(i * 7 % 1024) + ',' +
                                     QByteArray::number(i * 13 % 768) + "\r\n";
                        return lines;
                    });
                });
            }
            break;
        case Damage::LinkLoops:
        case Damage::BrokenLink:
            for (const QString& f :
                 files([](const QString& f) { return f.endsWith(QLatin1String(".data")); })) {
                rewrite(f, [&](const QByteArray& b) {
                    const QStringList names = sectionsOf(b);
                    // The circle needs two sections to point at each other; a file with fewer is
                    // written back unchanged.
                    if (names.size() < 2)
                        return b;
                    const QByteArray first = names.at(0).toLatin1();
                    const QByteArray second = names.at(1).toLatin1();
                    return afterEachHeader(b, [&](const QByteArray& section) -> QByteArray {
                        // The link names a section that is not meant to exist, so its target has
                        // no x; this is what searchPosition() reports as broken.
                        if (which == Damage::BrokenLink)
                            return section == first ? "Irrlicht=#,nirgendwo\r\n" : "";
                        // Three shapes of loop: "Schleife" goes to the second section and from
                        // there back, "Selbst" points into its own section, and the last key
                        // itself begins with "#".
                        if (section == first)
                            return "Schleife=#," + second + "\r\nSelbst=#," + first + "\r\n#" +
                                   first + "=#" + first + "\r\n";
                        if (section == second)
                            return "Schleife=#," + first + "\r\n";
                        return "";
                    });
                });
            }
            // Two descriptions that name each other. RegionData::description() follows one step,
            // so "Schleife" yields the text "#Schleife" and not an endless walk.
            rewrite(QStringLiteral("info.data"), [](const QByteArray& b) {
                return b + "\r\nSchleife=#Selbst\r\nSelbst=#Schleife\r\n";
            });
            break;
        case Damage::MissingFolders:
            for (const char* folder : {"LANG", "PICS", "EXTRAS"})
                QVERIFY(QDir(path(folder)).removeRecursively());
            break;
        case Damage::UnreadableFolders:
            // No permissions at all. This has no effect for root, which is why survives() skips
            // the row there.
            for (const char* folder : {"LANG/en", "PICS", "EXTRAS"})
                setPermissionsOf(folder, {});
            break;
        case Damage::FolderLinkLoops:
            // Paths through these never resolve (too many levels of links).
            for (const QString folder : {"PICS", "EXTRAS"}) {
                // The target is relative, so a link PICS to "PICS" points at itself. The folder
                // has to go first to free the name.
                QVERIFY(QDir(path(folder)).removeRecursively());
                QVERIFY(QFile::link(folder, path(folder)));
            }
            // This link leads back to LANG itself: whoever follows links while walking would find
            // LANG/loop/loop and so on.
            QVERIFY(QFile::link(QStringLiteral("."), path(QStringLiteral("LANG/loop"))));
            // Creating a link fails where the name is taken, so the sample must not have a LANG/de
            // of its own.
            QVERIFY(QFile::link(QStringLiteral("de"), path(QStringLiteral("LANG/de"))));
            break;
        case Damage::ReadOnlyFolder: {
            // Both files and folders are closed to writing: in a writable folder a read-only file
            // could still be deleted or replaced.
            for (const QString& f : files([](const QString&) { return true; }))
                setPermissionsOf(f, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
            QDirIterator it(root(), QDir::Dirs | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            QStringList folders{root()};
            while (it.hasNext())
                folders << it.next();
            // Read and search rights stay, so the program can list the folders and open their
            // files, but cannot create or remove anything in them.
            for (const QString& folder : std::as_const(folders))
                QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
            break;
        }
        }
    }

    // Gives every folder back its permissions, so the copy can be removed.
    void restorePermissions() {
        // A skipped row has made no copy, yet cleanup() still comes here.
        if (!dir_)
            return;
        const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        QFile::setPermissions(root(), all);
        QDirIterator it(root(), QDir::Dirs | QDir::NoDotAndDotDot | QDir::System,
                        QDirIterator::Subdirectories);
        QStringList folders;
        while (it.hasNext())
            folders << it.next();
        // The folders that applyDamage() closes are named outright, whether or not the walk
        // reported them. Where one is missing the call merely fails, and its result is not looked
        // at.
        for (const char* f : {"LANG/en", "PICS", "EXTRAS"})
            folders << root() + QLatin1Char('/') + f;
        for (const QString& folder : std::as_const(folders)) {
            // Changing the permissions of a link would act on its target, and the looping ones
            // have none that can be reached.
            if (!QFileInfo(folder).isSymLink())
                QFile::setPermissions(folder, all);
        }
    }

    // Records where the program ended; false once it has.
    bool stillUp() {
        // The first step that finds the program ended is kept; later calls do not overwrite it,
        // even though step_ moves on.
        if (endedAt_.isEmpty() && fake_->application.ended())
            endedAt_ = step_;
        return endedAt_.isEmpty();
    }

    static void clickItems(QTreeWidget* tree) {
        // Rows under a closed parent have no rectangle and could not be clicked.
        tree->expandAll();
        QList<QTreeWidgetItem*> items;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            items << tree->topLevelItem(i);
        // The list grows while it is walked, which collects all levels of the tree. An index is
        // used because appending may move the list's storage and leave iterators dangling.
        for (qsizetype i = 0; i < items.size(); ++i) {
            for (int c = 0; c < items[i]->childCount(); ++c)
                items << items[i]->child(c);
        }
        for (QTreeWidgetItem* item : std::as_const(items)) {
            // The row must lie within the viewport for the click at its centre to reach it.
            tree->scrollToItem(item);
            const QRect rect = tree->visualItemRect(item);
            if (rect.isValid())
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
        }
    }

    // Everything in the dialog but its buttons: list rows, options, choices,
    // text fields and link labels.
    static void exercise(QDialog* dialog) {
        for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
            edit->setText(QStringLiteral("e"));
        for (QTreeWidget* tree : dialog->findChildren<QTreeWidget*>())
            clickItems(tree);
        for (QComboBox* combo : dialog->findChildren<QComboBox*>()) {
            for (int i = 0; i < combo->count(); ++i) {
                combo->setCurrentIndex(i);
                // Qt sends activated() for a user's choice but not for setCurrentIndex(), so it is
                // sent by hand.
                Q_EMIT combo->activated(i);
            }
        }
        for (QRadioButton* option : dialog->findChildren<QRadioButton*>())
            option->click();
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            // Hidden labels are passed over; a click near the corner is enough, as a label takes
            // it anywhere on its area.
            if (label->isVisible())
                QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(1, 1));
        }
    }

    // Names are returned, not pointers, since driveDialogs() looks the button up again in the
    // dialog of a later turn, which may be another object.
    static QStringList buttonsOf(QDialog* dialog) {
        QStringList names;
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (button->isVisible() && button->isEnabled())
                names << button->objectName();
        }
        return names;
    }

    // Every dialog that opens is exercised and closed with one of its buttons;
    // the opening through 'open' is repeated until each button has had its turn.
    void driveDialogs(const std::function<void()>& open) {
        // Filled by the first dialog shown and then kept. With three buttons 'open' runs three
        // times: turn 0 learns the names and clicks the first, turn 2 clicks the third and ends
        // the loop. If no dialog appears, 'open' runs once.
        QStringList buttons;
        for (int turn = 0; stillUp(); ++turn) {
            bool shown = false;
            fake_->modalDialogs.onShow = [&](QDialog* dialog) {
                ++dialogDepth_;
                exercise(dialog);
                // Depth 1 is the dialog that this function was asked to drive; one opened by a
                // click inside it must not replace the list of buttons or use up the turn.
                if (dialogDepth_ == 1) {
                    shown = true;
                    if (buttons.isEmpty())
                        buttons = buttonsOf(dialog);
                    if (turn < buttons.size()) {
                        if (auto* button = dialog->findChild<QPushButton*>(buttons.at(turn)))
                            button->click();
                    }
                } else if (!buttonsOf(dialog).isEmpty()) {
                    // Inner dialogs are closed with their first usable button each time, so their
                    // other buttons are not tried from here.
                    dialog->findChild<QPushButton*>(buttonsOf(dialog).first())->click();
                }
                --dialogDepth_;
            };
            open();
            // The hook above refers to local variables of this function and has to be replaced
            // before they go. Dialogs that open between two commands are still exercised.
            fake_->modalDialogs.onShow = [](QDialog* dialog) { exercise(dialog); };
            if (!shown || turn + 1 >= buttons.size())
                break;
        }
        // The loop can break right after 'open' without asking again; this call notes an end under
        // the present step_ before the caller changes it.
        stillUp();
    }

    // The markers and the list of what the command showed.
    void useView() {
        frmMain& w = *window_;
        if (w.cboItems->isVisible()) {
            // stillUp() is asked before each entry, so no further choice is made once the program
            // has ended.
            for (int i = 0; i < w.cboItems->count() && stillUp(); ++i) {
                w.cboItems->setCurrentIndex(i);
                w.cboItems_Click();
            }
            if (w.btnInfo->isVisible())
                driveDialogs([&] { w.btnInfo_Click(); });
        }
        // Visible markers are taken to fill the list from the front: the first hidden one ends the
        // walk.
        for (int i = 0; i < w.DOT.size() && stillUp(); ++i) {
            if (!w.DOT.at(i)->isVisible())
                break;
            w.DOT_MouseMove(i);
            w.lblDOT_MouseMove(i);
            // The double click is tried on the first marker, the mouse moves on all that are
            // visible.
            if (i == 0)
                driveDialogs([&] { w.lblDOT_DblClick(i); });
        }
        if (w.ITEM->isVisible() && stillUp()) {
            w.lblCaption_MouseMove();
            driveDialogs([&] { w.ITEM_DblClick(); });
        }
    }

    void search(const QString& text, bool inDescriptions) {
        driveDialogs([&] {
            // This replaces the hook that driveDialogs() has just set, so its 'shown' stays false
            // and the search runs once and not once for each button. Any dialog opening meanwhile
            // is expected to be frmFind, and another kind fails the check.
            fake_->modalDialogs.onShow = [&](QDialog* dialog) {
                auto* find = qobject_cast<frmFind*>(dialog);
                QVERIFY(find);
                find->txtFind->setText(text);
                (inDescriptions ? find->rbDescsOnly : find->rbNamesOnly)->setChecked(true);
                find->btnFind->click();
            };
            window_->miFind_Click();
        });
        // Up to three repeats, asking before each one whether the command is still enabled, as a
        // search may run out of matches.
        for (int i = 0; i < 3 && stillUp(); ++i) {
            if (window_->menuAction(QStringLiteral("miFindAgain"))->isEnabled())
                window_->miFindAgain_Click();
        }
    }

    void resize() {
        for (const QSize& size : {QSize(700, 500), QSize(1280, 1000), QSize(200, 120)}) {
            window_->resize(size);
            // Lets the pending events be handled at this size before the next one is set.
            QCoreApplication::processEvents();
        }
    }

    // Runs the whole program once; stops where it ends.
    void runProgram() {
        // survives() compares this text, "search" and the command name "miFind" with where the
        // program ended, so they must be changed together.
        step_ = QStringLiteral("start-up");
        // The hook must be in place before the window exists, so that no dialog can open without
        // it.
        fake_->modalDialogs.onShow = [](QDialog* dialog) { exercise(dialog); };
        window_ = std::make_unique<frmMain>(root(), windows_);
        // Form_Initialize() runs once for each button of the start-up dialog, on the same window.
        driveDialogs([&] { window_->Form_Initialize(); });
        if (!stillUp())
            return;
        step_ = QStringLiteral("resize");
        resize();

        // Commands that a view or a search enables (print, find again) get
        // a second round.
        QStringList disabled;
        for (int round = 0; round < 2; ++round) {
            for (const MenuTable::Entry& entry : MenuTable::entries()) {
                using enum MenuTable::EntryType;
                if (entry.type != Command && entry.type != Category && entry.type != Perks)
                    continue;
                const QString name = QString::fromLatin1(entry.name);
                // The second round takes up just those commands that were disabled when the first
                // one came to them. A command still disabled is added to the list once more,
                // without effect.
                if (round == 1 && !disabled.contains(name))
                    continue;
                QAction* action = window_->menuAction(name);
                QVERIFY2(action, qPrintable(name));
                // Quitting would count as an end of the program and fail the rows that expect
                // none. The lookup above still checks that the command exists.
                if (name == QLatin1String("miQuit"))
                    continue;
                if (!action->isEnabled()) {
                    disabled << name;
                    continue;
                }
                // For a command the step is its menu name, which then appears in the message when
                // the program ends there.
                step_ = name;
                driveDialogs([&] { action->trigger(); });
                if (!stillUp())
                    return;
                useView();
                if (!stillUp())
                    return;
            }
        }

        step_ = QStringLiteral("resize");
        resize();
        step_ = QStringLiteral("search");
        search(QStringLiteral("a"), false);
        // The second search goes through the descriptions, the first through the names.
        if (stillUp())
            search(QStringLiteral("der"), true);
        // No resize after an end, and the step in which it happened stays in place.
        if (!stillUp())
            return;
        step_ = QStringLiteral("resize");
        resize();
    }

private Q_SLOTS:
    void initTestCase() {
        savedCurrent_ = QDir::currentPath();
        // The damaged pictures are meant to be broken.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio.jpeg=false"));
    }

    void cleanup() {
        // The order matters: the window goes before the platform it runs on, the current folder
        // moves off the copy, and the permissions come back before the temporary folder is
        // deleted, since closed folders could not be emptied. It runs after a failed row too.
        window_.reset();
        fake_.reset();
        QDir::setCurrent(savedCurrent_);
        restorePermissions();
        dir_.reset();
    }

    // Each row pairs a damage with the place where the program must end; ending elsewhere, or not
    // at all, fails the row just as an unexpected end does.
    void survives_data() {
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<End>("end");
        // The undamaged folder shows that a failure in another row comes from its damage and not
        // from the trial itself.
        QTest::newRow("intact") << Damage::None << End::Nowhere;
        QTest::newRow("zero-length files") << Damage::ZeroLength << End::Nowhere;
        QTest::newRow("zero-length map file") << Damage::EmptyMapFile << End::StartUp;
        QTest::newRow("missing map picture") << Damage::MissingMapPicture << End::StartUp;
        // Cutting a data file can cut off the target of a "#" reference.
        QTest::newRow("truncated files") << Damage::Truncated << End::Search;
        QTest::newRow("garbage pictures") << Damage::GarbagePictures << End::Nowhere;
        QTest::newRow("binary data files") << Damage::BinaryData << End::Nowhere;
        QTest::newRow("5,000-character values and names") << Damage::LongValues << End::Nowhere;
        QTest::newRow("500-key sections") << Damage::ManyKeys << End::Nowhere;
        // Unlike the broken link, a loop does not end the program: the target's first field is
        // "#", which is not empty, so searchPosition() gives a position of 0, 0.
        QTest::newRow("link loops") << Damage::LinkLoops << End::Nowhere;
        QTest::newRow("broken link") << Damage::BrokenLink << End::Search;
        QTest::newRow("missing folders") << Damage::MissingFolders << End::Nowhere;
        QTest::newRow("unreadable folders") << Damage::UnreadableFolders << End::Nowhere;
        QTest::newRow("folder link loops") << Damage::FolderLinkLoops << End::Nowhere;
        QTest::newRow("read-only folder") << Damage::ReadOnlyFolder << End::Nowhere;
    }

    void survives() {
        QFETCH(Damage, damage);
        QFETCH(End, end);
        if (damage == Damage::UnreadableFolders && geteuid() == 0)
            QSKIP("root reads every folder; the folder link loops stand in for this");

        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        copySample();
        applyDamage(damage);
        // Taken after the damage and before the program starts, so that later differences are the
        // program's own doing.
        const QMap<QString, QByteArray> before = snapshot(root());
        const QByteArray iniBefore = readAll(root() + QStringLiteral("/zorvat.ini"));

        // All rows run in one process, so what the row before left behind is reset before the new
        // platform and window are made.
        resetProgramState();
        fake_ = std::make_unique<platform::FakePlatform>();
        // Not German: the language chooser opens at start-up too.
        fake_->registry.setLanguage(QStringLiteral("ENU"));
        endedAt_.clear();
        runProgram();

        const QString ended = endedAt_;
        switch (end) {
        case End::Nowhere:
            QVERIFY2(ended.isEmpty(), qPrintable(QStringLiteral("ended at ") + ended));
            // Not ending is not enough: the main window must still be on the screen.
            QVERIFY(window_->isVisible());
            // The trial reached every window.
            for (const char* form :
                 {"frmLang", "frmFind", "frmInfo", "frmPerks", "frmExtras", "frmPrint", "frmAbout"})
                QVERIFY2(fake_->modalDialogs.shown.contains(QLatin1String(form)), form);
            break;
        case End::StartUp:
            QCOMPARE(ended, QStringLiteral("start-up"));
            // One message and no more: the end at start-up must be explained to the user, and not
            // twice.
            QCOMPARE(fake_->messageBoxes.boxes.size(), 1);
            break;
        case End::Search:
            // The broken link can be met early, when the buttons of the dialog behind miFind are
            // tried, or later in search(); either is right.
            QVERIFY2(ended == QLatin1String("miFind") || ended == QLatin1String("search"),
                     qPrintable(QStringLiteral("ended at ") + ended));
            QCOMPARE(fake_->messageBoxes.last().title, QStringLiteral("Link Error"));
            break;
        }
        // Counts the requests to end, so a program that ends twice fails as well.
        QCOMPARE(fake_->application.endCount, end == End::Nowhere ? 0 : 1);

        QMap<QString, QByteArray> after = snapshot(root());
        const QString ini = QStringLiteral("zorvat.ini");
        QCOMPARE(withoutLanguageLine(readAll(root() + QLatin1Char('/') + ini)),
                 withoutLanguageLine(iniBefore));
        // The configuration has just been compared without its language line; it leaves both maps
        // because its hash may rightly differ.
        after.remove(ini);
        QMap<QString, QByteArray> expected = before;
        expected.remove(ini);
        // Comparing the paths first shows files added or deleted; after that each path of the old
        // state is known to be in the new one, and the loop can name the file whose content
        // changed.
        QCOMPARE(after.keys(), expected.keys());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
    }
};

// The main function creates the application object that widgets need. The generated file is
// included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(tst_DamagedFolder)
#include "tst_DamagedFolder.moc"
