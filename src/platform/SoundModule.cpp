// The sound module's one entry (LoadedSoundPlayer::kFactory): the program's
// sound through Qt Multimedia.

#include "platform/EffectSoundPlayer.h"

extern "C" Q_DECL_EXPORT platform::SoundPlayer* zorvat_createSoundPlayer() {
    return new platform::EffectSoundPlayer();
}
