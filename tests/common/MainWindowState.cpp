#include "MainWindowState.h"

#include "controls/Hyperlinks.h"
#include "mapwindow/MapWindowGlobals.h"
#include "platform/QtTranslations.h"
#include "support/IniOps.h"
#include "support/Language.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

void resetMainWindowState() {
    resetMapWindowGlobals();
    resetLanguageForTests();
    resetHyperlinksForTests();
    IniOps::resetForTests();
    platform::installQtTranslations(QLocale::c());
    // The main window gives the program its icon after its first paint.
    QApplication::setWindowIcon(QIcon());
}
