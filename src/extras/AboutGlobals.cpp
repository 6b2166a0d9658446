/*
 * Defines one shared string and a function that empties it.
 */
#include "extras/AboutGlobals.h"

QString gPlayMusic;

void resetAboutGlobals() {
    gPlayMusic.clear();
}
