#pragma once

#include "platform/PlatformModule.h"
#include "platform/SoundPlayer.h"

#include <memory>

namespace platform {

// The program's sound: the sound module's player (EffectSoundPlayer), loaded
// at the first sound. Without the module there is no sound.
class LoadedSoundPlayer : public SoundPlayer {
public:
    // The module's base name and its one entry, returning a new player.
    static constexpr const char* kModule = "zorvat-sound";
    static constexpr const char* kFactory = "zorvat_createSoundPlayer";

    // modulePath: the module file; empty for the one beside the program.
    explicit LoadedSoundPlayer(const QString& modulePath = QString());
    ~LoadedSoundPlayer() override;

    // The module's player, loaded at the first call; nullptr without it.
    SoundPlayer* loaded();
    QString loadError() const { return module_.error(); }

    void playLooping(const QString& wavPath) override;
    void stop() override;

private:
    PlatformModule module_;
    bool tried_ = false;
    std::unique_ptr<SoundPlayer> player_;
};

} // namespace platform
