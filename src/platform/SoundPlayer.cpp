/*
 * Hands out the installed SoundPlayer, or one shared LoadedSoundPlayer, built when first needed,
 * if none is installed.
 */
#include "platform/SoundPlayer.h"

#include "platform/LoadedSoundPlayer.h"

namespace platform {

namespace {
using SoundSeam = Seam<SoundPlayer, LoadedSoundPlayer>;
}

SoundPlayer& SoundPlayer::instance() {
    return SoundSeam::get();
}
void SoundPlayer::install(SoundPlayer* player) {
    SoundSeam::install(player);
}

} // namespace platform
