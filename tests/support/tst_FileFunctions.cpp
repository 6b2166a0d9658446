#include "platform/fakes/FakeRegistry.h"
#include "platform/fakes/FakeScreenMetrics.h"
#include "support/FileSystem.h"
#include "support/Registry_Module.h"
#include "support/Rounding.h"
#include "support/Twips2Pixel_Module.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// File tests, base names, pixels to twips and the Windows language.
class tst_FileFunctions : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    // QVERIFY returns from this helper only, so a failed open marks the test as failed while the
    // caller goes on to its next line. The bytes are flushed when the QFile goes out of scope.
    void make(const QString& name, const QByteArray& bytes) {
        QFile file(dir_.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private Q_SLOTS:
    void initTestCase() {
        // mkpath creates Maps on the way to Sub. It has to come first, because opening a QFile for
        // writing does not create folders.
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("Maps/Sub")));
        make(QStringLiteral("Maps/halvenor.data"), "[NPC]\r\n");
        make(QStringLiteral("Maps/empty.data"), QByteArray());
        make(QStringLiteral("Maps/odd\\name.data"), "[NPC]\r\n");
    }

    void fileExists_data() {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("expected");
        QTest::newRow("a file") << "Maps/halvenor.data" << true;
        QTest::newRow("empty file counts as missing") << "Maps/empty.data" << false;
        QTest::newRow("missing") << "Maps/kelstrand.data" << false;
        QTest::newRow("a folder") << "Maps/Sub" << false;
        QTest::newRow("other letter case") << "MAPS/Halvenor.DATA" << true;
        // The backslash is not turned into a slash: Maps\halvenor.data is looked for as one name
        // in the top folder, where no such file lies.
        QTest::newRow("backslash is part of a name") << "Maps\\halvenor.data" << false;
        QTest::newRow("a name with a backslash") << "Maps/odd\\name.data" << true;
    }

    void fileExists() {
        QFETCH(QString, relative);
        QFETCH(bool, expected);
        QCOMPARE(FileSystem::FileExists(dir_.path() + QLatin1Char('/') + relative), expected);
    }

    void fileExistsOddPaths() {
        QVERIFY(!FileSystem::FileExists(QString()));
        QVERIFY(!FileSystem::FileExists(QStringLiteral("*")));
    }

    void baseName_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("language file") << "C:\\Zorvat\\LANG\\en\\en.lng"
                                       << "en";
        QTest::newRow("slashes") << "/opt/zorvat/LANG/fr/fr.lng"
                                 << "fr";
        // Just the last dot starts the extension, so pt.br.lng loses .lng and keeps the dot before
        // it.
        QTest::newRow("several dots") << "LANG\\pt.br\\pt.br.lng"
                                      << "pt.br";
        QTest::newRow("no folder") << "en.lng"
                                   << "en";
        QTest::newRow("no dot") << "LANG\\README"
                                << "README";
        // The dot in LANG.d must not count as the start of an extension, or README would be lost.
        QTest::newRow("dot in the folder only") << "LANG.d\\README"
                                                << "README";
    }

    void baseName() {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(FileSystem::GetFileBaseName(path), expected);
    }

    void quoted() {
        QCOMPARE(FileSystem::Quoted(QStringLiteral("C:/Zorvat/a b.chm")),
                 QStringLiteral("\"C:/Zorvat/a b.chm\""));
    }

    void rounding_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("half down to even") << 2.5 << 2;
        QTest::newRow("half up to even") << 3.5 << 4;
        QTest::newRow("negative half") << -2.5 << -2;
        QTest::newRow("below half") << 2.49 << 2;
        QTest::newRow("above half") << 2.51 << 3;
        // Out-of-range values stop at the largest int, where a plain cast would be undefined
        // behaviour.
        QTest::newRow("too large") << 1e12 << std::numeric_limits<int>::max();
    }

    void rounding() {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(RoundHalfEven(value), expected);
    }

    void pixelsToTwips_data() {
        QTest::addColumn<double>("twipsPerPixel");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("expected");
        QTest::newRow("96 dpi") << 15.0 << 1024 << 15360;
        QTest::newRow("120 dpi") << 12.0 << 1024 << 12288;
        // 7.5 * 1 lies halfway between 7 and 8 and goes to the even 8; in the next row 7.5 * 3 =
        // 22.5 goes to the even 22.
        QTest::newRow("half to even, down") << 7.5 << 1 << 8;
        QTest::newRow("half to even, up") << 7.5 << 3 << 22;
        QTest::newRow("144 dpi") << 10.0 << 768 << 7680;
        QTest::newRow("wide screen, no overflow") << 15.0 << 100000 << 1500000;
    }

    void pixelsToTwips() {
        QFETCH(double, twipsPerPixel);
        QFETCH(int, pixels);
        QFETCH(int, expected);
        platform::FakeScreenMetrics metrics;
        metrics.x = twipsPerPixel;
        metrics.y = twipsPerPixel;
        platform::ScreenMetrics::install(&metrics);
        QCOMPARE(Twips2Pixel_Module::PixelsToTwipsX(pixels), expected);
        QCOMPARE(Twips2Pixel_Module::PixelsToTwipsY(pixels), expected);
        platform::ScreenMetrics::install(nullptr);
    }

    void registryValue() {
        platform::FakeRegistry registry;
        registry.setLanguage(QStringLiteral("DEU"));
        platform::Registry::install(&registry);
        const QString key = QStringLiteral("HKEY_CURRENT_USER\\Control Panel\\International\\");
        QCOMPARE(Registry_Module::ReadRegistryValue(key, QStringLiteral("sLanguage")),
                 QStringLiteral("DEU"));
        QCOMPARE(Registry_Module::ReadRegistryValue(key, QStringLiteral("sCountry")), QString());
        // The key is expected in upper case, while the value name sCountry keeps its spelling.
        QCOMPARE(registry.reads.last(),
                 QStringLiteral("HKEY_CURRENT_USER\\CONTROL PANEL\\INTERNATIONAL\\sCountry"));
        platform::Registry::install(nullptr);
    }
};

QTEST_GUILESS_MAIN(tst_FileFunctions)
#include "tst_FileFunctions.moc"
