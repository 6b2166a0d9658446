#pragma once

#include "mapwindow/WindowServices.h"

// The main window's services from the program's own windows: the search and
// information windows, the perk browser, the language chooser, the print
// and extras windows and the about box.
class ProgramWindows final : public WindowServices {
public:
    void emptySearchCache() override;
    void openSearch(MapOperations& main) override;
    void openInformation(MapOperations& main) override;
    void openPerkBrowser(MapOperations& main, const QString& dataFile) override;
    void openLanguageChooser(MapOperations& main) override;
    void openPrint(MapOperations& main) override;
    void openExtras(MapOperations& main) override;
    void openAbout(MapOperations& main) override;
    void findAgain(MapOperations& main) override;
};
