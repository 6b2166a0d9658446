#pragma once

#include "platform/Seam.h"

#include <QString>

#include <memory>

class QSoundEffect;

namespace platform {

// A looping sound played asynchronously (PlaySound with SND_ASYNC | SND_LOOP),
// and stopping it. Silent and harmless with a missing file or no audio device.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void playLooping(const QString& wavPath) = 0;
    virtual void stop() = 0;

    static SoundPlayer& instance();
    static void install(SoundPlayer* player);
};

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
