/*
 * Checks that a FakePlatform object swaps the process-wide service instances for its own members
 * while it lives, and that those members record what callers do. The first test compares addresses
 * inside a scope and then checks the types of the instances after the scope ends. The second calls
 * the services through their usual entry points and reads the results back from the fake.
 */
#include "platform/Application.h"
#include "platform/LoadedPrinters.h"
#include "platform/LoadedSoundPlayer.h"
#include "platform/fakes/FakePlatform.h"

#include <QtTest>

// Later tests rely on FakePlatform putting every fake in place and taking it
// out again.
class tst_FakePlatform : public QObject {
    Q_OBJECT

private slots:
    void installsAndRestores();
    void recordsCalls();
};

// The inner braces matter: the fake must be destroyed before the second half runs, since its
// destruction is what brings the regular services back.
void tst_FakePlatform::installsAndRestores() {
    {
        platform::FakePlatform fake;
        QCOMPARE(&platform::Application::instance(), &fake.application);
        QCOMPARE(&platform::MessageBoxes::instance(), &fake.messageBoxes);
        QCOMPARE(&platform::Printers::instance(), &fake.printers);
        QCOMPARE(&platform::ProgramStarter::instance(), &fake.programStarter);
        QCOMPARE(&platform::Registry::instance(), &fake.registry);
        QCOMPARE(&platform::ScreenMetrics::instance(), &fake.screenMetrics);
        QCOMPARE(&platform::Shell::instance(), &fake.shell);
        QCOMPARE(&platform::SoundPlayer::instance(), &fake.soundPlayer);
    }
    // A dynamic_cast on a pointer yields null for a different type, so each check fails if a fake,
    // or any unrelated implementation, is still in place.
    QVERIFY(dynamic_cast<platform::ProcessApplication*>(&platform::Application::instance()));
    QVERIFY(dynamic_cast<platform::QtMessageBoxes*>(&platform::MessageBoxes::instance()));
    QVERIFY(dynamic_cast<platform::LoadedPrinters*>(&platform::Printers::instance()));
    QVERIFY(dynamic_cast<platform::ProcessStarter*>(&platform::ProgramStarter::instance()));
    QVERIFY(dynamic_cast<platform::LocaleRegistry*>(&platform::Registry::instance()));
    QVERIFY(dynamic_cast<platform::StandardScreenMetrics*>(&platform::ScreenMetrics::instance()));
    QVERIFY(dynamic_cast<platform::DesktopShell*>(&platform::Shell::instance()));
    QVERIFY(dynamic_cast<platform::LoadedSoundPlayer*>(&platform::SoundPlayer::instance()));
}

void tst_FakePlatform::recordsCalls() {
    platform::FakePlatform fake;

    platform::endProgram();
    QCOMPARE(fake.application.endCount, 1);

    platform::MessageBoxes::instance().show(nullptr, platform::MessageBoxes::Icon::Critical,
                                            "Zorvat", "No map");
    // The list holds only the message text, not the title passed before it.
    QCOMPARE(fake.messageBoxes.texts(), QStringList{"No map"});
    QCOMPARE(fake.messageBoxes.last().icon, platform::MessageBoxes::Icon::Critical);

    fake.registry.setLanguage("ENG");
    // A missing value turns into an empty string, which makes the comparison fail instead of
    // reading an empty optional.
    QCOMPARE(platform::Registry::instance()
                 .readValue("HKEY_CURRENT_USER\\CONTROL PANEL\\INTERNATIONAL\\sLanguage")
                 .value_or(QString()),
             "ENG");

    // The embedded quotes must reach the record untouched, as arguments travel as a list and need
    // no quoting.
    QVERIFY(platform::ProgramStarter::instance().startProgram("mshta.exe", {"a \"b\".htm"}, {}));
    QVERIFY(platform::ProgramStarter::instance().startProgram("tool", {"-x"}, "/opt"));
    QCOMPARE(fake.programStarter.starts.size(), 2);
    QCOMPARE(fake.programStarter.starts[0].program, "mshta.exe");
    QCOMPARE(fake.programStarter.starts[1].arguments, QStringList{"-x"});
    QCOMPARE(fake.programStarter.starts[1].workingFolder, "/opt");
    // Two starts were recorded but only the one through mshta.exe counts as a page; the tool's -x
    // is left out.
    QCOMPARE(fake.programStarter.pages(), QStringList{"a \"b\".htm"});

    platform::SoundPlayer::instance().playLooping("alarm.wav");
    QVERIFY(fake.soundPlayer.playing());
    platform::SoundPlayer::instance().stop();
    QVERIFY(!fake.soundPlayer.playing());
    // Stopping ends the playing state but keeps the history of played files.
    QCOMPARE(fake.soundPlayer.played, QStringList{"alarm.wav"});
}

QTEST_GUILESS_MAIN(tst_FakePlatform)
#include "tst_FakePlatform.moc"
