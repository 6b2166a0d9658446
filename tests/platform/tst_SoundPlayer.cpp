#include "platform/SoundPlayer.h"

#include <QTemporaryDir>
#include <QtTest>

// Only paths that cannot play: the tests must stay silent.
class tst_SoundPlayer : public QObject {
    Q_OBJECT

private slots:
    void unplayableIsSilent_data();
    void unplayableIsSilent();
};

void tst_SoundPlayer::unplayableIsSilent_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("empty") << "";
    QTest::newRow("missing") << "/no/such/folder/alarm.wav";
    QTest::newRow("folder") << QDir::tempPath();
}

void tst_SoundPlayer::unplayableIsSilent() {
    QFETCH(QString, path);
    QTest::failOnWarning(QRegularExpression(".*"));
    platform::EffectSoundPlayer player;
    player.stop(); // before anything was played
    player.playLooping(path);
    player.playLooping(path);
    player.stop();
}

QTEST_GUILESS_MAIN(tst_SoundPlayer)
#include "tst_SoundPlayer.moc"
