/*
 * Carries the chosen region's data file to the perk browser; empty after a reset.
 */
#include "perks/PerksGlobals.h"

QString gPerksDataFile;

void resetPerksGlobals() {
    gPerksDataFile.clear();
}
