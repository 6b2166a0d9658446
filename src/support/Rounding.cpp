#include "support/Rounding.h"

#include <cmath>
#include <limits>

int RoundHalfEven(double value) {
    if (std::isnan(value))
        return 0;
    // nearbyint rounds in the current mode, which is to nearest, halves to even.
    const double rounded = std::nearbyint(value);
    if (rounded >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(rounded);
}
