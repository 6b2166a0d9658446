#pragma once

class MapOperations;
class QString;

// What the main window's commands ask of the windows above it, which it
// cannot reach itself: opening each of them, the search's find-again and
// emptying its cache. Each is given the main window's MapOperations, which
// is what the window opened is handed. The program provides them (src/app);
// the main window is made with them.
class WindowServices {
public:
    // Empties the search's entity cache, so that the next search builds it
    // anew (the start-up).
    virtual void emptySearchCache() = 0;

    // Each opens its window modally over the main window and returns when it
    // has closed.
    virtual void openSearch(MapOperations& main) = 0;
    // The information window of main's InfoBoxEntity.
    virtual void openInformation(MapOperations& main) = 0;
    // The perk browser of the region of that data file.
    virtual void openPerkBrowser(MapOperations& main, const QString& dataFile) = 0;
    virtual void openLanguageChooser(MapOperations& main) = 0;
    virtual void openPrint(MapOperations& main) = 0;
    virtual void openExtras(MapOperations& main) = 0;
    virtual void openAbout(MapOperations& main) = 0;

    // Continues the last search after its last hit without opening the
    // search window: the next hit on main's map, or the not-found message.
    virtual void findAgain(MapOperations& main) = 0;

protected:
    ~WindowServices() = default;
};
