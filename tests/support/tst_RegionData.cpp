/*
 * Runs RegionData over small sectioned files that the slots write into a temporary directory.
 * QTest calls a slot once for each row of the _data slot of the same name, and QFETCH takes the
 * columns by name. Two helpers carry the fixtures: one lays out the sections around a pair of
 * values, the other encodes the lines and returns the path that RegionData is given. The directory
 * and the file counter live as long as the test object, while the language globals are handed to
 * resetLanguageForTests after each row.
 */
#include "support/Cp1252.h"
#include "support/Language.h"
#include "support/RegionData.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

class tst_RegionData : public QObject {
    Q_OBJECT

private:
    // Removed with its contents when the test object goes, so each fixture stays readable for the
    // whole run.
    QTemporaryDir dir_;
    // Counts on across rows and slots and is never set back, so no two fixtures share a path and
    // nothing remembered for an earlier path can answer for a later one.
    int counter_ = 0;

    // A file as the program meets it: Windows-1252, CR LF.
    QString write(const QStringList& lines, const QString& suffix) {
        // The counter goes up first: a first call with "data" gives f1.data, a third with "lng"
        // f3.lng.
        const QString path = dir_.filePath(QStringLiteral("f%1.%2").arg(++counter_).arg(suffix));
        QFile file(path);
        // Ends the program instead of returning a path to nothing, because several rows expect an
        // empty answer and would pass without a file.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write fixture");
        // join puts CR LF only between lines, so the last line gets its own. The file is opened
        // without QIODevice::Text, which on Windows would turn each LF into CR LF once more.
        file.write(Cp1252::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        // The QFile closes on return and so flushes its bytes before the caller opens the path.
        return path;
    }

    // The entity "Ort" of kind "Kind" with this value; "Towns" holds the
    // same key with linked (when given), and a section "#" holds it at 7, 8.
    QString dataFile(const QString& value, const QString& linked) {
        QStringList lines{QStringLiteral("[Kind]"), QStringLiteral("Ort=") + value,
                          QStringLiteral("[Towns]")};
        // Null and empty differ here: null leaves "Ort" out of Towns, while "" still writes the
        // line "Ort=". The rows for a missing key and for an empty value depend on it.
        if (!linked.isNull())
            lines << QStringLiteral("Ort=") + linked;
        lines << QStringLiteral("Other=1,1") << QStringLiteral("[#]") << QStringLiteral("Ort=7,8");
        return write(lines, QStringLiteral("data"));
    }

private Q_SLOTS:
    // QTest calls this after each row, also when a failed QCOMPARE has left the slot early, so a
    // language set by one slot doesn't reach the next.
    void cleanup() { resetLanguageForTests(); }

    // The views and the search cache read a coordinate link each their own
    // way; one row, both readings.
    void positionReadings_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("linked"); // null: Towns has no "Ort"
        QTest::addColumn<QPoint>("view");
        QTest::addColumn<bool>("searchFinds"); // false: a broken link, an error
        QTest::addColumn<QPoint>("search");

        const QString none;
        QTest::newRow("own position")
            << "12,34" << none << QPoint(12, 34) << true << QPoint(12, 34);
        QTest::newRow("marked") << "12,34,*" << none << QPoint(12, 34) << true << QPoint(12, 34);
        // With no second field y falls back to the last one there is, so "12" reads as 12, 12 and
        // not as 12, 0.
        QTest::newRow("one field: the last for both")
            << "12" << none << QPoint(12, 12) << true << QPoint(12, 12);
        // A position of its own counts as found even without numbers; only a link can fail the
        // search.
        QTest::newRow("empty") << "" << none << QPoint(0, 0) << true << QPoint(0, 0);
        QTest::newRow("no numbers") << "abc,def" << none << QPoint(0, 0) << true << QPoint(0, 0);
        QTest::newRow("link") << "#,Towns"
                              << "5,6" << QPoint(5, 6) << true << QPoint(5, 6);
        QTest::newRow("link with blanks") << " # , Towns "
                                          << "5,6" << QPoint(5, 6) << true << QPoint(5, 6);
        QTest::newRow("link, other case") << "#,towns"
                                          << "5,6" << QPoint(5, 6) << true << QPoint(5, 6);
        QTest::newRow("link to x only") << "#,Towns"
                                        << "5" << QPoint(5, 5) << true << QPoint(5, 5);
        // A link is followed once. The value found, "#,Kind", is then read as a position, and
        // neither field is a number. Following it further would lead back to Kind and go round for
        // ever.
        QTest::newRow("link to a link: 0, 0") << "#,Towns"
                                              << "#,Kind" << QPoint(0, 0) << true << QPoint(0, 0);
        QTest::newRow("link to a missing key")
            << "#,Towns" << none << QPoint(0, 0) << false << QPoint();
        QTest::newRow("link to a missing section")
            << "#,Nowhere" << none << QPoint(0, 0) << false << QPoint();
        // The blank x alone makes the search fail, where the view takes 0 for it and keeps the 6.
        // In the row before, x was "#", which is no number either but not blank, and the search
        // accepted it.
        QTest::newRow("link to a value without x") << "#,Towns"
                                                   << " ,6" << QPoint(0, 6) << false << QPoint();
        QTest::newRow("link to an empty value") << "#,Towns"
                                                << "" << QPoint(0, 0) << false << QPoint();
        // Searching, "#" alone names the section "#"; splitting, no section.
        QTest::newRow("link without a target") << "#" << none << QPoint(7, 8) << false << QPoint();
    }
    void positionReadings() {
        QFETCH(QString, value);
        QFETCH(QString, linked);
        QFETCH(QPoint, view);
        QFETCH(bool, searchFinds);
        QFETCH(QPoint, search);
        // Declared before data, so it is still there when data is destroyed.
        const RegionData::ReadScope scope;
        const RegionData data(dataFile(value, linked));
        const QString kind = QStringLiteral("Kind");
        const QString key = QStringLiteral("Ort");

        QCOMPARE(data.viewPosition(kind, key), view);
        // The same answer from a value already in hand. The key goes along because a link names
        // only a section: "#,Towns" for "Ort" means the "Ort" in Towns.
        QCOMPARE(data.viewPosition(key, data.value(kind, key)), view);
        const std::optional<QPoint> found = data.searchPosition(key, data.value(kind, key));
        QCOMPARE(found.has_value(), searchFinds);
        // Reading an empty optional is undefined. The check above has already settled that empty
        // was expected, so the search column of those rows is never compared.
        if (found)
            QCOMPARE(*found, search);
    }

    void searchLinkTarget_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("target");
        QTest::newRow("link") << "#,Towns"
                              << "Towns";
        // The target is the second field with its blanks cut off; a third field changes nothing.
        QTest::newRow("blanks") << " # , Towns ,3"
                                << "Towns";
        QTest::newRow("none") << "#"
                              << "";
    }
    void searchLinkTarget() {
        QFETCH(QString, value);
        QFETCH(QString, target);
        QCOMPARE(RegionData::searchLinkTarget(value).toString(), target);
    }

    void kindsAndEntities() {
        const RegionData data(dataFile(QStringLiteral("1,2"), QStringLiteral("3,4")));
        // The order is that of the file; sorted, "#" would come first.
        QCOMPARE(data.kinds(), QStringList({"Kind", "Towns", "#"}));
        QCOMPARE(data.entities(QStringLiteral("Towns")), QStringList({"Ort", "Other"}));
        // "Ort" stands in three sections, and the section decides: 3,4 here, 1,2 in Kind.
        QCOMPARE(data.value(QStringLiteral("Towns"), QStringLiteral("Ort")).toString(),
                 QStringLiteral("3,4"));
    }

    void keyAndValueMarks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("comment");
        QTest::addColumn<bool>("leftOut");
        QTest::addColumn<bool>("marked");
        QTest::newRow("plain") << "1,2" << false << false << false;
        QTest::newRow("comment") << ";1,2" << true << false << false;
        QTest::newRow("left out of search") << "*1,2" << false << true << false;
        QTest::newRow("mark") << "1,2,*" << false << false << true;
        QTest::newRow("mark with blanks") << "1,2, * " << false << false << true;
        // Asking for the third of two fields gives the last, "*", so this counts as marked.
        QTest::newRow("two fields: the last is read") << "1,*" << false << false << true;
        // The third field is 3; the star in fourth place isn't looked at.
        QTest::newRow("mark not third") << "1,2,3,*" << false << false << false;
    }
    void keyAndValueMarks() {
        QFETCH(QString, text);
        QFETCH(bool, comment);
        QFETCH(bool, leftOut);
        QFETCH(bool, marked);
        QCOMPARE(RegionData::isComment(text), comment);
        QCOMPARE(RegionData::isLeftOutOfSearch(text), leftOut);
        QCOMPARE(RegionData::isMarked(text), marked);
    }

    void description_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("prefixTargets"); // link targets through a key function
        QTest::addColumn<QString>("expected");
        QTest::newRow("own") << "Burg" << false << "Eine Burg.";
        QTest::newRow("other case") << "burg" << false << "Eine Burg.";
        QTest::newRow("link") << "Turm" << false << "Eine Burg.";
        QTest::newRow("link with blanks") << "Mauer" << false << "Eine Burg.";
        // Tor leads to Turm, and Turm's text "#Burg" comes back as it stands, since only one link
        // is followed.
        QTest::newRow("link to a link: the second link") << "Tor" << false << "#Burg";
        QTest::newRow("link to nothing") << "Loch" << false << "";
        QTest::newRow("missing") << "Wald" << false << "";
        // Only the target goes through the function: "Turm" is looked up unchanged, its target
        // "Burg" becomes "x-Burg". Were the first key changed too, "x-Turm" would find nothing.
        QTest::newRow("target through the key function") << "Turm" << true << "Versteckt.";
    }
    void description() {
        QFETCH(QString, key);
        QFETCH(bool, prefixTargets);
        QFETCH(QString, expected);
        const QString file = write({QStringLiteral("[info]"), QStringLiteral("Burg=Eine Burg."),
                                    QStringLiteral("Turm=#Burg"), QStringLiteral("Mauer=#  Burg "),
                                    QStringLiteral("Tor=#Turm"), QStringLiteral("Loch=#Nichts"),
                                    QStringLiteral("x-Burg=Versteckt.")},
                                   QStringLiteral("data"));
        const RegionData::KeyOf prefixed = [](const QString& t) {
            return QStringLiteral("x-") + t;
        };
        // Null means that targets are used as written.
        const RegionData::KeyOf keyOf = prefixTargets ? prefixed : nullptr;
        QCOMPARE(RegionData::description(file, key, keyOf), expected);
        const RegionData::ReadScope scope;
        const auto taken = RegionData::takeDescriptions(file);
        // The second way to the same text, from descriptions taken out of the file beforehand.
        // get() only lends the pointer, so taken has to live until the comparison is done.
        QCOMPARE(RegionData::description(taken.get(), key, keyOf).toString(), expected);
    }

    void displayedNames() {
        // In this language names pass through unchanged both ways, with no language file set.
        gLanguage = QStringLiteral("Deutsch");
        QCOMPARE(RegionData::displayedName(QStringLiteral("Burg")), QStringLiteral("Burg"));
        QCOMPARE(RegionData::keyOfDisplayed(QStringLiteral("Burg")), QStringLiteral("Burg"));

        gLanguage = QStringLiteral("English");
        gLangFile = write({QStringLiteral("[general]"), QStringLiteral("language=English"),
                           QStringLiteral("[entities]"), QStringLiteral("Burg=Castle")},
                          QStringLiteral("lng"));
        // Takes no arguments, so gLanguage and gLangFile must be set before the call.
        BuildTranslationTable();
        QCOMPARE(RegionData::displayedName(QStringLiteral("Burg")), QStringLiteral("Castle"));
        // The way back: Burg is shown as Castle, and Castle leads to Burg again.
        QCOMPARE(RegionData::keyOfDisplayed(QStringLiteral("Castle")), QStringLiteral("Burg"));
    }
};

QTEST_GUILESS_MAIN(tst_RegionData)
#include "tst_RegionData.moc"
