#pragma once

#include <span>

// The main window's menu tree, declared once: every entry of the menu bar in
// the order of the tree, with its German design caption, shortcut, start
// state, what a category item shows, the key and English default under
// which a language pack translates it, and the German caption a switch back
// to German gives it.
namespace MenuTable {

enum class EntryType {
    Submenu,   // opens a submenu
    Separator, // a separator line in a submenu (caption "-")
    Hidden,    // a hidden dashed entry on the menu bar
    Divider,   // a disabled "|" entry on the menu bar
    Command,   // any other command
    Category,  // a category item: shows the entities of one kind on one map
    Perks,     // opens the perk browser of its region
};

enum class Map { None, Halvenor, Kelstrand, Durashi, UlMarak, Ancestors };

enum class View {
    None,
    Shown,          // all markers, every one with its name label
    Hidden,         // all markers, a label only under the mouse
    List,           // a list to choose one entity from
    ListThenHidden, // the list view, then all markers of the same kind, labels hidden
};

struct Entry {
    const char* name;   // control name, unique
    const char* parent; // name of the submenu it sits in; nullptr on the menu bar
    EntryType type;
    const char* caption;            // German design caption (UTF-8), "&" before the access key
    const char* shortcut = nullptr; // QKeySequence text, e.g. "Ctrl+P"
    bool startsEnabled = true;
    Map map = Map::None;                  // category and perks items: the map of its region menu
    const char* kind = nullptr;           // category items: section of the map's data file
    View view = View::None;               // category items
    const char* langKey = nullptr;        // key in section "menus"; nullptr: never translated
    const char* englishDefault = nullptr; // caption when the pack has no text for langKey
    // Translated items: the German caption a switch to German gives back,
    // where it is not the design caption; nullptr: the design caption.
    const char* germanAfterSwitch = nullptr;
};

// The German caption a switch to German gives a translated item.
constexpr const char* germanCaptionAfterSwitch(const Entry& entry) {
    return entry.germanAfterSwitch ? entry.germanAfterSwitch : entry.caption;
}

// All 242 entries, in the order of the tree (a submenu's entries follow it,
// depth first, as the menus are built).
std::span<const Entry> entries();

// The entry of that name, or nullptr.
const Entry* find(const char* name);

} // namespace MenuTable
