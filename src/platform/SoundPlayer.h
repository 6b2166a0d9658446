#pragma once

#include "platform/Seam.h"

#include <QString>

namespace platform {

// A looping sound played asynchronously (PlaySound with SND_ASYNC | SND_LOOP),
// and stopping it. Silent and harmless with a missing file or no audio device.
// The real player comes from the sound module, loaded on first use
// (LoadedSoundPlayer).
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void playLooping(const QString& wavPath) = 0;
    virtual void stop() = 0;

    static SoundPlayer& instance();
    static void install(SoundPlayer* player);
};

} // namespace platform
