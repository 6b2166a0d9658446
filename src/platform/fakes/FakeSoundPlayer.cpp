/*
 * Keeps a full history in played, while stop() clears only the current path.
 */
#include "platform/fakes/FakeSoundPlayer.h"

namespace platform {

void FakeSoundPlayer::playLooping(const QString& wavPath) {
    played.append(wavPath);
    current = wavPath;
}

void FakeSoundPlayer::stop() {
    ++stopCount;
    current.clear();
}

} // namespace platform
