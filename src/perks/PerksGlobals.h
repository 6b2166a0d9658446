#pragma once

#include <QString>

// The data file of the region whose perk browser is opened; the region's
// perks item sets it just before the browser is shown.
extern QString gPerksDataFile;

void resetPerksGlobals();
