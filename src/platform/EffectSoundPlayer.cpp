#include "platform/EffectSoundPlayer.h"

#include "platform/PathResolver.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace platform {

// The effect is made on the first sound, so a program that never plays one
// never touches the audio system.
EffectSoundPlayer::EffectSoundPlayer() = default;

EffectSoundPlayer::~EffectSoundPlayer() {
    // The real player is a static and may outlive the application; tearing the
    // effect down then would reach into a multimedia backend that is gone.
    if (!QCoreApplication::instance())
        (void)effect_.release();
}

void EffectSoundPlayer::playLooping(const QString& wavPath) {
    stop();
    if (wavPath.isEmpty())
        return;
    FileStatus status;
    const QString path = resolvePath(wavPath, &status);
    if (!status.isRegularFile)
        return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    if (!effect_)
        effect_ = std::make_unique<QSoundEffect>(device);
    else
        effect_->setAudioDevice(device);
    effect_->setSource(QUrl::fromLocalFile(path));
    effect_->setLoopCount(QSoundEffect::Infinite);
    effect_->play(); // starts once the file is loaded
}

void EffectSoundPlayer::stop() {
    if (effect_)
        effect_->stop();
}

} // namespace platform
