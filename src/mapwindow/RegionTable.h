#pragma once

#include "mapwindow/MenuTable.h"

#include <cstddef>
#include <span>

// The five maps, declared once: for each region its files, its names, its
// menu on the menu bar and whether it teaches perks. The rows stand in the
// order in which the program goes through the maps (the start-up's file
// check, the search cache) and are keyed by MenuTable::Map.
namespace RegionTable {

using Map = MenuTable::Map;

struct Region {
    Map map;
    const char* stem; // the files <stem>.data and <stem>.jpg in the program folder
    const char* name; // German name (UTF-8), as the perk browser and the packs' entities know it
    const char* menu; // control name of the region menu
    const char* menuCaption; // its German design caption (UTF-8), "&" before the access key
    const char* menuEnglish; // its caption when a pack has no text for it
    // The hidden entry before the region menu on the menu bar; its caption
    // is dashesBefore "-", dashedWord (UTF-8) and dashesAfter "-".
    const char* dashedEntry;
    std::size_t dashesBefore;
    const char* dashedWord;
    std::size_t dashesAfter;
    const char* perksItem;   // the item that opens its perk browser; nullptr: it teaches none
    const char* teachersKey; // key of its teachers header in a pack's section "frmPerks"
};

inline constexpr const char* kDataSuffix = ".data";
inline constexpr const char* kPictureSuffix = ".jpg";

inline constexpr Region kRegions[] = {
    {.map = Map::Halvenor,
     .stem = "halvenor",
     .name = "Halvenor",
     .menu = "mnuHalvenor",
     .menuCaption = "&Halvenor",
     .menuEnglish = "Halvenor",
     .dashedEntry = "X1",
     .dashesBefore = 28,
     .dashedWord = "HALVENOR",
     .dashesAfter = 40,
     .perksItem = "miHalvenorPerks",
     .teachersKey = "HalvenorTeachersFor"},
    {.map = Map::Kelstrand,
     .stem = "kelstrand",
     .name = "Kelstrand",
     .menu = "mnuKelstrand",
     .menuCaption = "&Kelstrand",
     .menuEnglish = "Kelstrand",
     .dashedEntry = "x2",
     .dashesBefore = 30,
     .dashedWord = "KELSTRAND",
     .dashesAfter = 38,
     .perksItem = "miKelstrandPerks",
     .teachersKey = "KelstrandTeachersFor"},
    {.map = Map::Durashi,
     .stem = "durashi",
     .name = "Durashi",
     .menu = "mnuDurashi",
     .menuCaption = "&Durashi",
     .menuEnglish = "Durashi",
     .dashedEntry = "x3",
     .dashesBefore = 33,
     .dashedWord = "DURASHI",
     .dashesAfter = 37,
     .perksItem = "miDurashiPerks",
     .teachersKey = "DurashiTeachersFor"},
    {.map = Map::UlMarak,
     .stem = "ulmarak",
     .name = "Ul Marak",
     .menu = "mnuUlMarak",
     .menuCaption = "&Ul Marak",
     .menuEnglish = "Ul Marak",
     .dashedEntry = "x4",
     .dashesBefore = 38,
     .dashedWord = "Ul MARAK",
     .dashesAfter = 30,
     .perksItem = nullptr,
     .teachersKey = nullptr},
    {.map = Map::Ancestors,
     .stem = "ancestors",
     .name = "Ahnengräber",
     .menu = "mnuancestors",
     .menuCaption = "A&hnengräber",
     .menuEnglish = "Ancestors",
     .dashedEntry = "x5",
     .dashesBefore = 36,
     .dashedWord = "AHNENGRÄBER",
     .dashesAfter = 25,
     .perksItem = nullptr,
     .teachersKey = nullptr},
};

inline constexpr std::size_t kCount = std::size(kRegions);

// Row i is the region of Map value i + 1, so a map finds its row at once;
// a region that teaches perks has a teachers header.
constexpr bool keyedInMapOrder() {
    for (std::size_t i = 0; i < kCount; ++i) {
        if (static_cast<std::size_t>(kRegions[i].map) != i + 1)
            return false;
        if ((kRegions[i].perksItem == nullptr) != (kRegions[i].teachersKey == nullptr))
            return false;
    }
    return true;
}
static_assert(keyedInMapOrder());
static_assert(static_cast<std::size_t>(Map::Ancestors) == kCount);

constexpr std::span<const Region> regions() {
    return kRegions;
}

// The row of a map; nullptr for Map::None.
constexpr const Region* find(Map map) {
    const auto key = static_cast<std::size_t>(map);
    return key >= 1 && key <= kCount ? &kRegions[key - 1] : nullptr;
}

// The position of a map's row, for tables kept in the rows' order.
constexpr std::size_t indexOf(Map map) {
    return static_cast<std::size_t>(map) - 1;
}

constexpr bool teachesPerks(const Region& region) {
    return region.perksItem != nullptr;
}

} // namespace RegionTable
