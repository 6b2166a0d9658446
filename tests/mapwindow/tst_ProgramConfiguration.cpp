/*
 * Writes a zorvat.ini into a fresh program folder, reads it into a ProgramConfiguration and
 * compares the getters with the expected settings and paths. Qt Test calls init and cleanup around
 * every data row, so the folder held in folder_ is shared within a row but never between rows. A
 * test first puts its files in place and then calls read(), since the configuration is taken from
 * the folder as it is at that moment. The last test checks instead which of the map files is
 * reported as missing or empty.
 */
#include "ProgramFolder.h"

#include "mapwindow/MenuTable.h"
#include "mapwindow/ProgramConfiguration.h"
#include "mapwindow/RegionTable.h"

#include <QDir>
#include <QTest>

#include <memory>

// Built with Qt Core alone: the configuration needs no window.
#if defined(QT_GUI_LIB) || defined(QT_WIDGETS_LIB)
#error "the configuration's test links Qt GUI"
#endif

using Map = MenuTable::Map;

// Makes the enum known to Qt's meta-type system, which the Map column of regionPaths_data uses. It
// has to stand ahead of that use.
Q_DECLARE_METATYPE(Map)

// The configuration and paths that the start-up reads, on program folders
// built for each case, without any widget.
class tst_ProgramConfiguration : public QObject {
    Q_OBJECT

private:
    // Set from init() to cleanup(). Replacing it within a test removes the earlier ProgramFolder
    // object.
    std::unique_ptr<ProgramFolder> folder_;

    ProgramConfiguration read() const { return ProgramConfiguration::read(folder_->path()); }

private Q_SLOTS:
    // A new folder for each row keeps a zorvat.ini written by one row from being read by the next.
    void init() { folder_ = std::make_unique<ProgramFolder>(); }
    void cleanup() { folder_.reset(); }

    // A default-constructed configuration has no defaults filled in: packId() is empty here,
    // whereas reading a folder without a zorvat.ini gives "Deutsch".
    void nothingReadIsEmpty() {
        const ProgramConfiguration config;
        QVERIFY(config.iniFile().isEmpty());
        QVERIFY(config.edition().isEmpty());
        QVERIFY(config.packId().isEmpty());
        QVERIFY(config.dataPath(Map::Halvenor).isEmpty());
        QVERIFY(config.picturePath(Map::Ancestors).isEmpty());
        QVERIFY(config.infoDataPath().isEmpty());
        QVERIFY(!config.extrasHidden());
        QVERIFY(!config.languageHidden());
    }

    // All rows expect the same result: a missing file, a missing section, a missing key and an
    // empty value each lead to the defaults.
    void defaults_data() {
        QTest::addColumn<QString>("config"); // empty: no zorvat.ini
        QTest::newRow("no configuration file") << QString();
        // A line break and not "", because an empty string would mean that no file is written.
        QTest::newRow("empty file") << "\n";
        QTest::newRow("other sections only") << "[urls]\nDownload=https://example.org/\n";
        QTest::newRow("every key empty") << "[folders]\nextras=\npics=\nlang=\n"
                                            "[special]\nNoExtras=\nNoLang=\nLocalizedString=\n"
                                            "[general]\nlanguage=\n";
        // The quotes keep the blanks in the value. They are trimmed afterwards, which leaves
        // nothing, and so the default applies.
        QTest::newRow("language only blanks") << "[general]\nlanguage=\"   \"\n";
    }

    void defaults() {
        QFETCH(QString, config);
        if (!config.isEmpty())
            folder_->writeConfig(config);
        // The local variable hides the member function of the same name already in its own
        // initializer, hence this->.
        const ProgramConfiguration read = this->read();
        const QString folder = folder_->path();
        QCOMPARE(read.programFolder(), folder);
        QCOMPARE(read.iniFile(), folder + QStringLiteral("/zorvat.ini"));
        QCOMPARE(read.extrasFolder(), QStringLiteral("EXTRAS"));
        QCOMPARE(read.picsFolder(), QStringLiteral("PICS"));
        QCOMPARE(read.langFolder(), QStringLiteral("LANG"));
        // The switches are kept as text, and extrasHidden() and languageHidden() give their
        // meaning as a bool.
        QCOMPARE(read.noExtras(), QStringLiteral("no"));
        QCOMPARE(read.noLang(), QStringLiteral("no"));
        QVERIFY(!read.extrasHidden());
        QVERIFY(!read.languageHidden());
        QCOMPARE(read.edition(), QString());
        QCOMPARE(read.packId(), QStringLiteral("Deutsch"));
        QCOMPARE(read.langPath(), folder + QStringLiteral("/LANG/"));
        // The pack's id appears twice, as the folder and as the file's base name.
        QCOMPARE(read.langFile(), folder + QStringLiteral("/LANG/Deutsch/Deutsch.lng"));
    }

    // A switch is trimmed and put in lower case, and is on only if the result is exactly "yes". So
    // "\" yEs \"" is on, while "y", "true" and "yes please" are off.
    void switches_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("asRead");
        QTest::addColumn<bool>("on");
        QTest::newRow("yes") << "yes"
                             << "yes" << true;
        QTest::newRow("YES") << "YES"
                             << "yes" << true;
        QTest::newRow("Yes") << "Yes"
                             << "yes" << true;
        QTest::newRow("blanks around") << " yes "
                                       << "yes" << true;
        QTest::newRow("quoted blanks around") << "\" yEs \""
                                              << "yes" << true;
        QTest::newRow("y") << "y"
                           << "y" << false;
        QTest::newRow("true") << "true"
                              << "true" << false;
        QTest::newRow("no") << "No"
                            << "no" << false;
        QTest::newRow("yes and more") << "yes please"
                                      << "yes please" << false;
    }

    void switches() {
        QFETCH(QString, value);
        QFETCH(QString, asRead);
        QFETCH(bool, on);
        // arg() replaces both places of %1, so the two switches get the same value and must be
        // read alike.
        folder_->writeConfig(QStringLiteral("[special]\nNoExtras=%1\nNoLang=%1\n").arg(value));
        const ProgramConfiguration read = this->read();
        QCOMPARE(read.noExtras(), asRead);
        QCOMPARE(read.noLang(), asRead);
        QCOMPARE(read.extrasHidden(), on);
        QCOMPARE(read.languageHidden(), on);
    }

    // The edition text has two parts: "Lite" if the extras are hidden, then a blank and the
    // trimmed LocalizedString if the language is hidden. With both on, "  Edition Nord  " gives
    // "Lite Edition Nord".
    void editions_data() {
        QTest::addColumn<QString>("special");
        QTest::addColumn<QString>("edition");
        QTest::addColumn<bool>("extrasHidden");
        QTest::addColumn<bool>("languageHidden");
        // LocalizedString alone has no effect; it counts only together with NoLang, as the next
        // row shows too.
        QTest::newRow("neither") << "NoExtras=no\nNoLang=no\nLocalizedString=Nord"
                                 << "" << false << false;
        QTest::newRow("no extras") << "NoExtras=yes\nLocalizedString=Nord"
                                   << "Lite" << true << false;
        QTest::newRow("both, text trimmed")
            << "NoExtras=yes\nNoLang=yes\nLocalizedString=  Edition Nord  "
            << "Lite Edition Nord" << true << true;
        // The blank belongs to the second part and stays even if "Lite" is not in front of it.
        QTest::newRow("only no language: a blank first")
            << "NoLang=yes\nLocalizedString=Deutsche Ausgabe"
            << " Deutsche Ausgabe" << false << true;
        // An empty text still adds its blank, so the result is " " here and "Lite " in the next
        // row.
        QTest::newRow("no language without a text") << "NoLang=yes"
                                                    << " " << false << true;
        QTest::newRow("both without a text") << "NoExtras=yes\nNoLang=yes"
                                             << "Lite " << true << true;
        // Input and expected text come from the same kind of literal, so the umlauts can only
        // differ if writing or reading the file changes them.
        QTest::newRow("Windows-1252 text")
            << QString::fromUtf8("NoLang=yes\nLocalizedString=Ausgabe für Österreich")
            << QString::fromUtf8(" Ausgabe für Österreich") << false << true;
    }

    void editions() {
        QFETCH(QString, special);
        QFETCH(QString, edition);
        QFETCH(bool, extrasHidden);
        QFETCH(bool, languageHidden);
        folder_->writeConfig(QStringLiteral("[special]\n") + special + QLatin1Char('\n'));
        const ProgramConfiguration read = this->read();
        QCOMPARE(read.edition(), edition);
        QCOMPARE(read.extrasHidden(), extrasHidden);
        QCOMPARE(read.languageHidden(), languageHidden);
    }

    // Folder names are taken over with one change, from backslash to slash. They are not trimmed,
    // unlike the switches and the language.
    void folderNames_data() {
        QTest::addColumn<QString>("folders");
        QTest::addColumn<QString>("extras");
        QTest::addColumn<QString>("pics");
        QTest::addColumn<QString>("lang");
        QTest::newRow("plain names") << "extras=Dokumente\npics=Bilder\nlang=Sprachen"
                                     << "Dokumente"
                                     << "Bilder"
                                     << "Sprachen";
        // The doubled backslashes are single ones in the file. The one at the end of lang becomes
        // a slash and is kept.
        QTest::newRow("backslashes separate folders")
            << "extras=Docs\\Extra\npics=Bilder\\Klein\nlang=Sprachen\\Packs\\"
            << "Docs/Extra"
            << "Bilder/Klein"
            << "Sprachen/Packs/";
        QTest::newRow("slashes stay") << "extras=a/b\npics=c/d\nlang=e/f"
                                      << "a/b"
                                      << "c/d"
                                      << "e/f";
        // The quotes are what carries the outer blanks through the reading of the file.
        QTest::newRow("not trimmed") << "extras=\" Extras \"\npics=\"Bilder \"\nlang=\" L\""
                                     << " Extras "
                                     << "Bilder "
                                     << " L";
        // Each key falls back to its default by itself, whatever the others hold.
        QTest::newRow("one set, the others default") << "pics=Portraits"
                                                     << "EXTRAS"
                                                     << "Portraits"
                                                     << "LANG";
    }

    void folderNames() {
        QFETCH(QString, folders);
        QFETCH(QString, extras);
        QFETCH(QString, pics);
        QFETCH(QString, lang);
        folder_->writeConfig(QStringLiteral("[folders]\n") + folders +
                             QStringLiteral("\n[general]\nlanguage=en\n"));
        const ProgramConfiguration read = this->read();
        QCOMPARE(read.extrasFolder(), extras);
        QCOMPARE(read.picsFolder(), pics);
        QCOMPARE(read.langFolder(), lang);
        // The slash after the name is always added. For "Sprachen/Packs/" the expected path
        // therefore ends in two slashes, and the language file follows after them.
        QCOMPARE(read.langPath(), folder_->path() + QLatin1Char('/') + lang + QLatin1Char('/'));
        QCOMPARE(read.langFile(), read.langPath() + QStringLiteral("en/en.lng"));
    }

    // The id is trimmed but keeps its case, as "deutsch" shows, because it is used in a path. The
    // key itself is found in any case: "Language=fr" works like "language=fr".
    void languagePack_data() {
        QTest::addColumn<QString>("general");
        QTest::addColumn<QString>("packId");
        QTest::newRow("none") << ""
                              << "Deutsch";
        QTest::newRow("a pack") << "language=en"
                                << "en";
        QTest::newRow("trimmed") << "language=\"  English \""
                                 << "English";
        QTest::newRow("Deutsch") << "language=Deutsch"
                                 << "Deutsch";
        QTest::newRow("case kept") << "language=deutsch"
                                   << "deutsch";
        QTest::newRow("key of another case") << "Language=fr"
                                             << "fr";
    }

    void languagePack() {
        QFETCH(QString, general);
        QFETCH(QString, packId);
        folder_->writeConfig(QStringLiteral("[general]\n") + general + QLatin1Char('\n'));
        const ProgramConfiguration read = this->read();
        QCOMPARE(read.packId(), packId);
        QCOMPARE(read.langPath(), folder_->path() + QStringLiteral("/LANG/"));
        // For "en" this gives /LANG/en/en.lng below the program folder.
        QCOMPARE(read.langFile(), folder_->path() + QStringLiteral("/LANG/") + packId +
                                      QLatin1Char('/') + packId + QStringLiteral(".lng"));
    }

    void regionPaths_data() {
        QTest::addColumn<Map>("map");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("picture");
        QTest::newRow("Halvenor") << Map::Halvenor << "halvenor.data"
                                  << "halvenor.jpg";
        QTest::newRow("Kelstrand") << Map::Kelstrand << "kelstrand.data"
                                   << "kelstrand.jpg";
        QTest::newRow("Durashi") << Map::Durashi << "durashi.data"
                                 << "durashi.jpg";
        QTest::newRow("Ul Marak") << Map::UlMarak << "ulmarak.data"
                                  << "ulmarak.jpg";
        QTest::newRow("Ancestors") << Map::Ancestors << "ancestors.data"
                                   << "ancestors.jpg";
    }

    void regionPaths() {
        QFETCH(Map, map);
        QFETCH(QString, data);
        QFETCH(QString, picture);
        const ProgramConfiguration read = this->read();
        const RegionTable::Region* region = RegionTable::find(map);
        QVERIFY(region);
        // Ties the file name written in the row to the region table, so the two cannot drift apart
        // unnoticed.
        QCOMPARE(data, ProgramFolder::dataFileOf(*region));
        QCOMPARE(read.dataPath(map), folder_->filePath(data));
        QCOMPARE(read.picturePath(map), folder_->filePath(picture));
    }

    void otherPaths() {
        const ProgramConfiguration read = this->read();
        // A region added to the table fails here until regionPaths_data has a row for it and this
        // number is raised.
        QCOMPARE(RegionTable::kCount, std::size_t(5)); // each a row above
        QCOMPARE(read.infoDataPath(), folder_->filePath(QStringLiteral("info.data")));
        // Map::None has no files and gives an empty string, not the path of the folder.
        QCOMPARE(read.dataPath(Map::None), QString());
        QCOMPARE(read.picturePath(Map::None), QString());
    }

    // Tells apart two uses of the backslash: the program folder's path is left as it is, and only
    // the names from the configuration are converted.
    void programFolderWithABackslash() {
        // On Linux "\" may be part of a folder's name: the program folder's
        // stays, while in the configuration's folder names it separates.
        folder_ = std::make_unique<ProgramFolder>(QStringLiteral("a\\b"));
        folder_->writeConfig(QStringLiteral("[folders]\nlang=Sprachen\\Packs\n"
                                            "[general]\nlanguage=en\n[special]\nNoExtras=yes\n"));
        const ProgramConfiguration read = this->read();
        // Makes sure that the backslash really is in the path; otherwise the comparisons below
        // would prove nothing about it.
        QVERIFY(folder_->path().endsWith(QStringLiteral("/a\\b")));
        QCOMPARE(read.iniFile(), folder_->filePath(QStringLiteral("zorvat.ini")));
        QCOMPARE(read.edition(), QStringLiteral("Lite")); // read from that folder
        QCOMPARE(read.dataPath(Map::Halvenor), folder_->filePath(QStringLiteral("halvenor.data")));
        QCOMPARE(read.picturePath(Map::Ancestors),
                 folder_->filePath(QStringLiteral("ancestors.jpg")));
        QCOMPARE(read.infoDataPath(), folder_->filePath(QStringLiteral("info.data")));
        // Only the part from the configuration has changed, from "Sprachen\Packs" to
        // "Sprachen/Packs"; the "a\b" before it stays.
        QCOMPARE(read.langPath(), folder_->filePath(QStringLiteral("Sprachen/Packs/")));
        QCOMPARE(read.langFile(), folder_->filePath(QStringLiteral("Sprachen/Packs/en/en.lng")));
    }

    // The program folder's zorvat.ini, whatever the current folder holds.
    void notTheCurrentFoldersFile() {
        ProgramFolder elsewhere;
        // This file would give the edition "Lite". The folder under test has no zorvat.ini, so an
        // empty edition shows that the other one was not read.
        elsewhere.writeConfig(QStringLiteral("[special]\nNoExtras=yes\n"));
        // The current folder belongs to the whole process. It is restored before the comparison,
        // because a failing QCOMPARE returns at once and would leave the later tests in a folder
        // that is about to go away.
        const QString saved = QDir::currentPath();
        QDir::setCurrent(elsewhere.path());
        const ProgramConfiguration read = this->read();
        QDir::setCurrent(saved);
        QCOMPARE(read.edition(), QString());
    }

    // The files are searched in a fixed order, all data files before the pictures, and the first
    // one that is absent or empty is reported.
    void firstMissingMapFile_data() {
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<QStringList>("emptied");
        QTest::addColumn<QString>("reported"); // empty: none
        QTest::newRow("all there") << QStringList{} << QStringList{} << QString();
        QTest::newRow("info.data is not a map file")
            << QStringList{"info.data"} << QStringList{} << QString();
        // halvenor.jpg is missing as well, but kelstrand.data comes first because it is a data
        // file.
        QTest::newRow("a data file before the pictures")
            << QStringList{"halvenor.jpg", "kelstrand.data"} << QStringList{} << "kelstrand.data";
        // durashi.jpg exists with no content and is reported ahead of ancestors.jpg, which is gone
        // altogether.
        QTest::newRow("empty counts as missing")
            << QStringList{"ancestors.jpg"} << QStringList{"durashi.jpg"} << "durashi.jpg";

        // With one file and all after it gone or empty, that one is named.
        const QStringList order = ProgramFolder::mapFileNames();
        // Two rows for each file pin the whole order: the files before index i are intact, so
        // naming an earlier or a later one fails. At the last index mid(i + 1) is an empty list,
        // and just the one emptied file remains to be found.
        for (qsizetype i = 0; i < order.size(); ++i) {
            QTest::addRow("%s missing, and all after it", qPrintable(order.at(i)))
                << order.mid(i) << QStringList{} << order.at(i);
            QTest::addRow("%s empty, all after it missing", qPrintable(order.at(i)))
                << order.mid(i + 1) << QStringList{order.at(i)} << order.at(i);
        }
    }

    void firstMissingMapFile() {
        QFETCH(QStringList, removed);
        QFETCH(QStringList, emptied);
        QFETCH(QString, reported);
        folder_->writeMapFiles();
        // Written so that the row which removes info.data has a file to remove.
        folder_->writeText(QStringLiteral("info.data"), QStringLiteral("[info]\n"));
        for (const QString& name : removed)
            folder_->remove(name);
        // Overwrites the file with no bytes, so it still exists with size 0.
        for (const QString& name : emptied)
            folder_->writeBytes(name, QByteArray());
        // Called only after the files have been removed or emptied.
        const std::optional<QString> missing = read().firstMissingMapFile();
        if (reported.isEmpty()) {
            QVERIFY(!missing);
            // Returns before the checks below, which need a value: reading an empty optional is
            // undefined.
            return;
        }
        QVERIFY(missing);
        // The result is the full path in the program folder, while the rows hold bare file names.
        QCOMPARE(*missing, folder_->filePath(reported));
    }
};

// A QCoreApplication is enough here, in keeping with the check above that stops the build if Qt
// GUI is linked.
QTEST_GUILESS_MAIN(tst_ProgramConfiguration)
#include "tst_ProgramConfiguration.moc"
