/*
 * Forwards each printer request to a collection created from a separate module on first need.
 * Every method goes through loaded() and has its own answer for when that gives nullptr: no
 * devices, index 0, a locally kept orientation or a failed print.
 */
#include "platform/LoadedPrinters.h"

#include <QObject>

namespace platform {

LoadedPrinters::LoadedPrinters(const QString& modulePath)
    : module_(modulePath.isEmpty() ? PlatformModule::besideProgram(QLatin1String(kModule))
                                   : modulePath) {
}

// Members are destroyed in reverse order of declaration, so printers_ goes before module_, which
// holds the code it came from.
LoadedPrinters::~LoadedPrinters() = default;

Printers* LoadedPrinters::loaded() {
    // Set before the attempt, so a failed load is not repeated at each call.
    if (!tried_) {
        tried_ = true;
        printers_ = module_.create<Printers>(kFactory);
    }
    return printers_.get();
}

QStringList LoadedPrinters::deviceNames() {
    Printers* printers = loaded();
    return printers ? printers->deviceNames() : QStringList();
}

int LoadedPrinters::currentIndex() {
    Printers* printers = loaded();
    return printers ? printers->currentIndex() : 0;
}

void LoadedPrinters::setCurrentIndex(int index) {
    if (Printers* printers = loaded())
        printers->setCurrentIndex(index);
}

int LoadedPrinters::orientation() {
    Printers* printers = loaded();
    return printers ? printers->orientation() : orientation_;
}

// Without the module only the two known orientations are kept; another value leaves the old one in
// place.
void LoadedPrinters::setOrientation(int orientation) {
    if (Printers* printers = loaded())
        printers->setOrientation(orientation);
    else if (orientation == kPortrait || orientation == kLandscape)
        orientation_ = orientation;
}

Printers::Outcome LoadedPrinters::printWidget(QWidget* widget, const QString& documentName,
                                              QString* error) {
    if (Printers* printers = loaded())
        return printers->printWidget(widget, documentName, error);
    // error may be null; the Failed outcome is returned either way.
    if (error)
        *error = QObject::tr("Printing is not available: %1").arg(loadError());
    return Outcome::Failed;
}

} // namespace platform
