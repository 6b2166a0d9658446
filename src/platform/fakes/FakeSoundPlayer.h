#pragma once

#include "platform/SoundPlayer.h"

#include <QStringList>

namespace platform {

// Records what would be played; plays nothing.
class FakeSoundPlayer : public SoundPlayer {
public:
    void playLooping(const QString& wavPath) override;
    void stop() override;

    bool playing() const { return !current.isEmpty(); }

    QStringList played; // every playLooping() path, in order
    QString current;    // what loops now; empty when stopped
    int stopCount = 0;
};

} // namespace platform
