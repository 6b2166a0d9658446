#pragma once

#include "platform/PlatformModule.h"
#include "platform/Printers.h"

#include <memory>

namespace platform {

// The program's printers collection: the print module's (SystemPrinters),
// loaded when the collection is first asked for. Without the module the
// collection is empty and printing fails, naming why.
class LoadedPrinters : public Printers {
public:
    // The module's base name and its one entry, returning a new collection.
    static constexpr const char* kModule = "zorvat-print";
    static constexpr const char* kFactory = "zorvat_createPrinters";

    // modulePath: the module file; empty for the one beside the program.
    explicit LoadedPrinters(const QString& modulePath = QString());
    ~LoadedPrinters() override;

    // The module's collection, loaded at the first call; nullptr without it.
    Printers* loaded();
    QString loadError() const { return module_.error(); }

    QStringList deviceNames() override;
    int currentIndex() override;
    void setCurrentIndex(int index) override;
    int orientation() override;
    void setOrientation(int orientation) override;
    Outcome printWidget(QWidget* widget, const QString& documentName, QString* error) override;

private:
    PlatformModule module_;
    bool tried_ = false;
    std::unique_ptr<Printers> printers_;
    int orientation_ = kPortrait; // kept while there is no module
};

} // namespace platform
