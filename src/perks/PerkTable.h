#pragma once

#include <QString>

#include <span>

// The perks the browser knows, declared once: the seven skill categories in
// the order of the tree and every perk with the data-file section that lists
// its teachers, its category, its German caption and the key and English
// default under which a language pack translates it. Texts are UTF-8 and
// used exactly as they stand, trailing blanks and misspellings included.
namespace PerkTable {

struct Category {
    char key;                   // the category node's key
    const char* german;         // built-in caption
    const char* langKey;        // key in the pack's section "frmPerks"
    const char* englishDefault; // caption when the pack has no text for langKey
    int image;                  // 1-based index into the browser's image list
};

struct Perk {
    const char* section; // section of the region data file, exact spelling
    char category;       // Category::key
    const char* german;
    const char* langKey;
    const char* englishDefault;
};

// Image list positions of the perk and root pictures (1 to 7 are the
// categories').
inline constexpr int kPerkImage = 8;
inline constexpr int kRootImage = 9;
inline constexpr int kImageCount = 9;

// The seven categories in tree order.
std::span<const Category> categories();

// All 102 perks, by category in tree order.
std::span<const Perk> perks();

// The perk whose section name equals section exactly (case and blanks
// count), or nullptr.
const Perk* find(const QString& section);

// The image list's name for a 1-based image index: "f" ... "o", "perk",
// "root".
QString imageName(int image);

} // namespace PerkTable
