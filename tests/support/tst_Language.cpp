/*
 * Checks how entity names are converted between the German keys of a language pack and the pack's
 * own wording, and how that conversion follows changes to the pack file. A typical test writes a
 * small pack into a temporary folder, points the language globals at it, builds the table and
 * compares converted names with expected text. The parallel lists gTransKeys and gTransValues, the
 * fixed words in gRegionWords and the INI cache are shared between calls, so they are reset before
 * every test and data row. Order matters: the globals must be set before the table is built, and a
 * forward conversion must run before a reverse one can restore fixed words. Two plain walks over
 * the table serve as the reference for the real conversions.
 */
#include "support/Cp1252.h"
#include "support/IniFileCache.h"
#include "support/IniOps.h"
#include "support/Language.h"
#include "support/StringOps.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Qt Test runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for the slot named without that ending.
class tst_Language : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so files of earlier tests remain until the whole run ends.
    // This is why new files need names of their own.
    QTemporaryDir dir_;
    // Shared by writeLng and packCopyOr. It is raised before use and not set back by init, so a
    // new pack file or folder does not land on one from an earlier row.
    int counter_ = 0;

    // A pack file as the program meets it: Windows-1252, CR LF.
    QString writeLng(const QStringList& entityLines,
                     const QString& header = QStringLiteral("[entities]"),
                     const QString& path = QString()) {
        // Without a path a new numbered file is made. With one, that file is overwritten, which is
        // how tests change a pack the program has already read.
        const QString target =
            path.isEmpty() ? dir_.filePath(QStringLiteral("p%1.lng").arg(++counter_)) : path;
        QStringList lines{QStringLiteral("[general]"), QStringLiteral("language=English"),
                          QStringLiteral("[ui]"), QStringLiteral("ComboBoxPrompt=Choose...")};
        // The entity lines stand between two other sections, so a table builder that started too
        // early or ran past the next header would pick up keys such as mnuFile, and the
        // comparisons of gTransKeys would fail.
        lines << header << entityLines << QStringLiteral("[menus]")
              << QStringLiteral("mnuFile=&File");
        QFile file(target);
        // QVERIFY leaves with a bare return, which a function returning QString cannot use, so a
        // failed write ends the run instead.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write fixture");
        file.write(Cp1252::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        return target;
    }

    // An English pack with these entity lines, table built.
    void usePack(const QStringList& entityLines) {
        // Language and file must be in place before the build: with German or an empty language
        // the builder leaves the lists as they are. No forward call is made here, so gRegionWords
        // stays as init left it.
        gLanguage = QStringLiteral("English");
        gLangFile = writeLng(entityLines);
        BuildTranslationTable();
    }

    // Empty text counts as blank too. Both walks use this to reject a conversion that would leave
    // nothing visible of a name.
    static bool blank(const QString& text) { return StringOps::Trim(text).isEmpty(); }

    // Replaces all occurrences, not just the one at the start, and works on its own copy of the
    // text. The guard is needed because QString::replace with an empty search text inserts the
    // replacement around every character: "ab" with "x" would become "xaxbx".
    static QString replaced(QString text, const QString& before, const QString& after) {
        if (!before.isEmpty())
            text.replace(before, after, Qt::CaseSensitive);
        return text;
    }

    // The forward conversion step by step: every fixed word and the matched
    // key read from the file, the table walked from its first entry.
    static QString walkedForward(const QString& name) {
        const QString entities = QStringLiteral("entities");
        QString s = StringOps::Trim(name);
        // Each word works on the result of those before it, so a translation can be translated
        // again by a later word but not by an earlier one. The word is its own default, so a
        // missing key leaves it unchanged.
        for (const QString word : kFixedWords)
            s = replaced(s, word, IniOps::ReadIniValue(gLangFile, entities, word, word));
        // The first key that begins the name ends the walk, even if a longer one follows. An empty
        // key begins any name, so entries behind it are not reached.
        for (const QString& key : std::as_const(gTransKeys)) {
            if (!s.startsWith(key, Qt::CaseSensitive))
                continue;
            // The value comes from the file by key, not from gTransValues. That lookup ignores
            // case while the match above does not, so the key "WOLF" can receive the value of an
            // earlier "Wolf".
            const QString result =
                replaced(s, key, IniOps::ReadIniValue(gLangFile, entities, key, QString()));
            // When the match is dropped, the caller still gets the name trimmed and with its fixed
            // words replaced, not the text it passed in.
            return key.isEmpty() || blank(result) ? s : result;
        }
        return s;
    }

    // The reverse conversion step by step on its own copy of the values,
    // which it marks as the walk passes them.
    static QString walkedBackward(const QString& name, QStringList& values,
                                  const std::array<QString, 5>& words) {
        QString s = StringOps::Trim(name);
        // Before any forward call the words are empty, and replaced() then skips them, so the name
        // passes through unchanged.
        for (std::size_t i = 0; i < kFixedWords.size(); ++i)
            s = replaced(s, words[i], kFixedWords[i]);
        for (qsizetype i = 0; i < values.size(); ++i) {
            // Marking comes before the comparison because an empty value would begin any name and
            // end the walk at once. Entries behind the match are not visited and keep their blank
            // values.
            if (blank(values.at(i)))
                values[i] = QStringLiteral(";");
            if (!s.startsWith(values.at(i), Qt::CaseSensitive))
                continue;
            const QString result = replaced(s, values.at(i), gTransKeys.at(i));
            return blank(result) ? s : result;
        }
        return s;
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row. Without it,
    // cached files, table entries or fixed words of one row could decide the result of the next.
    void init() {
        IniOps::resetForTests();
        resetLanguageForTests();
    }

    void translate_data() {
        QTest::addColumn<QStringList>("entities");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");

        const QStringList wolf{"Wolf=Wolfie"};
        QTest::newRow("blanks around removed") << wolf << "  Wolf 2 "
                                               << "Wolfie 2";
        QTest::newRow("tabs stay") << wolf << "\tWolf"
                                   << "\tWolf";
        // The key has to begin the name to match, but once it does, its later occurrences are
        // replaced as well.
        QTest::newRow("key twice") << wolf << "Wolf und Wolf"
                                   << "Wolfie und Wolfie";
        QTest::newRow("key must begin the name") << wolf << "Der Wolf"
                                                 << "Der Wolf";
        QTest::newRow("prefix is case-sensitive") << QStringList{"wolf=Wolfie"} << "Wolf"
                                                  << "Wolf";
        QTest::newRow("key longer than name") << QStringList{"Wolfsrudel=Wolf pack"} << "Wolf"
                                              << "Wolf";
        // "Ork" is met first and replaced, giving "Orc" + "schamane". The longer key is not
        // considered, although it would fit the whole name.
        QTest::newRow("file order over length")
            << QStringList{"Ork=Orc", "Orkschamane=Orc shaman"} << "Orkschamane"
            << "Orcschamane";
        QTest::newRow("longer key first in file")
            << QStringList{"Orkschamane=Orc shaman", "Ork=Orc"} << "Orkschamane"
            << "Orc shaman";
        QTest::newRow("first of repeated keys") << QStringList{"Wolf=A", "Wolf=B"} << "Wolf"
                                                << "A";
        QTest::newRow("umlauts") << QStringList{"Bär=Bear"} << "Bärenhöhle"
                                 << "Bearenhöhle";
        // The table has no key that begins with "Bär", so "Temple of" can only come from the fixed
        // words, which are replaced anywhere in the name.
        QTest::newRow("no match: trimmed, fixed words replaced")
            << QStringList{"Tempel von=Temple of"} << " Bär bei Tempel von X "
            << "Bär bei Temple of X";
        QTest::newRow("fixed word without key stays")
            << QStringList{"Tempel von=Temple of"} << "Tempel von Ul Marak"
            << "Temple of Ul Marak";
        // Halvenor is handled before Kelstrand, so its translation "Kelstrand" is still ahead in
        // the order and becomes "K".
        QTest::newRow("fixed words in order, chained")
            << QStringList{"Halvenor=Kelstrand", "Kelstrand=K"} << "Wache Halvenor"
            << "Wache K";
        // Durashi is handled after Halvenor, so the new "Halvenor" comes too late to be replaced.
        // The table does not catch it either, since the name begins with "Wache".
        QTest::newRow("fixed words in order, not chained")
            << QStringList{"Durashi=Halvenor", "Halvenor=H"} << "Wache Durashi"
            << "Wache Halvenor";
        // The fixed words turn "Kelstrand" into "Halvenor", whose turn has passed. It now begins
        // the name, though, so the table's second entry makes it "H".
        QTest::newRow("translated fixed word meets the table")
            << QStringList{"Kelstrand=Halvenor", "Halvenor=H"} << "Kelstrand"
            << "H";
        // By the time the table is walked the name reads "Temple of Durashi", so the longer German
        // key no longer begins it.
        QTest::newRow("key holding a fixed word is bypassed")
            << QStringList{"Tempel von=Temple of", "Tempel von Durashi=Durashi Temple"}
            << "Tempel von Durashi"
            << "Temple of Durashi";
        QTest::newRow("fixed words before table")
            << QStringList{"Wache=Guard", "Durashi=Dourashi"} << "Wache Durashi"
            << "Guard Dourashi";
        // Removing "Wolf" from "Wolf 2" leaves " 2". The blank in front stays because only the
        // incoming name is trimmed, not the result.
        QTest::newRow("empty value removes key") << QStringList{"Wolf="} << "Wolf 2"
                                                 << " 2";
        QTest::newRow("empty value, key alone") << QStringList{"Wolf="} << "Wolf"
                                                << "Wolf";
        // Both occurrences are removed and a single blank is left. That counts as blank, so the
        // name is returned instead.
        QTest::newRow("empty value, blank rest") << QStringList{"Wolf="} << "Wolf Wolf"
                                                 << "Wolf Wolf";
        QTest::newRow("line without '=' is a key") << QStringList{"Wolf"} << "Wolf 2"
                                                   << " 2";
        QTest::newRow("result not trimmed") << QStringList{"Wolf=\" Wolfie\""} << "Wolf"
                                            << " Wolfie";
        QTest::newRow("empty key blocks later entries")
            << QStringList{"=x", "Wolf=Wolfie"} << "Wolf"
            << "Wolf";
        // The blanks before "=" do not make a key of blanks: the key is empty and matches first,
        // so only the trimming of the name is left to see.
        QTest::newRow("blank key blocks later entries")
            << QStringList{"  =x", "Wolf=Wolfie"} << " Wolf "
            << "Wolf";
        QTest::newRow("empty key keeps fixed words")
            << QStringList{"=x", "Tempel von=Temple of"} << "Tempel von Wolf"
            << "Temple of Wolf";
        QTest::newRow("empty key after the match") << QStringList{"Wolf=Wolfie", "=x"} << "Wolf"
                                                   << "Wolfie";
        QTest::newRow("key of another case: the first key of any case gives the value")
            << QStringList{"Wolf=Wolfie", "WOLF=SHOUT"} << "WOLF"
            << "Wolfie";
        QTest::newRow("comment key") << QStringList{";Wolf=no", "Wolf=Wolfie"} << "Wolf"
                                     << "Wolfie";
        QTest::newRow("quoted value") << QStringList{"Luchs=\"Lynx\""} << "Luchs"
                                      << "Lynx";
        // Of the 3000 characters 2047 are kept, and the rest of the name follows directly after
        // the cut.
        QTest::newRow("long value cut as the lookup cuts it")
            << QStringList{"Wolf=" + QString(3000, 'v')} << "Wolf 2" << QString(2047, 'v') + " 2";
    }

    void translate() {
        QFETCH(QStringList, entities);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        usePack(entities);
        QCOMPARE(TranslateEntityName(name), expected);
    }

    void untranslate_data() {
        QTest::addColumn<QStringList>("entities");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expected");

        const QStringList wolf{"Wolf=Wolfie"};
        QTest::newRow("blanks around removed") << wolf << " Wolfie "
                                               << "Wolf";
        QTest::newRow("value twice") << wolf << "Wolfie und Wolfie"
                                     << "Wolf und Wolf";
        QTest::newRow("no match") << wolf << " Bear "
                                  << "Bear";
        // "Orc" is the first value that begins the text, so only that part goes back and "shaman"
        // stays. Translating and converting back therefore need not give the original name.
        QTest::newRow("first value in file order")
            << QStringList{"Ork=Orc", "Orkschamane=Orc shaman"} << "Orc shaman"
            << "Ork shaman";
        QTest::newRow("empty and blank values never match")
            << QStringList{"Wolf=", "Fuchs=\" \"", "Bär=Bear"} << "Bear"
            << "Bär";
        // The fixed words alone do this. Afterwards the name begins with "Tempel von", which
        // neither table value matches.
        QTest::newRow("fixed words back")
            << QStringList{"Tempel von=Temple of", "Ul Marak=Ul Marac"} << "Temple of Ul Marac"
            << "Tempel von Ul Marak";
        // The matched value is replaced by its empty key, leaving " 1". Unlike the forward
        // direction, an empty key does not cancel the match here.
        QTest::newRow("value of an empty key") << QStringList{"=x"} << "x 1"
                                               << " 1";
        QTest::newRow("blank result gives the name") << QStringList{"=x"} << "x"
                                                     << "x";
    }

    void untranslate() {
        QFETCH(QStringList, entities);
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        usePack(entities);
        TranslateEntityName(QStringLiteral("Bär")); // the fixed words come from a forward call
        QCOMPARE(UntranslateEntityName(shown), expected);
    }

    // Keys that share their beginnings, of every length, in an order where
    // neither the shortest nor the longest match is the first.
    void sameAsTheWalkOverTheTable() {
        // For "Orkan" the walk stops at "Ork", passing over both the shorter "O" and the longer
        // "Orkan", and gives "Orcan". The empty key has to stay last, since entries behind it
        // could not be reached going forward.
        usePack({"Orkschamane=Orc shaman",
                 "Ork=Orc",
                 "Or=Gold",
                 "O=Oh",
                 "Orkan=Storm",
                 "Wolfsrudel=Wolf pack",
                 "Wolf=Wolfie",
                 "W=Double-u",
                 "Wolfshöhle=Den",
                 "Bär=Bear",
                 "Bärenhöhle=Bear cave",
                 "Höhle=",
                 "Höhlenbär=Cave bear",
                 "Tempel von=Temple of",
                 "Ul Marak=Ul Marac",
                 "Tempel von Ul Marac=Never",
                 "Halvenor=Halvenmoor",
                 ";Kommentar=x",
                 "Zwerg",
                 "Zwergenkönig=Dwarf king",
                 "ÖÖ=OO",
                 "Luchs=\" \"",
                 "Fuchs=Fox",
                 "Fuchs=Vixen",
                 "FUCHS=Loud",
                 "Ein Wolf=A wolf",
                 "E=\"E \"",
                 "Ente=Duck",
                 "=the rest"});
        QStringList names{"",
                          "   ",
                          "\tWolf",
                          " Zwerg ",
                          "Orkan",
                          "Ogerin",
                          "Orks",
                          "Oz",
                          "Tempel von Ul Marak",
                          "Wache von Halvenor",
                          "Wolf und Wolf",
                          "Höhle",
                          "Höhle 3",
                          "Ein Wolf im Wald",
                          "Ente",
                          "Enten",
                          "Luchs 2",
                          "fuchs",
                          "Xaver",
                          "Wolfshöhle bei Halvenor",
                          "Orkschamanin"};
        // Adds, for every key, an exact hit, a hit with a rest, a name one character too short and
        // one that holds the key but does not begin with it. For the empty key left(-1) returns
        // the whole, empty string.
        for (const QString& key : std::as_const(gTransKeys))
            names << key << key + " 2" << key.left(key.size() - 1) << "x" + key;

        // Copied once before the loop and then carried through it, so marks pile up here as they
        // do in the table. A fresh copy of gTransValues per name would hide a wrong mark made
        // earlier.
        QStringList values = gTransValues;
        for (const QString& name : std::as_const(names)) {
            const QString shown = TranslateEntityName(name);
            // Taken after the forward call, because that call fills the words the reverse
            // direction uses.
            const std::array<QString, 5> words = gRegionWords;
            QCOMPARE(shown, walkedForward(name));
            // The untranslated name is converted back as well, so the reverse direction also meets
            // text that no translation produced.
            for (const QString& back : {shown, name}) {
                const QString expected = walkedBackward(back, values, words);
                QCOMPARE(UntranslateEntityName(back), expected);
                QCOMPARE(gTransValues, values);
            }
        }
    }

    // Whatever the translation worked out belongs to one generation of the
    // table; a table changed in place is a new one all the same.
    void newGenerationDropsWhatWasWorkedOut() {
        // With "Wolf" first, "Wolfsrudel" becomes "Wu" + "srudel", and "Wu pack" goes back to
        // "Wolf pack". Swapping the entries makes the longer pair win both ways, so a result kept
        // from the old order would show.
        usePack({"Wolf=Wu", "Wolfsrudel=Wu pack"});
        QCOMPARE(TranslateEntityName("Wolfsrudel"), QString("Wusrudel"));
        QCOMPARE(UntranslateEntityName("Wu pack"), QString("Wolf pack"));

        const quint64 generation = TranslationGeneration();
        // Both lists must be changed alike, since a key and its value are tied only by their
        // index. The new generation has to be announced afterwards because the lists are plain
        // globals.
        gTransKeys.swapItemsAt(0, 1);
        gTransValues.swapItemsAt(0, 1);
        NewTranslationGeneration();
        QVERIFY(TranslationGeneration() != generation);
        QCOMPARE(TranslateEntityName("Wolfsrudel"), QString("Wu pack"));
        QCOMPARE(UntranslateEntityName("Wu pack"), QString("Wolfsrudel"));

        // The builder starts a new generation itself.
        const quint64 rebuilt = TranslationGeneration();
        // The file still has "Wolf" first, so the rebuild undoes the swap and the short key wins
        // again.
        BuildTranslationTable();
        QVERIFY(TranslationGeneration() != rebuilt);
        QCOMPARE(TranslateEntityName("Wolfsrudel"), QString("Wusrudel"));
    }

    // The language file is looked at once per call, and once per operation
    // within a read scope, which sees it in one state.
    void languageFileTakenOncePerOperation() {
        usePack({"Wolf=Wolfie", "Bär=Bear", "Tempel von=Temple of"});
        const IniFileCache& cache = IniFileCache::instance();
        // The counter runs on over the whole process, so only differences are compared. It is read
        // after usePack, whose own look at the file must not count.
        quint64 before = cache.diskChecks();
        QCOMPARE(TranslateEntityName("Wolf"), QString("Wolfie"));
        QCOMPARE(cache.diskChecks() - before, 1u);

        before = cache.diskChecks();
        {
            // Has to live until the end of the block: the calls below share the one state of the
            // file that it holds.
            const IniOps::ReadScope scope;
            QCOMPARE(TranslateEntityName("Bär bei Tempel von X"), QString("Bear bei Temple of X"));
            // The file changes in the middle of the operation, yet the three calls after it must
            // still give the old wording. The new text is exactly as long as the old one, so its
            // size gives no hint of the change.
            writeLng({"Wolf=Wolfy", "Bär=Bruin", "Tempel von=Temple at"}, "[entities]", gLangFile);
            QCOMPARE(TranslateEntityName("Wolf"), QString("Wolfie"));
            QCOMPARE(TranslateEntityName("Tempel von X"), QString("Temple of X"));
            QCOMPARE(UntranslateEntityName("Temple of X"), QString("Tempel von X"));
        }
        QCOMPARE(cache.diskChecks() - before, 1u);
        // The next operation reads the file as it is now.
        QCOMPARE(TranslateEntityName("Wolf"), QString("Wolfy"));
        QCOMPARE(TranslateEntityName("Tempel von X"), QString("Temple at X"));
    }

    // After init the fixed words are empty, and building the table does not fill them. The table
    // cannot help either, because its value "Ul Marac" does not begin the name.
    void reverseBeforeForwardKeepsFixedWords() {
        usePack({"Ul Marak=Ul Marac"});
        QCOMPARE(UntranslateEntityName("Wache von Ul Marac"), QString("Wache von Ul Marac"));

        // The name itself does not matter: one forward call reads all five words, including "Ul
        // Marak", which does not occur in it. Words without a key are stored as themselves.
        QCOMPARE(TranslateEntityName("Halvenor"), QString("Halvenor"));
        const std::array<QString, 5> words{"Halvenor", "Kelstrand", "Durashi", "Ul Marac",
                                           "Tempel von"};
        QCOMPARE(gRegionWords, words);
        QCOMPARE(UntranslateEntityName("Wache von Ul Marac"), QString("Wache von Ul Marak"));
    }

    void table() {
        // A repeated key keeps its own entry but gets the value of the first, since values are
        // looked up by key. A line of blanks makes no entry, while one without "=" makes a key
        // with an empty value.
        usePack({"Wolf = Wolfie", "Wolf=B", "   ", "Bär", "Fuchs=\" \""});
        QCOMPARE(gTransKeys, QStringList({"Wolf", "Wolf", "Bär", "Fuchs"}));
        QCOMPARE(gTransValues, QStringList({"Wolfie", "Wolfie", "", " "}));
    }

    void blankValuesTurnToSemicolon() {
        usePack({"Wolf=", "Fuchs=\" \"", "Bär=Bear", "Luchs="});
        // The walk marks the first two entries and stops at "Bear", so "Luchs" keeps its empty
        // value until a name without a match passes the whole table.
        QCOMPARE(UntranslateEntityName("Bear"), QString("Bär"));
        // Only entries walked so far change; the stored ";" stays.
        QCOMPARE(gTransValues, QStringList({";", ";", "Bear", ""}));
        QCOMPARE(UntranslateEntityName("Lynx"), QString("Lynx"));
        QCOMPARE(gTransValues, QStringList({";", ";", "Bear", ";"}));

        // The forward direction reads the file, not the table.
        QCOMPARE(TranslateEntityName("Wolf 2"), QString(" 2"));
        // The value is one blank, which joins the blank already before the 2, hence two in the
        // result.
        QCOMPARE(TranslateEntityName("Fuchs 2"), QString("  2"));

        BuildTranslationTable();
        QCOMPARE(gTransValues, QStringList({"", " ", "Bear", ""}));
    }

    void germanBuildsNoTable_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("Deutsch") << "Deutsch";
        QTest::newRow("empty") << "";
    }

    void germanBuildsNoTable() {
        QFETCH(QString, language);
        gLanguage = language;
        gLangFile = writeLng({"Wolf=Wolfie"});
        gTransKeys = QStringList{"Ork"};
        gTransValues = QStringList{"Orc"};
        BuildTranslationTable();
        QCOMPARE(gLanguage, QString("Deutsch"));
        QVERIFY(GermanInEffect());
        QCOMPARE(gTransKeys, QStringList{"Ork"});
        QCOMPARE(gTransValues, QStringList{"Orc"});
    }

    // The builder takes only the exact header, while the lookup of single values accepts the other
    // spellings too. A wrong header thus leaves the table empty and "Wolf" untranslated, but
    // "Tempel von" still becomes "Temple of".
    void headerMustBeExact_data() {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("expected");

        QTest::newRow("exact") << "[entities]" << QStringList{"Tempel von", "Wolf"}
                               << "Wolfie bei Temple of";
        QTest::newRow("capital") << "[Entities]" << QStringList() << "Wolf bei Temple of";
        QTest::newRow("blank after") << "[entities] " << QStringList() << "Wolf bei Temple of";
        QTest::newRow("blank before") << " [entities]" << QStringList() << "Wolf bei Temple of";
        QTest::newRow("blanks inside") << "[ entities ]" << QStringList() << "Wolf bei Temple of";
    }

    void headerMustBeExact() {
        QFETCH(QString, header);
        QFETCH(QStringList, keys);
        QFETCH(QString, expected);
        gLanguage = QStringLiteral("English");
        gLangFile = writeLng({"Tempel von=Temple of", "Wolf=Wolfie"}, header);
        BuildTranslationTable();
        QCOMPARE(gTransKeys, keys);
        QCOMPARE(gTransValues.size(), keys.size());
        // The fixed words are looked up by value, so they translate either way.
        QCOMPARE(TranslateEntityName("Wolf bei Tempel von"), expected);
    }

    void starFileYieldsDefaults() {
        gLanguage = QStringLiteral("English");
        // With this name the lookups return their defaults: texts fall back to the caller's
        // wording and the fixed words to themselves, so only trimming changes a name.
        gLangFile = QStringLiteral("*");
        BuildTranslationTable();
        QVERIFY(gTransKeys.isEmpty());
        QVERIFY(gTransValues.isEmpty());
        QCOMPARE(LanguageText("ui", "ComboBoxPrompt", "Choose..."), QString("Choose..."));
        QCOMPARE(TranslateEntityName(" Tempel von Ul Marak "), QString("Tempel von Ul Marak"));
        QCOMPARE(gRegionWords[4], QString("Tempel von"));
        QCOMPARE(UntranslateEntityName("Wolfie"), QString("Wolfie"));
    }

    void translationReadAnew() {
        usePack({"Wolf=Wolfie"});
        QCOMPARE(TranslateEntityName("Wolf"), QString("Wolfie"));

        // Forward conversion takes its keys from the last build but its values from the file as it
        // is now. "Wolf" therefore changes at once, while the new key "Bär" needs a rebuild.
        writeLng({"Wolf=Wolfy", "Tempel von=Temple of", "Bär=Bear"}, "[entities]", gLangFile);
        QCOMPARE(TranslateEntityName("Wolf"), QString("Wolfy"));
        QCOMPARE(TranslateEntityName("Tempel von X"), QString("Temple of X"));
        QCOMPARE(TranslateEntityName("Bär"), QString("Bär")); // not a key of the table
        // The reverse direction keeps the values of the build.
        QCOMPARE(UntranslateEntityName("Wolfie"), QString("Wolf"));
        QCOMPARE(UntranslateEntityName("Wolfy"), QString("Wolfy"));

        BuildTranslationTable();
        QCOMPARE(gTransKeys, QStringList({"Wolf", "Tempel von", "Bär"}));
        QCOMPARE(UntranslateEntityName("Wolfy"), QString("Wolf"));
    }

    // The table's values stand in for the file's only while the file holds
    // the bytes they were read from, also when it comes back to them.
    void translationFollowsTheFileBackAndForth() {
        usePack({"Wolf=Wolfie", "Bär=Bear"});
        QCOMPARE(TranslateEntityName("Wolf 1"), QString("Wolfie 1"));
        // Both versions of the file have the same length: "Wolfie" and "Bear" together are as long
        // as "Wolfy" and "Bruin". Comparing sizes would not tell them apart.
        writeLng({"Wolf=Wolfy", "Bär=Bruin"}, "[entities]", gLangFile);
        QCOMPARE(TranslateEntityName("Wolf 1"), QString("Wolfy 1"));
        QCOMPARE(TranslateEntityName("Bär"), QString("Bruin"));
        writeLng({"Wolf=Wolfie", "Bär=Bear"}, "[entities]", gLangFile);
        QCOMPARE(TranslateEntityName("Wolf 1"), QString("Wolfie 1"));
        IniOps::resetForTests(); // parsed anew: the same bytes
        QCOMPARE(TranslateEntityName("Bär"), QString("Bear"));
        writeLng({"Wolf=Wolfy", "Bär=Bruin"}, "[entities]", gLangFile);
        BuildTranslationTable();
        QCOMPARE(TranslateEntityName("Bär"), QString("Bruin"));
    }

    void languageText() {
        usePack({});
        QVERIFY(!GermanInEffect());
        // Section and key are found whatever their case, and blanks around the key are ignored.
        // The default differs from the stored text, so the result shows which of the two was used.
        QCOMPARE(LanguageText("UI", " comboboxprompt ", "Select"), QString("Choose..."));
        QCOMPARE(LanguageText("ui", "InfoButtonToolTip", "Information"), QString("Information"));
    }

    void translatedInfoDataPath_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("name") << "English"
                              << "/prog/LANG/English/info.data";
        QTest::newRow("umlaut and blank") << "Français du Nord"
                                          << "/prog/LANG/Français du Nord/info.data";
        QTest::newRow("parent") << ".."
                                << "";
        QTest::newRow("climbing") << "../../etc"
                                  << "";
        // Two dots in a row give an empty path wherever they stand in the name, even where they do
        // not form a folder of their own.
        QTest::newRow("dots inside") << "a..b"
                                     << "";
        QTest::newRow("slash") << "a/b"
                               << "";
        QTest::newRow("backslash") << "a\\b"
                                   << "";
    }

    void translatedInfoDataPath() {
        QFETCH(QString, language);
        QFETCH(QString, expected);
        // The folder is expected to end in a slash. The test creates none of these paths, so the
        // result is put together from the names alone.
        gLangPath = QStringLiteral("/prog/LANG/");
        gLanguage = language;
        QCOMPARE(TranslatedInfoDataPath(), expected);
    }

    // A pack's copy counts when it is there and not empty; German has none.
    void packCopyOr_data() {
        QTest::addColumn<QString>("packId");
        QTest::addColumn<QByteArray>("packBytes"); // null: no copy
        QTest::addColumn<bool>("packCopy");
        QTest::newRow("pack's copy") << "en" << QByteArray("<html>") << true;
        // QByteArray("") is empty but not null, so the test still creates the file, with no bytes
        // in it. The null array of the next row creates none.
        QTest::newRow("empty copy") << "en" << QByteArray("") << false;
        QTest::newRow("no copy") << "en" << QByteArray() << false;
        QTest::newRow("German") << "Deutsch" << QByteArray("<html>") << false;
    }
    void packCopyOr() {
        QFETCH(QString, packId);
        QFETCH(QByteArray, packBytes);
        QFETCH(bool, packCopy);
        const QString folder = dir_.filePath(QStringLiteral("packs%1/").arg(++counter_));
        // The pack's folder is made in every row, so "no copy" means a file absent from an
        // existing folder.
        QVERIFY(QDir().mkpath(folder + packId));
        const QString copy = folder + packId + QStringLiteral("/readme.html");
        if (!packBytes.isNull()) {
            // The file is closed at the end of this block, which writes out its bytes before
            // PackCopyOr looks at the copy. Left open, it could still seem empty.
            QFile file(copy);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(packBytes);
        }
        gLangPath = folder;
        gLangName = packId;
        const QString program = QStringLiteral("/prog/readme.html");
        QCOMPARE(PackCopyOr(QStringLiteral("readme.html"), program), packCopy ? copy : program);
    }

    void reset() {
        // Everything the reset must clear is filled first: usePack sets language, file and table,
        // and the forward call fills the fixed words. Otherwise the checks would also pass on
        // untouched globals.
        usePack({"Wolf=Wolfie"});
        gLangName = gLangPath = QStringLiteral("x");
        TranslateEntityName("Wolf");
        resetLanguageForTests();
        QVERIFY(gLanguage.isEmpty() && gLangName.isEmpty() && gLangPath.isEmpty() &&
                gLangFile.isEmpty());
        QVERIFY(gTransKeys.isEmpty() && gTransValues.isEmpty());
        const std::array<QString, 5> none{};
        QCOMPARE(gRegionWords, none);
    }
};

QTEST_GUILESS_MAIN(tst_Language)
#include "tst_Language.moc"
