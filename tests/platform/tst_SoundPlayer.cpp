/*
 * Checks that EffectSoundPlayer and LoadedSoundPlayer take stop and playLooping for paths that
 * cannot play, and that LoadedSoundPlayer tells whether its module could be loaded.
 */
#include "platform/EffectSoundPlayer.h"
#include "platform/LoadedSoundPlayer.h"

#include <QTemporaryDir>
#include <QtTest>

// Only paths that cannot play: the tests must stay silent.
class tst_SoundPlayer : public QObject {
    Q_OBJECT

private slots:
    void unplayableIsSilent_data();
    void unplayableIsSilent();
    void moduleBringsThePlayer();
    void withoutModuleSilent();
};

void tst_SoundPlayer::unplayableIsSilent_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("empty") << "";
    QTest::newRow("missing") << "/no/such/folder/alarm.wav";
    // An existing path that is no file, unlike the row before.
    QTest::newRow("folder") << QDir::tempPath();
}

void tst_SoundPlayer::unplayableIsSilent() {
    QFETCH(QString, path);
    // Set before the player is made, so a warning from its constructor fails the row too.
    QTest::failOnWarning(QRegularExpression(".*"));
    platform::EffectSoundPlayer player;
    player.stop(); // before anything was played
    player.playLooping(path);
    // The same path again, without a stop in between, must be as quiet as the first time.
    player.playLooping(path);
    player.stop();
}

void tst_SoundPlayer::moduleBringsThePlayer() {
    QTest::failOnWarning(QRegularExpression(".*"));
    platform::LoadedSoundPlayer player(QStringLiteral(ZORVAT_SOUND_MODULE));
    player.stop(); // before anything was played: the module stays unloaded
    QVERIFY2(player.loaded(), qPrintable(player.loadError()));
    player.playLooping(QStringLiteral("/no/such/folder/alarm.wav"));
    player.stop();
}

void tst_SoundPlayer::withoutModuleSilent() {
    platform::LoadedSoundPlayer player(QStringLiteral("/no/such/folder/zorvat-sound"));
    // Both calls must simply return; the missing module shows only in loaded() and loadError().
    player.playLooping(QDir::tempPath());
    player.stop();
    QVERIFY(!player.loaded());
    QVERIFY(!player.loadError().isEmpty());
}

QTEST_GUILESS_MAIN(tst_SoundPlayer)
#include "tst_SoundPlayer.moc"
