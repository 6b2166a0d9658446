#pragma once

#include "platform/SoundPlayer.h"

#include <memory>

class QSoundEffect;

namespace platform {

// The sound through Qt Multimedia. It lives in the sound module, so that the
// program loads multimedia only when it plays a sound.
class EffectSoundPlayer : public SoundPlayer {
public:
    EffectSoundPlayer();
    ~EffectSoundPlayer() override;
    void playLooping(const QString& wavPath) override;
    void stop() override;

private:
    std::unique_ptr<QSoundEffect> effect_;
};

} // namespace platform
