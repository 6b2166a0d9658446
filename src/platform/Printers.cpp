/*
 * Hands out the installed Printers, or one shared LoadedPrinters, built when first needed, if none
 * is installed.
 */
#include "platform/Printers.h"

#include "platform/LoadedPrinters.h"

namespace platform {

namespace {
using PrintersSeam = Seam<Printers, LoadedPrinters>;
}

Printers& Printers::instance() {
    return PrintersSeam::get();
}
void Printers::install(Printers* printers) {
    PrintersSeam::install(printers);
}

} // namespace platform
