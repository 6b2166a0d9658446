/*
 * Checks the INI readers and writer of IniOps, together with the Cp1252 codec, the name folding
 * and the file cache they are used with, against real files in a temporary folder. A table slot
 * supplies rows of file bytes and a request; the slot it belongs to stores the bytes with write(),
 * calls the functions by path and compares the answer or, after a write, the raw bytes on disk.
 * The later slots change files behind the reader's back to pin down when cached content may still
 * be served. Expectations are exact to the byte, so blanks, line ends and encodings in the
 * literals are part of the tests.
 */
#include "OrdinaryUser.h"

#include "support/Cp1252.h"
#include "support/IniDocument.h"
#include "support/IniFileCache.h"
#include "support/IniOps.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace IniOps;

namespace {

// Test texts are written in UTF-8 here and stored as Windows-1252, as the
// program's files are.
QByteArray cp(const char* utf8) {
    // The fixtures pass through the codec that is itself under test; codePageRoundTrip() and
    // encodingAgreesWithTheConverter() vouch for it. A character without a Windows-1252 byte would
    // land in the file as "?", so texts given here must stay within the code page.
    return Cp1252::encode(QString::fromUtf8(utf8));
}

// The same texts stored as an editor saves UTF-8: with the byte order mark.
QByteArray utf8WithMark(const char* utf8) {
    // The text behind the mark is appended as raw bytes with no check, which lets rows place
    // broken sequences such as a lone \xE4 there. It ends at the first zero byte.
    return QByteArray("\xEF\xBB\xBF") + utf8;
}

} // namespace

// Qt Test runs the private slots as tests and calls a slot ending in _data first to fill the rows
// of its partner. write() and read() therefore stand outside the slots section, or they would be
// taken for test slots.
class tst_IniOps : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object and is removed with it, so fixtures of earlier tests are
    // still there while later ones run.
    QTemporaryDir dir_;
    // Not set back in init(): unnamed fixtures become f1.ini, f2.ini and so on through the whole
    // run, so a row does not meet a path that an earlier row has used.
    int counter_ = 0;

    // Without a name this makes a new file; with the name of an existing one it truncates and
    // refills that same file in place, which the cache tests depend on. Folders within the name
    // must exist already. Returns the full path.
    QString write(const QByteArray& bytes, const QString& name = QString()) {
        const QString path =
            dir_.filePath(name.isEmpty() ? QStringLiteral("f%1.ini").arg(++counter_) : name);
        QFile file(path);
        // Ends the whole run, since a comparison against a fixture that was not stored would say
        // nothing.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write fixture");
        // The bytes may still sit in QFile's buffer here; the file object closes as the function
        // returns, so the caller finds the complete file.
        file.write(bytes);
        return path;
    }

    // Reads the raw bytes without going through IniOps, so it shows the disk and not the cache. A
    // file that cannot be opened gives a marker text, which keeps it apart from an empty file.
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

private Q_SLOTS:
    // Runs before each test function and again before each data row, so the reset also comes
    // between two rows of the same table.
    void init() { resetForTests(); }

    // Takes all 256 byte values through decode and back. The bytes to which Windows-1252 assigns
    // no character must survive too, or writing one value could alter other parts of a file.
    void codePageRoundTrip() {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString text = Cp1252::decode(all);
        QCOMPARE(text.size(), 256); // one character a byte: offsets stay byte offsets
        QCOMPARE(Cp1252::encode(text), all);
        // 0x80 is the euro sign, from the block 0x80 to 0x9F where the code page departs from
        // Latin-1; 0xDF lies where the two agree.
        QCOMPARE(text.at(0x80), QChar(0x20AC));
        QCOMPARE(text.at(0xDF), QChar(0x00DF));
        // The replacement counts UTF-16 units, not characters: the omega is one unit and gives one
        // "?", the emoji is a surrogate pair and gives two.
        QCOMPARE(Cp1252::encode(QString::fromUtf8("aΩb")), QByteArray("a?b"));
        QCOMPARE(Cp1252::encode(QString::fromUtf8("a😀b€")), QByteArray("a??b\x80"));
    }

    // The encoder's own table gives what the system's converter gives, "?"
    // where the code page has no byte.
    void encodingAgreesWithTheConverter() {
        // Qt has no built-in converter of this name; whether one is found depends on the platform
        // and on how Qt was built, so a missing one is no failure.
        if (!QStringEncoder("windows-1252").isValid())
            QSKIP("no Windows-1252 converter here");
        // Differences are gathered and compared once at the end, so a failure lists the code units
        // in hex instead of stopping at the first.
        QStringList differing;
        // Runs over every UTF-16 unit, lone surrogates included; those have no byte in the code
        // page and must come out as "?".
        for (int u = 0; u < 0x10000; ++u) {
            const QString one(1, QChar(char16_t(u)));
            // A new converter for each unit, because an error flag from one unit would otherwise
            // carry over to the next. Stateless keeps a lone high surrogate from being held back
            // to wait for its partner.
            QStringEncoder converter("windows-1252", QStringConverter::Flag::Stateless);
            const QByteArray converted = converter.encode(one);
            // Converters differ in what they put in place of an unknown character, so an error or
            // any length but one byte is taken as "?".
            const QByteArray expected =
                converter.hasError() || converted.size() != 1 ? QByteArray("?") : converted;
            if (Cp1252::encode(one) != expected)
                differing.append(QString::number(u, 16));
        }
        QCOMPARE(differing, QStringList());
    }

    // Names are matched after folding, so foldName() has to agree with Qt's case folding for the
    // characters a file can hold.
    void namesFoldLikeQt() {
        QString latin1;
        for (int c = 1; c < 256; ++c)
            latin1.append(QChar(char16_t(c)));
        // Space and tab are taken out so that the comparison is about folding alone and not about
        // how blanks are treated.
        latin1.remove(QLatin1Char(' ')).remove(QLatin1Char('\t'));
        QCOMPARE(IniDocument::foldName(latin1), latin1.toCaseFolded());
        // The first five characters have Windows-1252 bytes but lie above U+00FF, out of reach of
        // the loop. The blank in the middle must stay where it is.
        const QString beyond = QString::fromUtf8("ŠŒŽŸ€ Straße");
        QCOMPARE(IniDocument::foldName(beyond), beyond.toCaseFolded());
    }

    // Rows for ReadIniValue: file bytes, request, default and expected answer. Rows that should
    // find a value mostly pass an empty default, so a miss shows up as an empty string.
    void readValue_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("defaultValue");
        QTest::addColumn<QString>("expected");

        const QByteArray npc = "[NPC]\r\nOlaf=10,20\r\n";
        QTest::newRow("plain") << npc << "NPC"
                               << "Olaf"
                               << ""
                               << "10,20";
        QTest::newRow("case ignored") << npc << "npc"
                                      << "OLAF"
                                      << ""
                                      << "10,20";
        QTest::newRow("blanks around request") << npc << " NPC "
                                               << " Olaf "
                                               << ""
                                               << "10,20";
        // Both spaces and tabs are dropped around the header, the key and the value. ReadIniKeys
        // is stricter with each of these, see readKeys_data().
        QTest::newRow("blanks around header and key")
            << QByteArray("  [NPC] \t\r\n \tOlaf  =  10,20 \t\r\n") << "NPC"
            << "Olaf"
            << ""
            << "10,20";
        QTest::newRow("umlauts, case ignored")
            << cp("[Händler]\r\nÖlmühle=1,2\r\n") << QString::fromUtf8("händler")
            << QString::fromUtf8("ÖLMÜHLE") << ""
            << "1,2";
        QTest::newRow("bare LF") << QByteArray("[a]\nk=v\n[b]\nk=w\n") << "b"
                                 << "k"
                                 << ""
                                 << "w";
        // The line splits at the first "=": k=x=y is key k with value x=y.
        QTest::newRow("equals in value") << QByteArray("[a]\r\nk=x=y\r\n") << "a"
                                         << "k"
                                         << ""
                                         << "x=y";
        // Outer blanks go first, then the quotes, and nothing is trimmed after that: the blank
        // before the closing quote is still there in "a b ".
        QTest::newRow("double quotes") << QByteArray("[a]\r\nk= \"a b \" \r\n") << "a"
                                       << "k"
                                       << ""
                                       << "a b ";
        QTest::newRow("single quotes") << QByteArray("[a]\r\nk='a'\r\n") << "a"
                                       << "k"
                                       << ""
                                       << "a";
        // Two quotes stand on each side and one pair is taken off, which leaves the inner pair as
        // part of the value.
        QTest::newRow("one pair only") << QByteArray("[a]\r\nk=\"\"a\"\"\r\n") << "a"
                                       << "k"
                                       << ""
                                       << "\"a\"";
        QTest::newRow("mixed quotes stay") << QByteArray("[a]\r\nk=\"a'\r\n") << "a"
                                           << "k"
                                           << ""
                                           << "\"a'";
        // A single character cannot be both opening and closing quote, so a value of one quote is
        // returned as it is.
        QTest::newRow("lone quote stays") << QByteArray("[a]\r\nk=\"\r\n") << "a"
                                          << "k"
                                          << ""
                                          << "\"";
        QTest::newRow("first key wins") << QByteArray("[a]\r\nk=1\r\nK=2\r\n") << "a"
                                        << "k"
                                        << ""
                                        << "1";
        QTest::newRow("first section wins")
            << QByteArray("[a]\r\nk=1\r\n[b]\r\n[A]\r\nk=2\r\nj=3\r\n") << "a"
            << "k"
            << ""
            << "1";
        // Sections of the same name are not merged: j stands only in the second one, so the search
        // ends with the default.
        QTest::newRow("later duplicate section unseen")
            << QByteArray("[a]\r\nk=1\r\n[A]\r\nj=3\r\n") << "a"
            << "j"
            << "d"
            << "d";
        QTest::newRow("keys before any header") << QByteArray("k=v\r\n[a]\r\n") << "a"
                                                << "k"
                                                << "d"
                                                << "d";
        QTest::newRow("text after the bracket ignored") << QByteArray("[a] x\r\nk=v\r\n") << "a"
                                                        << "k"
                                                        << "d"
                                                        << "v";
        // A key that exists with an empty value hands back the default untouched, "x  " with both
        // blanks. The rows for a missing key or section expect "x" instead, so the two cases must
        // stay apart in the reader.
        QTest::newRow("empty value keeps default's blanks") << QByteArray("[a]\r\nk=\r\n") << "a"
                                                            << "k"
                                                            << "x  "
                                                            << "x  ";
        QTest::newRow("blank value keeps default's blanks") << QByteArray("[a]\r\nk=   \r\n") << "a"
                                                            << "k"
                                                            << "x  "
                                                            << "x  ";
        QTest::newRow("missing key drops default's blanks") << npc << "NPC"
                                                            << "Sven"
                                                            << "x  "
                                                            << "x";
        // Only trailing blanks are dropped from the default: " x " becomes " x".
        QTest::newRow("missing section drops default's blanks") << npc << "Orks"
                                                                << "Olaf"
                                                                << " x "
                                                                << " x";
        // The exception to the trimming: a default made of nothing but blanks is returned whole
        // and does not shrink to an empty string.
        QTest::newRow("blank default of a missing key kept") << npc << "NPC"
                                                             << "Sven"
                                                             << "   "
                                                             << "   ";
        // This default has no trailing blank, so the answer is "d" whether the key counts as empty
        // or as missing. The row after it uses "d " to tell the two apart.
        QTest::newRow("line without equals is an empty key") << QByteArray("[a]\r\nk\r\n") << "a"
                                                             << "k"
                                                             << "d"
                                                             << "d";
        // The profile functions see no key in a line without "=", so the
        // default loses its trailing blanks as for a missing key.
        QTest::newRow("line without equals is no key") << QByteArray("[s]\r\nk\r\n") << "s"
                                                       << "k"
                                                       << "d "
                                                       << "d";
        // A leading semicolon has no special meaning to the lookup: the line ;k=1 is found under
        // the key ";k".
        QTest::newRow("comment key is a key") << QByteArray("[a]\r\n;k=1\r\n") << "a"
                                              << ";k"
                                              << ""
                                              << "1";
    }

    void readValue() {
        QFETCH(QByteArray, content);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, defaultValue);
        QFETCH(QString, expected);
        QCOMPARE(ReadIniValue(write(content), section, key, defaultValue), expected);
    }

    void missingFilesGiveTheDefault_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("star") << "*";
        QTest::newRow("empty") << "";
        QTest::newRow("missing") << dir_.filePath(QStringLiteral("nothing.ini"));
        // The path exists but cannot be read as a file, so a check for existence alone would not
        // be enough.
        QTest::newRow("a folder") << dir_.path();
    }

    void missingFilesGiveTheDefault() {
        QFETCH(QString, path);
        // The default goes in with a trailing blank and comes back without it, as for a missing
        // key in a file that can be read.
        QCOMPARE(ReadIniValue(path, QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("d ")),
                 QStringLiteral("d"));
        QVERIFY(ReadIniKeys(path, QStringLiteral("a")).isEmpty());
        QVERIFY(ReadIniSectionNames(path).isEmpty());
    }

    void windowsPathsResolve() {
        // write() does not create folders, so the tree has to be there first.
        QDir(dir_.path()).mkpath(QStringLiteral("Lang/En"));
        write("[General]\r\nLanguage=English\r\n", QStringLiteral("Lang/En/En.lng"));
        // Two folder names and the file name differ from the disk in case. On a case-sensitive
        // file system a plain open would fail, so the lookup has to match each part regardless of
        // case.
        const QString windowsPath = dir_.path() + QStringLiteral("/LANG/en/en.LNG");
        QCOMPARE(ReadIniValue(windowsPath, QStringLiteral("general"), QStringLiteral("language"),
                              QString()),
                 QStringLiteral("English"));
    }

    // A value of 3000 characters comes back as its first 2047, without an error. The long line
    // does not disturb the key list, which still holds k.
    void longValueIsCut() {
        const QByteArray value(3000, 'v');
        const QString path = write("[a]\r\nk=" + value + "\r\n");
        QCOMPARE(ReadIniValue(path, QStringLiteral("a"), QStringLiteral("k"), QString()),
                 QString::fromLatin1(value.left(2047)));
        QCOMPARE(ReadIniKeys(path, QStringLiteral("a")), QStringList{QStringLiteral("k")});
    }

    // Rows for ReadIniKeys, which follows its own rules: the header line must equal the bracketed
    // name exactly, and non-blank lines below it count as keys, comments and lines without "="
    // included.
    void readKeys_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QStringList>("expected");

        // Repeated keys are listed each time, in file order. The line of three spaces is dropped,
        // and "  plain line  " loses its outer spaces but counts as a key.
        QTest::newRow("every line a key")
            << QByteArray("[a]\r\nk=1\r\nk=2\r\n;note=x\r\n   \r\n  plain line  \r\n") << "a"
            << QStringList{"k", "k", ";note", "plain line"};
        QTest::newRow("comment without equals")
            << QByteArray("[a]\r\n; just a note\r\n") << "a" << QStringList{"; just a note"};
        QTest::newRow("exact case only")
            << QByteArray("[NPC]\r\nk=1\r\n") << "npc" << QStringList{};
        QTest::newRow("blank after bracket")
            << QByteArray("[NPC] \r\nk=1\r\n") << "NPC" << QStringList{};
        QTest::newRow("blank before bracket")
            << QByteArray(" [NPC]\r\nk=1\r\n") << "NPC" << QStringList{};
        // A section ends only at a bracket in the first column. " [b]" is therefore listed as a
        // key, and j below it still belongs to section a.
        QTest::newRow("indented bracket does not end")
            << QByteArray("[a]\r\nk=1\r\n [b]\r\nj=2\r\n") << "a" << QStringList{"k", "[b]", "j"};
        // The first character decides: "[b" ends the section although its bracket is never closed.
        QTest::newRow("open bracket ends")
            << QByteArray("[a]\r\nk=1\r\n[b\r\nj=2\r\n") << "a" << QStringList{"k"};
        // The empty name in front of "=" is listed as an empty string, unlike a blank line, which
        // is left out. Callers have to expect an empty key.
        QTest::newRow("empty key and trimmed key")
            << QByteArray("[a]\r\n=v\r\n  k  =v\r\n") << "a" << QStringList{"", "k"};
        // Only spaces are trimmed here, so a line of two tabs is a key and "\tk\t" keeps its tabs.
        // ReadIniValue drops tabs around a key, so the two functions see different names in such a
        // line.
        QTest::newRow("tabs are kept")
            << QByteArray("[a]\r\n\t\t\r\n\tk\t=v\r\n") << "a" << QStringList{"\t\t", "\tk\t"};
        QTest::newRow("last section runs to the end")
            << QByteArray("[a]\r\nk=1\r\n[b]\r\nj=2\r\nlast=3") << "b" << QStringList{"j", "last"};
        // Reading stops at the next header and does not resume at a second [a], so j is not
        // listed.
        QTest::newRow("first of two headers")
            << QByteArray("[a]\r\nk=1\r\n[b]\r\n[a]\r\nj=2\r\n") << "a" << QStringList{"k"};
        QTest::newRow("header on the last line")
            << QByteArray("[b]\r\nk=1\r\n[a]") << "a" << QStringList{};
        QTest::newRow("only blank lines")
            << QByteArray("[a]\r\n\r\n  \r\n[b]\r\n") << "a" << QStringList{};
        QTest::newRow("bare LF") << QByteArray("[a]\nk=1\nj=2\n") << "a" << QStringList{"k", "j"};
        QTest::newRow("umlauts") << cp("[Händler]\r\nÖlmühle=1,2\r\n")
                                 << QString::fromUtf8("Händler")
                                 << QStringList{QString::fromUtf8("Ölmühle")};
    }

    void readKeys() {
        QFETCH(QByteArray, content);
        QFETCH(QString, section);
        QFETCH(QStringList, expected);
        QCOMPARE(ReadIniKeys(write(content), section), expected);
    }

    // One file, two answers: the header with a blank behind it is found by ReadIniValue, even in
    // another case, but not by ReadIniKeys. An empty key list thus does not prove that a section
    // is missing.
    void profileAndKeyReadersDifferOnHeaders() {
        const QString path = write("[NPC] \r\nOlaf=1,2\r\n");
        QCOMPARE(ReadIniValue(path, QStringLiteral("npc"), QStringLiteral("Olaf"), QString()),
                 QStringLiteral("1,2"));
        QVERIFY(ReadIniKeys(path, QStringLiteral("NPC")).isEmpty());
    }

    void sectionNames_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("expected");
        // Names are trimmed inside and outside the brackets, "  [ c ]  " giving c, and a section
        // that occurs twice is listed twice. Indented headers count here, although they do not end
        // a section for ReadIniKeys.
        QTest::newRow("file order, duplicates")
            << QByteArray("[b]\r\n[a]\r\nk=1\r\n  [ c ]  \r\n[b]\r\n")
            << QStringList{"b", "a", "c", "b"};
        QTest::newRow("no sections") << QByteArray("k=1\r\n") << QStringList{};
        QTest::newRow("empty names left out")
            << QByteArray("[]\r\n[  ]\r\n[x]\r\n") << QStringList{"x"};
    }

    void sectionNames() {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, expected);
        QCOMPARE(ReadIniSectionNames(write(content)), expected);
    }

    // The reader column picks the function to call. The expected column is a list for all three,
    // with a single value wrapped as a list of one.
    void utf8FileWithMark_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("expected");

        const QByteArray pack = utf8WithMark("[general]\r\nlanguage=Français\r\n"
                                             "[entities]\r\nÖlmühle=Moulin à huile\r\n");
        QTest::newRow("value of the first section")
            << pack << "value"
            << "general"
            << "language" << QStringList{QString::fromUtf8("Français")};
        QTest::newRow("value under an umlaut key")
            << pack << "value"
            << "entities" << QString::fromUtf8("ölmühle")
            << QStringList{QString::fromUtf8("Moulin à huile")};
        QTest::newRow("section names") << pack << "sections"
                                       << ""
                                       << "" << QStringList{"general", "entities"};
        // ReadIniKeys compares the whole header line, so this works only if the mark is not
        // counted as part of the first line.
        QTest::newRow("keys under the exact first header") << pack << "keys"
                                                           << "general"
                                                           << "" << QStringList{"language"};
        QTest::newRow("umlaut keys") << pack << "keys"
                                     << "entities"
                                     << "" << QStringList{QString::fromUtf8("Ölmühle")};
        // An "ä" saved as Windows-1252 into a UTF-8 file: broken at the end
        // of the file as in mid-file.
        QTest::newRow("broken character in mid-file")
            << utf8WithMark("[general]\r\nname=B\xE4r\r\n") << "value"
            << "general"
            << "name" << QStringList{QString::fromUtf8("B\uFFFDr")};
        QTest::newRow("character cut off by the end of the file")
            << utf8WithMark("[general]\r\nname=Ba\xE4") << "value"
            << "general"
            << "name" << QStringList{QString::fromUtf8("Ba\uFFFD")};
        // In UTF-8 the letter ç is the two bytes C3 A7. Without the mark each byte is decoded on
        // its own, giving Ã and §; the content is not examined to guess the encoding.
        QTest::newRow("without the mark the bytes are Windows-1252")
            << QByteArray("[general]\r\nlanguage=Français\r\n") << "value"
            << "general"
            << "language" << QStringList{QString::fromUtf8("FranÃ§ais")};
    }

    void utf8FileWithMark() {
        QFETCH(QByteArray, content);
        QFETCH(QString, reader);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QStringList, expected);
        const QString path = write(content);
        // The default is a word that no row expects, so a lookup that fails cannot pass for a
        // found value.
        if (reader == "value")
            QCOMPARE(QStringList{ReadIniValue(path, section, key, QStringLiteral("missing"))},
                     expected);
        else if (reader == "sections")
            QCOMPARE(ReadIniSectionNames(path), expected);
        else
            QCOMPARE(ReadIniKeys(path, section), expected);
    }

    // Rows for WriteIniValue with the full file before and after. Equal bytes mean either that the
    // value was already there or that the write was refused; the test tells these apart by the
    // returned flag.
    void writeChangesOnlyTheValue_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");

        // Blanks behind the header, around the key and behind the value, and an empty line between
        // the sections: a writer that rebuilt the file from parsed data would lose them.
        const QByteArray config = cp("; Einstellungen für Zorvat\r\n"
                                     "[general]  \r\n"
                                     "  Language   =   Deutsch   \r\n"
                                     "Grüße=Größe\r\n"
                                     "\r\n"
                                     "[special]\r\n"
                                     "NoExtras = no\r\n");
        // The request matches regardless of case and outer blanks, but the file keeps its own
        // spelling: only the seven bytes of Deutsch give way to en.
        QTest::newRow("existing value") << config << "GENERAL"
                                        << " language "
                                        << "en"
                                        << cp("; Einstellungen für Zorvat\r\n"
                                              "[general]  \r\n"
                                              "  Language   =   en   \r\n"
                                              "Grüße=Größe\r\n"
                                              "\r\n"
                                              "[special]\r\n"
                                              "NoExtras = no\r\n");
        QTest::newRow("same value gives the same bytes") << config << "general"
                                                         << "language"
                                                         << "Deutsch" << config;
        QTest::newRow("umlaut value")
            << config << "general" << QString::fromUtf8("grüße") << QString::fromUtf8("Maß")
            << cp("; Einstellungen für Zorvat\r\n"
                  "[general]  \r\n"
                  "  Language   =   Deutsch   \r\n"
                  "Grüße=Maß\r\n"
                  "\r\n"
                  "[special]\r\n"
                  "NoExtras = no\r\n");
        // The new line goes directly below the last key, Grüße, and not below the empty line,
        // which keeps separating the two sections.
        QTest::newRow("new key below the section's last key")
            << config << "general"
            << "Theme"
            << "dark"
            << cp("; Einstellungen für Zorvat\r\n"
                  "[general]  \r\n"
                  "  Language   =   Deutsch   \r\n"
                  "Grüße=Größe\r\n"
                  "Theme=dark\r\n"
                  "\r\n"
                  "[special]\r\n"
                  "NoExtras = no\r\n");
        QTest::newRow("new section at the end")
            << config << "urls"
            << "Download"
            << "https://a.example/z.rar"
            << config + "[urls]\r\nDownload=https://a.example/z.rar\r\n";
        QTest::newRow("empty value filled") << QByteArray("[a]\r\nk=\r\nj=1\r\n") << "a"
                                            << "k"
                                            << "v" << QByteArray("[a]\r\nk=v\r\nj=1\r\n");
        // The quotes belong to the old value: a write replaces them too.
        QTest::newRow("quoted value replaced whole") << QByteArray("[a]\r\nk=\"old\"\r\n") << "a"
                                                     << "k"
                                                     << "new" << QByteArray("[a]\r\nk=new\r\n");
        QTest::newRow("empty double quotes")
            << QByteArray("[general]\r\nlanguage=\"\"\r\n") << "general"
            << "language"
            << "en" << QByteArray("[general]\r\nlanguage=en\r\n");
        QTest::newRow("empty single quotes")
            << QByteArray("[general]\r\nlanguage=''\r\n") << "general"
            << "language"
            << "en" << QByteArray("[general]\r\nlanguage=en\r\n");
        // Blanks outside the quotes belong to the layout and stay, while the quotes go: the two
        // quotes between blanks become en between the same blanks.
        QTest::newRow("empty quotes between blanks")
            << QByteArray("[general]\r\nlanguage= \"\" \r\nx=1\r\n") << "general"
            << "language"
            << "en" << QByteArray("[general]\r\nlanguage= en \r\nx=1\r\n");
        QTest::newRow("quoted value with blanks inside")
            << QByteArray("[a]\r\nk = 'a b ' \r\n") << "a"
            << "k"
            << "abc" << QByteArray("[a]\r\nk = abc \r\n");
        // The existing line is completed to k=v; a second line for the same key is not added.
        QTest::newRow("key without equals") << QByteArray("[a]\r\nk\r\n") << "a"
                                            << "k"
                                            << "v" << QByteArray("[a]\r\nk=v\r\n");
        // A line break is put in before the new key, as the old last line had none, and the file
        // again ends without one. In the next row a new section does end with a line break.
        QTest::newRow("no line end at the end, new key") << QByteArray("[a]\r\nk=1") << "a"
                                                         << "j"
                                                         << "2" << QByteArray("[a]\r\nk=1\r\nj=2");
        QTest::newRow("no line end at the end, new section")
            << QByteArray("[a]\r\nk=1") << "b"
            << "j"
            << "2" << QByteArray("[a]\r\nk=1\r\n[b]\r\nj=2\r\n");
        QTest::newRow("bare LF file keeps LF") << QByteArray("[a]\nk=1\n") << "a"
                                               << "j"
                                               << "2" << QByteArray("[a]\nk=1\nj=2\n");
        // A lone CR, a lone LF and CR LF can all end a line. The new key copies the LF of the line
        // it follows and goes above the empty line.
        QTest::newRow("mixed line ends: the blank line below stays")
            << QByteArray("[a]\rk=1\n\n[b]\r") << "a"
            << "j"
            << "2" << QByteArray("[a]\rk=1\nj=2\n\n[b]\r");
        QTest::newRow("empty section gets its first key")
            << QByteArray("[a]\r\n[b]\r\n") << "a"
            << "k"
            << "1" << QByteArray("[a]\r\nk=1\r\n[b]\r\n");
        // Written as given, this value would put a header of its own into the file. The write is
        // refused whole instead of storing the part before the break.
        QTest::newRow("line break refused") << config << "general"
                                            << "language"
                                            << "en\r\n[special]" << config;

        // Saved by an editor as UTF-8: it stays so, mark included.
        const QByteArray utf8Config = utf8WithMark("; Einstellungen für Zorvat\r\n"
                                                   "[general]\r\n"
                                                   "language=Deutsch\r\n"
                                                   "Grüße=Größe\r\n"
                                                   "[special]\r\n"
                                                   "NoExtras=no\r\n");
        QTest::newRow("UTF-8: existing value") << utf8Config << "general"
                                               << "language" << QString::fromUtf8("Français")
                                               << utf8WithMark("; Einstellungen für Zorvat\r\n"
                                                               "[general]\r\n"
                                                               "language=Français\r\n"
                                                               "Grüße=Größe\r\n"
                                                               "[special]\r\n"
                                                               "NoExtras=no\r\n");
        // Three two-byte characters stand before the value: the ü of für, and ü and ß in the key.
        // Mark aside, its byte offset is three more than its character offset, so a writer mixing
        // up the two would cut in the wrong place.
        QTest::newRow("UTF-8: umlaut key's value")
            << utf8Config << "general" << QString::fromUtf8("grüße") << QString::fromUtf8("Maß")
            << utf8WithMark("; Einstellungen für Zorvat\r\n"
                            "[general]\r\n"
                            "language=Deutsch\r\n"
                            "Grüße=Maß\r\n"
                            "[special]\r\n"
                            "NoExtras=no\r\n");
        QTest::newRow("UTF-8: new key")
            << utf8Config << "special" << QString::fromUtf8("Schrift")
            << QString::fromUtf8("Größer")
            << utf8Config + QString::fromUtf8("Schrift=Größer\r\n").toUtf8();
        QTest::newRow("UTF-8: new section")
            << utf8Config << QString::fromUtf8("Übersicht") << "an"
            << "ja" << utf8Config + QString::fromUtf8("[Übersicht]\r\nan=ja\r\n").toUtf8();
        // A file with nothing but the mark counts as empty: the section starts right behind the
        // mark, with no line break between.
        QTest::newRow("UTF-8: mark alone") << utf8WithMark("") << "general"
                                           << "language"
                                           << "en" << utf8WithMark("[general]\r\nlanguage=en\r\n");
        // Not UTF-8 after all: where the value lies is not known, so nothing
        // is written.
        QTest::newRow("UTF-8: broken sequence left alone")
            << utf8WithMark("[general]\r\nname=\xC3\r\nlanguage=Deutsch\r\n") << "general"
            << "language"
            << "en" << utf8WithMark("[general]\r\nname=\xC3\r\nlanguage=Deutsch\r\n");
        // Such a file can still be read, with U+FFFD in place of the broken character, as
        // utf8FileWithMark_data() shows. Writing is refused even for a new key, which would
        // replace no existing value.
        QTest::newRow("UTF-8: character cut off at the end, new key left alone")
            << utf8WithMark("[general]\r\nname=Ba\xE4") << "general"
            << "language"
            << "fr" << utf8WithMark("[general]\r\nname=Ba\xE4");
        QTest::newRow("UTF-8: character cut off at the end, its value left alone")
            << utf8WithMark("[general]\r\nname=Ba\xE4") << "general"
            << "name"
            << "Bar" << utf8WithMark("[general]\r\nname=Ba\xE4");
        QTest::newRow("UTF-8: mark and a cut-off character left alone")
            << utf8WithMark("\xE4") << "general"
            << "language"
            << "en" << utf8WithMark("\xE4");
    }

    void writeChangesOnlyTheValue() {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        const QString path = write(before);
        // Brings the file into the cache before the write. No row has a section of this name, so
        // the list is empty, but the write and the read after it now start from cached content.
        QCOMPARE(ReadIniKeys(path, QStringLiteral("[warm the cache]")), QStringList{});
        const bool reported = WriteIniValue(path, section, key, value);
        QCOMPARE(read(path), after);
        // The cache shows what was written; the result says whether the file
        // holds the value now.
        const QString stored = ReadIniValue(path, section, key, QString());
        // Values are stored without outer blanks, hence the trimmed comparison. Rows with
        // unchanged bytes are left out, since a refused write leaves the old value in place.
        if (after != before)
            QCOMPARE(stored, value.trimmed());
        // Covers both kinds of unchanged file: writing Deutsch over Deutsch must report true, the
        // refused line break must report false because Deutsch is still stored.
        QCOMPARE(reported, stored == value.trimmed());
    }

    // A new file is Windows-1252 without a mark, uses CR LF and begins with the section header.
    void writeCreatesAMissingFile() {
        const QString path = dir_.filePath(QStringLiteral("new.ini"));
        QVERIFY(WriteIniValue(path, QStringLiteral("general"), QStringLiteral("language"),
                              QStringLiteral("en")));
        QCOMPARE(read(path), QByteArray("[general]\r\nlanguage=en\r\n"));
    }

    void writeIntoAMissingFolderDoesNothing() {
        const QString path = dir_.filePath(QStringLiteral("no/such/folder/x.ini"));
        // The writer creates a file but no folders. It must report the failure, and the read at
        // the end checks that the value did not stay behind in the cache as if it had been stored.
        QVERIFY(
            !WriteIniValue(path, QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("v")));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(ReadIniValue(path, QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("d")),
                 QStringLiteral("d"));
    }

    // A shared or packaged install: the configuration may be writable while
    // its folder is not, so no temporary file can be made beside it.
    void writeWhereFolderOrFileIsProtected_data() {
        // Modes are octal permission bits: 0555 forbids making or removing names in the folder,
        // 0444 forbids writing the file.
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<int>("fileMode"); // -1: no file
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("written");
        QTest::newRow("both writable") << 0777 << 0666 << "en" << true;
        // The file can only be overwritten in place here. As en is shorter than Deutsch, the file
        // also has to be cut, or the tail of the old content would remain at its end.
        QTest::newRow("only the file writable, shorter value") << 0555 << 0666 << "en" << true;
        QTest::newRow("only the file writable, longer value")
            << 0555 << 0666 << QString::fromUtf8("Nederlands (België)") << true;
        // The folder would allow a new file to be renamed over this one, since that needs no write
        // permission on the file itself. The write must fail all the same, so a read-only file
        // stays protected.
        QTest::newRow("file read-only") << 0777 << 0444 << "en" << false;
        QTest::newRow("both read-only") << 0555 << 0444 << "en" << false;
        // Nothing needs to be written, so the missing permission does not matter and the result is
        // true: it says that the file holds the value.
        QTest::newRow("file read-only, holding the value already")
            << 0777 << 0444 << "Deutsch" << true;
        QTest::newRow("no file in a read-only folder") << 0555 << -1 << "en" << false;
    }

    void writeWhereFolderOrFileIsProtected() {
        QFETCH(int, folderMode);
        QFETCH(int, fileMode);
        QFETCH(QString, value);
        QFETCH(bool, written);
        // A folder of its own instead of dir_, because its permissions are changed and the test
        // lists everything in it.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("zorvat.ini"));
        const QByteArray before = cp("; Einstellungen für Zorvat\r\n[general]\r\n"
                                     "language=Deutsch\r\n[special]\r\nNoExtras=no\r\n");
        if (fileMode >= 0) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(before);
            file.close();
            // Set after writing and closing, since a file of mode 0444 could not be opened for
            // writing by an ordinary user.
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(fileMode)), 0);
        }
        const QByteArray folderName = QFile::encodeName(folder.path());
        // The folder comes last for the same reason: with 0555 in place the fixture could not be
        // created in it.
        QCOMPARE(::chmod(folderName.constData(), mode_t(folderMode)), 0);
        // Runs on every way out, including a failed check or a skip. It is declared after folder
        // and so is destroyed before it, which gives the temporary folder its write permission
        // back in time for its removal.
        const auto restore = qScopeGuard([&] { ::chmod(folderName.constData(), 0700); });

        {
            // The block limits this object to the write, so the checks below run after it is gone.
            // Permission bits do not hold back a privileged account, so without an active ordinary
            // user the rows would prove nothing.
            OrdinaryUser user;
            if (!user.active())
                QSKIP("file permissions cannot be made to count here");
            QCOMPARE(
                WriteIniValue(path, QStringLiteral("general"), QStringLiteral("language"), value),
                written);
        }

        // The expected bytes are the old ones with a single replacement, the value encoded as
        // Windows-1252. A failed write must leave the old bytes complete, not a shortened file.
        QByteArray after = before;
        if (written)
            after.replace("=Deutsch", "=" + Cp1252::encode(value));
        QCOMPARE(read(path), fileMode < 0 ? QByteArray("<missing>") : after);
        // Nothing left beside it, whichever way the write went.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 fileMode < 0 ? QStringList() : QStringList{QStringLiteral("zorvat.ini")});
    }

    void cacheFollowsTheFile() {
        const QString path = write("[a]\r\nk=one\r\n");
        const QString a = QStringLiteral("a");
        const QString k = QStringLiteral("k");
        QCOMPARE(ReadIniValue(path, a, k, QString()), QStringLiteral("one"));

        // In place, same size, within the same time stamp tick.
        write("[a]\r\nk=two\r\n", QFileInfo(path).fileName());
        // Size and time stamp may both equal those of the cached state, so for a file changed so
        // recently they are not enough to prove it unchanged.
        QCOMPARE(ReadIniValue(path, a, k, QString()), QStringLiteral("two"));

        // Now the size differs and a section is added; the section names must come from the new
        // content as well as the value.
        write("[a]\r\nk=three\r\n[b]\r\n", QFileInfo(path).fileName());
        QCOMPARE(ReadIniValue(path, a, k, QString()), QStringLiteral("three"));
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(ReadIniSectionNames(path), (QStringList{a, QStringLiteral("b")}));

        // Replaced by another file (new inode).
        const QString other = write("[a]\r\nk=four\r\n");
        // QFile::rename() does not overwrite an existing file, so the old one has to be removed
        // first.
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(other, path));
        // The key list is asked for first this time, so ReadIniKeys has to notice the replacement
        // by itself and cannot profit from an earlier value lookup.
        QCOMPARE(ReadIniKeys(path, a), QStringList{k});
        QCOMPARE(ReadIniValue(path, a, k, QString()), QStringLiteral("four"));

        // With the file gone the cached content must not be served any longer; the default comes
        // back.
        QVERIFY(QFile::remove(path));
        QCOMPARE(ReadIniValue(path, a, k, QStringLiteral("gone")), QStringLiteral("gone"));
    }

    // One operation, one look at each file; the next operation sees it anew.
    void readScopeChecksEachFileOnce() {
        const QString data = write(cp("[NPC]\r\nWolf=1,2\r\nBär=3,4\r\n"));
        const QString info = write("[info]\r\nWolf=Grau\r\n");
        const IniFileCache& cache = IniFileCache::instance();
        const QString npc = QStringLiteral("npc");

        // The counter is only compared with its own earlier reading, so its absolute value does
        // not matter.
        quint64 before = cache.diskChecks();
        for (int i = 0; i < 3; ++i)
            ReadIniValue(data, npc, QStringLiteral("Wolf"), QString());
        QCOMPARE(cache.diskChecks() - before, 3u); // outside a scope: every call

        before = cache.diskChecks();
        {
            // From here on the first access to a file costs one check, and key list, section names
            // and values all share that one state of it.
            const ReadScope outer;
            QCOMPARE(ReadIniKeys(data, QStringLiteral("NPC")),
                     QStringList({"Wolf", QString::fromUtf8("Bär")}));
            QCOMPARE(ReadIniSectionNames(data), QStringList{"NPC"});
            {
                // Scopes nest. The second file is first read inside the inner one, and the same
                // file is read again after it has ended; that read must not cost another check.
                const ReadScope inner;
                QCOMPARE(ReadIniValue(data, npc, QString::fromUtf8(" bär "), QString()),
                         QStringLiteral("3,4"));
                QCOMPARE(ReadIniValue(info, QStringLiteral("Info"), QStringLiteral("wolf"), {}),
                         QStringLiteral("Grau"));
            }
            // The inner end does not end the operation.
            QCOMPARE(ReadIniValue(data, npc, QStringLiteral("Wolf"), QString()),
                     QStringLiteral("1,2"));
            QCOMPARE(ReadIniValue(info, QStringLiteral("info"), QStringLiteral("Wolf"), {}),
                     QStringLiteral("Grau"));
            // The path "*" gives the default and adds nothing to the count.
            QCOMPARE(ReadIniValue(QStringLiteral("*"), npc, QStringLiteral("Wolf"), "x"), "x");
        }
        // Seven reads in the two scopes, yet two checks: one for each of the two real files.
        QCOMPARE(cache.diskChecks() - before, 2u);

        before = cache.diskChecks();
        ReadIniValue(data, npc, QStringLiteral("Wolf"), QString());
        QCOMPARE(cache.diskChecks() - before, 1u);
    }

    void readScopeSeesOneStateOfTheFile() {
        const QString path = write("[a]\r\nk=one\r\n");
        const QString name = QFileInfo(path).fileName();
        const QString a = QStringLiteral("a");
        const QString k = QStringLiteral("k");
        {
            const ReadScope scope;
            QCOMPARE(ReadIniValue(path, a, k, QString()), QStringLiteral("one"));
            // Changes the file on disk without the knowledge of IniOps, as another program would.
            // Both the value and the added key k2 must stay unseen until the scope ends.
            write("[a]\r\nk=two\r\nk2=x\r\n", name);
            // Within the operation the file keeps the state it was read in.
            QCOMPARE(ReadIniValue(path, a, k, QString()), QStringLiteral("one"));
            QCOMPARE(ReadIniKeys(path, a), QStringList{k});
        }
        // The next operation sees the change.
        QCOMPARE(ReadIniValue(path, a, k, QString()), QStringLiteral("two"));
        {
            const ReadScope scope;
            QCOMPARE(ReadIniKeys(path, a), (QStringList{k, QStringLiteral("k2")}));
            // A write of the program itself is seen at once, also within one.
            QVERIFY(WriteIniValue(path, a, k, QStringLiteral("three")));
            // The written value takes the place of the state held by the scope, so reads that
            // follow a write in one operation agree with it.
            QCOMPARE(ReadIniValue(path, a, k, QString()), QStringLiteral("three"));
            // Removal by other means is treated like any outside change: within the scope the held
            // content still answers, and the default "kept" is not used. After the scope the file
            // counts as missing.
            QVERIFY(QFile::remove(path));
            QCOMPARE(ReadIniValue(path, a, k, QStringLiteral("kept")), QStringLiteral("three"));
        }
        QCOMPARE(ReadIniValue(path, a, k, QStringLiteral("gone")), QStringLiteral("gone"));
    }

    void agedFileChangedWithTheSameStamps() {
        // A file old enough to be trusted by its stamps, then rewritten: the
        // change time moves even when size and modification time are put back.
        const QString path = write("[a]\r\nk=one\r\n");
        QFile file(path);
        // An hour lies far outside any time stamp tick. This makes it the counterpart to
        // cacheFollowsTheFile(), whose files are always freshly written.
        const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
        // setFileTime() works only on an open file.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
        file.close();
        // Puts the old content into the cache along with the old stamps, so the second read has
        // something stale to fall for.
        QCOMPARE(ReadIniValue(path, QStringLiteral("a"), QStringLiteral("k"), QString()),
                 QStringLiteral("one"));
        write("[a]\r\nk=two\r\n", QFileInfo(path).fileName());
        // The same variable is set again, so the modification time is exactly the one already
        // seen, and one and two have the same length. Setting it moves the change time, which is
        // the difference left to notice.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
        file.close();
        QCOMPARE(ReadIniValue(path, QStringLiteral("a"), QStringLiteral("k"), QString()),
                 QStringLiteral("two"));
    }
};

// Supplies main() with a QCoreApplication, so no display is needed. The moc include below it is
// required because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_IniOps)
#include "tst_IniOps.moc"
