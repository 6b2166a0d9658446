#pragma once

#include <QString>

// The about box's sound switch as it last read it: "yes" when it started the
// sound, so that closing the box stops it.
extern QString gPlayMusic;

void resetAboutGlobals();
