#include "support/Cp1252.h"
#include "support/LenientNumber.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Any field of a data file reads as a finite number, and as a whole number
// without undefined conversions.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text =
        Cp1252::decode(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!std::isfinite(LenientNumber::read(text)))
        std::abort();
    (void)LenientNumber::readWhole(text);
    return 0;
}
