// The print module's one entry (LoadedPrinters::kFactory): the program's
// printers collection through Qt's print support.

#include "platform/SystemPrinters.h"

extern "C" Q_DECL_EXPORT platform::Printers* zorvat_createPrinters() {
    return new platform::SystemPrinters();
}
