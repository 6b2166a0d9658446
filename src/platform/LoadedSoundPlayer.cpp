/*
 * Passes sounds on to a player created from a separate module when the first one is played. A
 * failed load is remembered, and later requests then stay silent.
 */
#include "platform/LoadedSoundPlayer.h"

namespace platform {

LoadedSoundPlayer::LoadedSoundPlayer(const QString& modulePath)
    : module_(modulePath.isEmpty() ? PlatformModule::besideProgram(QLatin1String(kModule))
                                   : modulePath) {
}

// player_ is declared after module_ and so is destroyed first, while the module object still
// exists.
LoadedSoundPlayer::~LoadedSoundPlayer() = default;

SoundPlayer* LoadedSoundPlayer::loaded() {
    if (!tried_) {
        tried_ = true;
        player_ = module_.create<SoundPlayer>(kFactory);
    }
    return player_.get();
}

void LoadedSoundPlayer::playLooping(const QString& wavPath) {
    if (SoundPlayer* player = loaded())
        player->playLooping(wavPath);
}

// Tests player_ directly instead of calling loaded(), so stopping never loads the module.
void LoadedSoundPlayer::stop() {
    // Nothing can play before the module was loaded for a sound.
    if (player_)
        player_->stop();
}

} // namespace platform
