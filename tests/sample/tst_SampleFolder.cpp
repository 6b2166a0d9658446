/*
 * Checks the data of a sample program folder by reading it through the program's own INI,
 * language, image and search code and comparing what comes back with limits, cross-references and
 * the built-in tables. Paths hang off one root constant, and small helpers turn the map table into
 * file lists, entity names and access keys that several tests share. Most tests are data driven: a
 * function ending in _data makes one row per file, pack or section, and the function of the same
 * name checks that row. Tests that need a language set the program's globals first and call the
 * translation or description code afterwards; the state is reset before each row.
 */
#include "ProgramFolder.h"
#include "ProgramState.h"

#include "app/ProgramWindows.h"
#include "mapwindow/MenuTable.h"
#include "mapwindow/frmMain.h"
#include "perks/PerkTable.h"
#include "platform/PathResolver.h"
#include "platform/fakes/FakePlatform.h"
#include "search/Finder.h"
#include "search/frmFind.h"
#include "support/FileSystem.h"
#include "support/IniOps.h"
#include "support/Language.h"
#include "support/StringOps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QTest>

namespace {

// The root comes from a macro that the build defines. The constants below are built from one
// another while the program starts, in the order they stand here, so one that uses another has to
// stay below it.
const QString kSample = QStringLiteral(ZORVAT_SAMPLE_DIR);
const QString kPics = kSample + QStringLiteral("/PICS/");
const QString kLang = kSample + QStringLiteral("/LANG/");
const QString kEnglishPack = kLang + QStringLiteral("English/English.lng");
const QString kFrenchPack = kLang + QStringLiteral("Français/Français.lng");
// The packs that the row makers loop over. A pack left out here gets no rows for missing keys,
// placeholders or access keys; packsAreNamedByTheirLanguage lists the folder itself instead.
const QStringList kPacks = {kEnglishPack, kFrenchPack};
const QString kGermanInfo = kSample + QStringLiteral("/info.data");
const QString kEnglishInfo = kLang + QStringLiteral("English/info.data");
const QString kFrenchInfo = kLang + QStringLiteral("Français/info.data");
// Upper limit for the key lines of one section. Comment keys count towards it too, because
// everyPositionResolves compares the unfiltered key list with it.
constexpr int kMarkerSlots = 81;

struct MapFile {
    MenuTable::Map map;
    const char* file;
};
// The order matters: searchCacheTakesEveryMap pairs entry i with the picture path at place i of
// its own list, and perkSectionsAreThePerkTables takes the first three entries. A new map belongs
// behind these three unless both tests change with it.
constexpr MapFile kMaps[] = {{MenuTable::Map::Halvenor, "halvenor.data"},
                             {MenuTable::Map::Kelstrand, "kelstrand.data"},
                             {MenuTable::Map::Durashi, "durashi.data"},
                             {MenuTable::Map::UlMarak, "ulmarak.data"},
                             {MenuTable::Map::Ancestors, "ancestors.data"}};

// Finds a map's file by a linear walk through kMaps. The menu rows of everyKindHasEntities depend
// on it, so a map that the menu table uses needs an entry there.
QString dataFile(MenuTable::Map map) {
    for (const MapFile& m : kMaps) {
        if (m.map == map)
            return kSample + QLatin1Char('/') + QLatin1String(m.file);
    }
    // A map without an entry gives a null string, not a path to the folder.
    return QString();
}

// Keeps the order of kMaps, so an index into the result means the same map as an index into the
// table.
QStringList dataFiles() {
    QStringList out;
    for (const MapFile& m : kMaps)
        out.append(kSample + QLatin1Char('/') + QLatin1String(m.file));
    return out;
}

// Fields are split at commas and counted from 1, and blanks around them are dropped. In " # ,
// caves" field 1 is "#" and field 2 is "caves".
QString field(const QString& value, int n) {
    return StringOps::Trim(StringOps::GetField(value, n, QLatin1Char(',')));
}

// Stricter than a bare toInt(), which gives 0 for text it can't read and so can't tell "abc" from
// "0". Empty text and "12.5" fail here, while "-7" passes.
bool isWholeNumber(const QString& text) {
    bool ok = false;
    text.toInt(&ok);
    return ok;
}

// Every key of every section of the five maps that names an entity: no
// comment keys, each name once.
QStringList entityNames() {
    QStringList names;
    // The set answers whether a name was seen, and the list keeps the order of first appearance.
    // The comparison is exact, so two spellings that differ in case count as two names.
    QSet<QString> seen;
    for (const QString& file : dataFiles()) {
        for (const QString& section : IniOps::ReadIniSectionNames(file)) {
            for (const QString& key : IniOps::ReadIniKeys(file, section)) {
                // Keys that begin with "*" stay in, unlike in the count of
                // searchCacheTakesEveryMap, so they need descriptions and translations as well.
                if (!key.startsWith(QLatin1Char(';')) && !seen.contains(key)) {
                    seen.insert(key);
                    names.append(key);
                }
            }
        }
    }
    return names;
}

// The access key of a caption: the character after its first single "&"
// ("&&" is an ampersand), case folded; a null character when it has none.
QChar accessKey(const QString& caption) {
    // Stops one short of the end because each "&" is judged by the character behind it. A lone "&"
    // at the very end therefore gives no key.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) != QLatin1Char('&'))
            return caption.at(i + 1).toCaseFolded();
        // Skips the second half of "&&", which would otherwise be taken for the start of a key. In
        // "A && &B" the pair at 2 and 3 is passed over, the "&" at 5 counts and the result is "b".
        ++i;
    }
    return QChar();
}

// The controls of each window whose captions a pack gives. The windows'
// built-in English captions carry no access key, so a missing key adds none.
struct WindowCaptions {
    // Serves both as the pack's section to read and as part of the test row's name.
    const char* section;
    QStringList keys;
};
// Each key listed here also stands in the lists of languagePacksHaveEveryKey. That matters because
// a missing key reads as an empty caption in accessKeysAreDistinct and would drop out of the
// comparison without a failure.
const WindowCaptions kWindowCaptions[] = {
    {"frmFind",
     {"searchfor", "options", "searchinnames", "searchindescriptions", "buttonfind",
      "buttoncancel"}},
    {"frmInfo", {"buttonclose"}},
    {"frmPerks", {"ButtonShow", "ButtonCancel"}},
    {"frmLang",
     {"availablelangs", "currentlang", "author", "email", "website", "buttonselect",
      "buttoncancel"}},
    {"frmExtras", {"btnSelect", "btnCancel"}},
    {"frmPrint", {"label", "optionlandscape", "optionportrait", "buttonprint", "buttoncancel"}},
    {"frmAbout", {"description", "email", "website", "disclaimer", "sources", "thanksto"}},
};

} // namespace

// The sample program folder, read with the program's own readers: the map
// data, the descriptions, the portraits, the language packs and the
// configuration.
class tst_SampleFolder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before each data row, not just once per test. The tests below leave the language
    // globals and the translation table set when they end, so the next row relies on this call for
    // a fresh start.
    void init() { resetProgramState(); }

    void everyKindHasEntities_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("fewest");
        QTest::addColumn<int>("most");
        for (const MenuTable::Entry& e : MenuTable::entries()) {
            // Category entries are passed over; the remaining ones name a map and a kind, and the
            // kind is the section to count in that map's file.
            if (e.type != MenuTable::EntryType::Category)
                continue;
            // A list shows a few dozen; all markers with labels stay
            // readable up to twenty; without labels the map may fill up.
            const bool list = e.view == MenuTable::View::List;
            const bool shown = e.view == MenuTable::View::Shown;
            // The ranges come out as 20 to 60 for List, 3 to 20 for Shown, 30 to 60 for
            // ListThenHidden and 30 to 81 for the remaining views. ListThenHidden shares only its
            // upper limit with List, because "list" is false for it.
            const int fewest = list ? 20 : shown ? 3 : 30;
            const int most = list || e.view == MenuTable::View::ListThenHidden ? 60
                             : shown                                           ? 20
                                                                               : 81;
            QTest::newRow(e.name) << dataFile(e.map) << QString::fromUtf8(e.kind) << fewest << most;
        }
    }
    // Counts the keys of one section without its comment lines and holds the number against the
    // row's range, both ends included. A section with 20 entities passes for a List view, and one
    // with 19 fails.
    void everyKindHasEntities() {
        QFETCH(QString, file);
        QFETCH(QString, kind);
        QFETCH(int, fewest);
        QFETCH(int, most);
        int entities = 0;
        for (const QString& key : IniOps::ReadIniKeys(file, kind))
            entities += key.startsWith(QLatin1Char(';')) ? 0 : 1;
        QVERIFY2(entities >= fewest && entities <= most,
                 qPrintable(QStringLiteral("[%1] holds %2").arg(kind).arg(entities)));
    }

    // Each entity stands at a place of the picture, directly or through one
    // coordinate link, and no section holds more key lines than the view has
    // markers.
    void everyPositionResolves_data() {
        QTest::addColumn<QString>("file");
        for (const QString& file : dataFiles())
            QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
    }
    // Follows each value to a pair of numbers and checks that the pair lies inside the picture.
    // Comment keys aren't skipped here, so a commented-out entity needs a valid position too.
    void everyPositionResolves() {
        QFETCH(QString, file);
        const QStringList sections = IniOps::ReadIniSectionNames(file);
        // Without this an unreadable file would give no sections, and the loops below would pass
        // with nothing checked.
        QVERIFY(!sections.isEmpty());
        int links = 0;
        for (const QString& section : sections) {
            const QStringList keys = IniOps::ReadIniKeys(file, section);
            QVERIFY2(keys.size() <= kMarkerSlots, qPrintable(section));
            for (const QString& key : keys) {
                const QString value = IniOps::ReadIniValue(file, section, key, QString());
                QString position = value;
                // A "#" in the first field means that the position stands elsewhere: for "#,caves"
                // the same key is read again in section [caves]. This is done once only, so a
                // target that is itself a link keeps "#" as its first field and fails the number
                // check below.
                if (field(value, 1) == QLatin1String("#")) {
                    ++links;
                    position = IniOps::ReadIniValue(file, field(value, 2), key, QString());
                }
                const QString where = QStringLiteral("[%1] %2=%3").arg(section, key, value);
                // Has to come before the conversions, since a field that isn't a number would turn
                // into 0 there and be reported as a position out of range.
                QVERIFY2(isWholeNumber(field(position, 1)) && isWholeNumber(field(position, 2)),
                         qPrintable(where));
                const int x = field(position, 1).toInt();
                const int y = field(position, 2).toInt();
                // Both borders are left out: x may run from 1 to 1023 and y from 1 to 767. A
                // position of 0 is refused, which is also what the search cache stores for text it
                // can't read as a number.
                QVERIFY2(x > 0 && x < 1024 && y > 0 && y < 768, qPrintable(where));
            }
        }
        // Makes sure that the file has at least one link, so the branch that follows links is
        // exercised for each map.
        QVERIFY(links > 0);
    }

    // The search reads every section and ends the program on a broken link.
    void searchCacheTakesEveryMap() {
        // Declared ahead of the inner block so that it outlives the windows made there, which are
        // destroyed at the block's closing brace.
        platform::FakePlatform fake;
        fake.registry.setLanguage(QStringLiteral("deu"));
        // The working directory belongs to the whole process. It is noted here and put back after
        // the windows are gone, so that later tests start from the same place.
        const QString current = QDir::currentPath();
        {
            // The main window is given a reference to this object and the search window a pointer
            // to the main window. Declared in this order they are destroyed in reverse, each one
            // before what it refers to.
            ProgramWindows windows;
            frmMain main(kSample, windows);
            QVERIFY(main.Form_Initialize());
            frmFind find(&main);
            // Has to follow the order of kMaps, because the loop below takes the data file for
            // place i from dataFiles().
            const QStringList maps = {main.MAP_HALVENOR, main.MAP_KELSTRAND, main.MAP_DURASHI,
                                      main.MAP_ULMARAK, main.MAP_ancestors};
            int searchable = 0;
            for (int i = 0; i < maps.size(); ++i) {
                const QString data = dataFiles().at(i);
                // Each call adds one map's entities to the same Finder list, so the final count
                // covers the five maps together.
                QVERIFY(find.CacheEntities(data, maps.at(i)));
                for (const QString& section : IniOps::ReadIniSectionNames(data)) {
                    // Counts by hand what the cache should hold: keys that begin with ";" or "*"
                    // are left out of it.
                    for (const QString& key : IniOps::ReadIniKeys(data, section))
                        searchable +=
                            key.startsWith(QLatin1Char(';')) || key.startsWith(QLatin1Char('*'))
                                ? 0
                                : 1;
                }
            }
            // A broken link shows up as a message box, so an empty list means that each link of
            // the five maps led to a position.
            QVERIFY(fake.messageBoxes.boxes.isEmpty());
            // The first record is the empty one from the start-up, hence the minus one. Two
            // searchable keys would make a list of three.
            QCOMPARE(Finder.size() - 1, searchable);
        }
        QDir::setCurrent(current);
    }

    // Ties the sections that begin with "perk" to the built-in perk table. Only the first three
    // maps are read; they are the ones for which a pack's frmPerks section has a "TeachersFor"
    // text.
    void perkSectionsAreThePerkTables() {
        QSet<QString> taught;
        for (const QString& file : dataFiles().mid(0, 3)) {
            int perks = 0;
            for (const QString& section : IniOps::ReadIniSectionNames(file)) {
                if (!section.startsWith(QLatin1String("perk")))
                    continue;
                // find() gives something that tests as false for an unknown section, so a misspelt
                // section name in the data fails here and is named in the message.
                QVERIFY2(PerkTable::find(section), qPrintable(section));
                const int teachers = int(IniOps::ReadIniKeys(file, section).size());
                QVERIFY2(teachers >= 1 && teachers <= 6, qPrintable(section));
                // A set, because one perk may be taught on several maps. The count of each map is
                // kept apart in "perks".
                taught.insert(section);
                ++perks;
            }
            QVERIFY2(perks >= 30, qPrintable(file));
        }
        // Three maps with at least 30 perk sections each make 90 or more in total, but the repeats
        // fall away in the set. The 70 asks for that many different perks.
        QVERIFY(taught.size() >= 70);
    }

    void descriptionLinksResolve_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("German") << kGermanInfo;
        QTest::newRow("English") << kEnglishInfo;
        QTest::newRow("French") << kFrenchInfo;
    }
    // Checks the [info] section of one description file: no entry is empty, and an entry that
    // begins with "#" names another entry that holds real text.
    void descriptionLinksResolve() {
        QFETCH(QString, file);
        const QString info = QStringLiteral("info");
        const QStringList keys = IniOps::ReadIniKeys(file, info);
        // A file that can't be read would give few keys or none, and the loop below would then
        // prove nothing.
        QVERIFY(keys.size() > 1000);
        int links = 0;
        for (const QString& key : keys) {
            const QString text = IniOps::ReadIniValue(file, info, key, QString());
            QVERIFY2(!text.isEmpty(), qPrintable(key));
            if (!text.startsWith(QLatin1Char('#')))
                continue;
            ++links;
            // The text behind "#" is the name of the other entry, with blanks around it allowed:
            // "#  Bär " looks up "Bär".
            const QString target =
                IniOps::ReadIniValue(file, info, StringOps::Trim(text.mid(1)), QString());
            // A missing target comes back as the empty default and fails the first half. A target
            // that is a link again fails the second, because the program follows a description
            // link once and would show the "#" text itself.
            QVERIFY2(!target.isEmpty() && !target.startsWith(QLatin1Char('#')), qPrintable(key));
        }
        QVERIFY(links > 0);
    }

    // Most entities have a description, in German and in each pack's
    // language alike; a pack's text is its own, not a copy of another
    // language's, and the pack finds it under its language name.
    void entitiesAreDescribed_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("file");
        // The files that the pack's texts must differ from. French is held against German and
        // English, so the English row needn't repeat that pair.
        QTest::addColumn<QStringList>("others");
        QTest::newRow("English") << "English" << kEnglishInfo << QStringList{kGermanInfo};
        QTest::newRow("French") << QStringLiteral("Français") << kFrenchInfo
                                << QStringList{kGermanInfo, kEnglishInfo};
    }
    // Walks the entity names of the maps, not the keys of the description files, so an entity that
    // lacks a description is noticed.
    void entitiesAreDescribed() {
        QFETCH(QString, language);
        QFETCH(QString, file);
        QFETCH(QStringList, others);
        const QString info = QStringLiteral("info");
        const QStringList names = entityNames();
        int described = 0;
        for (const QString& name : names) {
            const QString de = IniOps::ReadIniValue(kGermanInfo, info, name, QString());
            const QString text = IniOps::ReadIniValue(file, info, name, QString());
            // Both texts have to be there or both be missing. An entity described only in German,
            // or only in the pack, fails.
            QVERIFY2(de.isEmpty() == text.isEmpty(), qPrintable(name));
            described += de.isEmpty() ? 0 : 1;
            // Links name their target by its German key in each language, so a link has to read
            // the same as in the German file. Leaving the loop here is needed, since the check for
            // copies below would refuse just that equality.
            if (text.startsWith(QLatin1Char('#'))) {
                QCOMPARE(text, de);
                continue;
            }
            for (const QString& other : std::as_const(others)) {
                // Two missing descriptions would compare as equal, so the empty case is let
                // through first.
                QVERIFY2(text.isEmpty() ||
                             text != IniOps::ReadIniValue(other, info, name, QString()),
                         qPrintable(name + " / " + QFileInfo(other).dir().dirName()));
            }
        }
        // Asks for nine tenths in whole numbers, without a division that would round: of 200 names
        // 180 must be described, as 1800 >= 1800.
        QVERIFY(described * 10 >= names.size() * 9);

        // DescriptionFile is expected to choose the pack's copy from these two globals, so they
        // are set before the call. The result is compared as a string, down to the slashes.
        gLanguage = language;
        gLangPath = kLang;
        QCOMPARE(DescriptionFile(kGermanInfo), file);
    }

    // The pictures are drawn apart from the data: one that is missing is
    // only counted, one that is there must load.
    void portraitsLoad() {
        // The index maps an entity's name to a picture file below the same folder.
        const QString index = kPics + QStringLiteral("pic.ini");
        const QString pics = QStringLiteral("pics");
        const QStringList keys = IniOps::ReadIniKeys(index, pics);
        QVERIFY(keys.size() > 100);
        const QStringList names = entityNames();
        // A set for the lookups below, which would otherwise walk the whole name list once per
        // key.
        const QSet<QString> entities(names.begin(), names.end());
        QSet<QString> files;
        int missing = 0;
        for (const QString& key : keys) {
            // The key has to match an entity of the maps exactly, case included, so a portrait for
            // a renamed or removed entity is found here.
            QVERIFY2(entities.contains(key), qPrintable(key));
            const QString file = IniOps::ReadIniValue(index, pics, key, QString());
            QVERIFY2(!file.isEmpty(), qPrintable(key));
            if (files.contains(file))
                continue;
            // Entered before the file is looked for, so a picture that several entities share is
            // counted once, whether it is there or missing.
            files.insert(file);
            const QString path = platform::resolvePath(kPics + platform::toSlashes(file));
            if (!QFileInfo::exists(path)) {
                ++missing;
                continue;
            }
            // QImage stays null when it can't decode the file, so a damaged picture fails although
            // it exists.
            QVERIFY2(!QImage(path).isNull(), qPrintable(file));
        }
        // Written to the test's output as information only. Both numbers count different files,
        // not entities.
        if (missing > 0)
            qInfo("%d of %d portraits not drawn yet", missing, int(files.size()));
    }

    // Every name translates through the key meant for it: the first key in
    // file order that begins the name is the longest such key, and the
    // shown name turns back into the German one.
    void everyEntityIsTranslated_data() {
        QTest::addColumn<QString>("pack");
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << kEnglishPack << "English";
        QTest::newRow("French") << kFrenchPack << QStringLiteral("Français");
    }
    void everyEntityIsTranslated() {
        QFETCH(QString, pack);
        QFETCH(QString, language);
        // The table is built from these globals, so the three are set before BuildTranslationTable
        // is called.
        gLanguage = language;
        gLangName = language;
        gLangFile = pack;
        BuildTranslationTable();
        QVERIFY(gTransKeys.size() > 500);
        for (const QString& name : entityNames()) {
            const QString shown = TranslateEntityName(name);
            QString fixed = name;
            // Repeats the first step of a translation to see what the keys are matched against.
            // The two arrays run side by side: word i of kFixedWords gives way to gRegionWords[i].
            for (std::size_t i = 0; i < kFixedWords.size(); ++i)
                fixed.replace(kFixedWords[i], gRegionWords[i]);
            QStringList matching;
            for (const QString& key : std::as_const(gTransKeys)) {
                // An empty key begins any string and would count as a match for each name, so it
                // is left out.
                if (!key.isEmpty() && fixed.startsWith(key))
                    matching.append(key);
            }
            // A name may go without a key only if the fixed words have changed it already.
            // Otherwise it would appear in German in the pack's language.
            QVERIFY2(!matching.isEmpty() || fixed != name, qPrintable(name));
            // The first matching key wins, so a shorter one must not stand ahead of a longer one.
            // With "Wol" before "Wolf" the name "Wolf" would be translated through "Wol" and keep
            // its "f". If nothing matched, the loop doesn't run and first() isn't called on an
            // empty list.
            for (const QString& key : std::as_const(matching))
                QVERIFY2(matching.first().size() >= key.size(), qPrintable(name + " / " + key));
            // Two German names that end up with the same shown name can't both turn back
            // correctly, so this also finds clashes between translations.
            QCOMPARE(UntranslateEntityName(shown), name);
        }
    }

    void languagePacksHaveEveryKey_data() {
        QTest::addColumn<QString>("pack");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QStringList>("keys");

        QStringList menus;
        for (const MenuTable::Entry& e : MenuTable::entries()) {
            // Entries without a language key have no text in a pack and are passed over.
            if (e.langKey)
                menus.append(QString::fromUtf8(e.langKey));
        }
        // Pins the number of menu texts, so a key added to or lost from the table is noticed here
        // and not silently accepted. The number changes together with the table.
        QCOMPARE(menus.size(), 180);
        QStringList perks = {QStringLiteral("caption"),
                             QStringLiteral("root"),
                             QStringLiteral("ButtonShow"),
                             QStringLiteral("ButtonCancel"),
                             QStringLiteral("HalvenorTeachersFor"),
                             QStringLiteral("KelstrandTeachersFor"),
                             QStringLiteral("DurashiTeachersFor")};
        for (const PerkTable::Category& c : PerkTable::categories())
            perks.append(QString::fromUtf8(c.langKey));
        for (const PerkTable::Perk& p : PerkTable::perks())
            perks.append(QString::fromUtf8(p.langKey));
        // Seven window texts stand in the list above, so the categories and the perks of the table
        // have to add up to 109.
        QCOMPARE(perks.size(), 116);
        const QStringList general = {"language", "version", "author", "email", "website"};

        const QList<QPair<const char*, QStringList>> sections = {
            {"general", general},
            {"ui", {"FileNotFound", "FileNotFoundCaption", "ComboBoxPrompt", "InfoButtonToolTip"}},
            {"menus", menus},
            {"frmFind",
             {"caption", "searchfor", "options", "searchinnames", "searchindescriptions",
              "buttonfind", "buttoncancel", "notfoundmessage", "notfoundcaption", "SearchResult"}},
            {"frmInfo", {"buttonclose"}},
            {"frmPerks", perks},
            {"frmLang",
             {"caption", "availablelangs", "currentlang", "author", "email", "website",
              "buttonselect", "buttoncancel", "savefailed"}},
            {"frmExtras",
             {"caption", "btnSelect", "btnCancel", "PerksViewer", "Spellbook", "Cheats",
              "ReputationList", "ArmorList", "PlantList", "TeleporterStones"}},
            {"frmPrint",
             {"caption", "label", "optionlandscape", "optionportrait", "buttonprint",
              "buttoncancel"}},
            {"frmAbout",
             {"caption", "description", "email", "website", "disclaimer", "sources", "thanksto"}},
        };
        // One row per pack and section, named for instance "English frmFind". A row covers the
        // whole section and stops at the first key that is missing.
        for (const QString& pack : kPacks) {
            for (const auto& [section, keys] : sections) {
                QTest::addRow("%s %s", qPrintable(QFileInfo(pack).baseName()), section)
                    << pack << QString::fromLatin1(section) << keys;
            }
        }
    }
    void languagePacksHaveEveryKey() {
        QFETCH(QString, pack);
        QFETCH(QString, section);
        QFETCH(QStringList, keys);
        // The default isn't an empty string, so a key that falls back to it can be told from one
        // whose text is read as empty.
        const QString missing = QStringLiteral("\x01");
        for (const QString& key : std::as_const(keys))
            QVERIFY2(IniOps::ReadIniValue(pack, section, key, missing) != missing,
                     qPrintable(section + QLatin1Char('/') + key));
    }

    // The values that get a run-time text in place of "%s" carry one.
    void packTextsHavePlaceholders_data() {
        QTest::addColumn<QString>("pack");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        const QList<QPair<const char*, const char*>> keys = {{"ui", "FileNotFound"},
                                                             {"frmFind", "notfoundmessage"},
                                                             {"frmFind", "SearchResult"},
                                                             {"frmPerks", "caption"},
                                                             {"frmPerks", "root"}};
        for (const QString& pack : kPacks) {
            for (const auto& [section, key] : keys) {
                QTest::addRow("%s %s %s", qPrintable(QFileInfo(pack).baseName()), section, key)
                    << pack << QString::fromLatin1(section) << QString::fromLatin1(key);
            }
        }
    }
    // A missing key reads as empty text and fails as well. One "%s" is enough; a text may have
    // more, since each of them gets replaced.
    void packTextsHavePlaceholders() {
        QFETCH(QString, pack);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QVERIFY(IniOps::ReadIniValue(pack, section, key, QString()).contains(QLatin1String("%s")));
    }

    void languageNames_data() {
        QTest::addColumn<QString>("pack");
        QTest::addColumn<QString>("name");
        QTest::newRow("English") << kEnglishPack << QStringLiteral("English");
        QTest::newRow("French") << kFrenchPack << QStringLiteral("Français");
    }
    // The language value is compared letter by letter, because the program uses it as a language
    // name and as the folder name for the translated descriptions.
    void languageNames() {
        QFETCH(QString, pack);
        QFETCH(QString, name);
        QCOMPARE(IniOps::ReadIniValue(pack, QStringLiteral("general"), QStringLiteral("language"),
                                      QString()),
                 name);
        // The chooser's address labels: invented addresses only.
        for (const char* key : {"email", "website"}) {
            const QString value = IniOps::ReadIniValue(pack, QStringLiteral("general"),
                                                       QLatin1String(key), QString());
            QVERIFY2(value.contains(QLatin1String(".example")), key);
        }
    }

    // A pack's id is its folder's name and its language file's base name; the
    // translated descriptions are looked for under its language name, so the
    // two must agree for a pack to find its own.
    void packsAreNamedByTheirLanguage() {
        // Lists the folders on disk, so a pack that is added is checked here without a change to
        // the constants above. Loose files beside the folders are ignored.
        const QStringList folders = QDir(kLang).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QVERIFY(!folders.isEmpty());
        for (const QString& id : folders) {
            // The id appears twice in the path, as in LANG/English/English.lng.
            const QString file = kLang + id + QLatin1Char('/') + id + QStringLiteral(".lng");
            QVERIFY2(FileSystem::FileExists(file), qPrintable(id));
            QCOMPARE(IniOps::ReadIniValue(file, QStringLiteral("general"),
                                          QStringLiteral("language"), QString()),
                     id);
            // The picture follows the same naming and has to be readable as an image, not just
            // exist.
            const QString flag = kLang + id + QLatin1Char('/') + id + QStringLiteral(".bmp");
            QVERIFY2(!QImage(flag).isNull(), qPrintable(flag));
        }
    }

    // Each pack brings a read-me in its own language for the read-me command.
    void packsHaveTheirReadMe_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("code");
        QTest::newRow("English") << "English"
                                 << "en";
        QTest::newRow("French") << QStringLiteral("Français") << "fr";
    }
    void packsHaveTheirReadMe() {
        QFETCH(QString, id);
        QFETCH(QString, code);
        QFile page(kLang + id + QStringLiteral("/readme.html"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        // Looks for this exact piece of the page, so other attributes ahead of "lang" or single
        // quotes would fail even though a browser accepts them.
        QVERIFY(QString::fromUtf8(page.readAll())
                    .contains(QStringLiteral("<html lang=\"%1\">").arg(code)));
    }

    // Within one menu and within one window, no two captions of a pack share
    // an access key. Where a pack lacks a key the built-in English caption
    // shows, so that is the one checked.
    void accessKeysAreDistinct_data() {
        QTest::addColumn<QString>("pack");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("defaults");

        // A hash has no fixed order, so the list keeps the parents in the order of the menu table
        // and with it the order of the rows.
        QStringList parents;
        QHash<QString, QStringList> menuKeys;
        QHash<QString, QStringList> menuDefaults;
        for (const MenuTable::Entry& e : MenuTable::entries()) {
            if (!e.langKey)
                continue;
            // Entries without a parent are siblings too, so they are gathered under one made-up
            // name and compared with one another.
            const QString parent =
                e.parent ? QString::fromLatin1(e.parent) : QStringLiteral("menu bar");
            if (!parents.contains(parent))
                parents.append(parent);
            // The two lists grow together, so place i of the keys and place i of the defaults
            // belong to the same entry.
            menuKeys[parent].append(QString::fromLatin1(e.langKey));
            menuDefaults[parent].append(QString::fromUtf8(e.englishDefault));
        }
        for (const QString& pack : kPacks) {
            const QString name = QFileInfo(pack).baseName();
            for (const QString& parent : std::as_const(parents)) {
                // One row for each menu level: the same access key in two different menus is no
                // clash and isn't compared.
                QTest::addRow("%s %s", qPrintable(name), qPrintable(parent))
                    << pack << "menus" << menuKeys.value(parent) << menuDefaults.value(parent);
            }
            for (const WindowCaptions& w : kWindowCaptions) {
                // Windows have no defaults to check, but the test reads one for each key by its
                // place, so the list is filled up with empty strings to the same length.
                QTest::addRow("%s %s", qPrintable(name), w.section)
                    << pack << QString::fromLatin1(w.section) << w.keys
                    << QStringList(w.keys.size(), QString());
            }
        }
    }
    void accessKeysAreDistinct() {
        QFETCH(QString, pack);
        QFETCH(QString, section);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, defaults);
        // Maps a used key to its caption, so that a clash can name both captions in the message.
        QHash<QChar, QString> taken;
        for (qsizetype i = 0; i < keys.size(); ++i) {
            const QString caption = IniOps::ReadIniValue(pack, section, keys.at(i), defaults.at(i));
            const QChar key = accessKey(caption);
            // Captions without an access key are passed over; they would otherwise clash with one
            // another on the null character.
            if (key.isNull())
                continue;
            // The keys come case folded, so "&Find" and "E&ffects" clash on "f".
            QVERIFY2(!taken.contains(key), qPrintable(taken.value(key) + " / " + caption));
            taken.insert(key, caption);
        }
    }

    // Each row gives the exact value that the sample's configuration has to hold, including those
    // meant to be empty.
    void configurationHasEveryKey_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("language") << "general"
                                  << "language"
                                  << "";
        QTest::newRow("extras") << "folders"
                                << "extras"
                                << "EXTRAS";
        QTest::newRow("pics") << "folders"
                              << "pics"
                              << "PICS";
        QTest::newRow("lang") << "folders"
                              << "lang"
                              << "LANG";
        QTest::newRow("NoExtras") << "special"
                                  << "NoExtras"
                                  << "no";
        QTest::newRow("NoLang") << "special"
                                << "NoLang"
                                << "no";
        QTest::newRow("LocalizedString") << "special"
                                         << "LocalizedString"
                                         << "";
        QTest::newRow("PlayMusic") << "special"
                                   << "PlayMusic"
                                   << "yes";
        QTest::newRow("Download") << "urls"
                                  << "Download"
                                  << "";
        QTest::newRow("vuskpatch") << "urls"
                                   << "vuskpatch"
                                   << "";
        QTest::newRow("tranlatorsdk") << "urls"
                                      << "tranlatorsdk"
                                      << "";
    }
    void configurationHasEveryKey() {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const QString ini = kSample + QStringLiteral("/zorvat.ini");
        // Checked apart from the value, because a missing key also reads as an empty string and
        // would pass for the rows that expect one.
        QVERIFY(IniOps::ReadIniKeys(ini, section).contains(key));
        QCOMPARE(IniOps::ReadIniValue(ini, section, key, QString()), value);
    }
};

// Makes the application object that the windows need. The class with Q_OBJECT is defined in this
// source file, so its generated meta-object code is included below, after the class is complete.
QTEST_MAIN(tst_SampleFolder)
#include "tst_SampleFolder.moc"
