/*
 * Hands out the installed ScreenMetrics, or the fixed values of StandardScreenMetrics when none is
 * installed.
 */
#include "platform/ScreenMetrics.h"

namespace platform {

namespace {
using ScreenSeam = Seam<ScreenMetrics, StandardScreenMetrics>;
}

ScreenMetrics& ScreenMetrics::instance() {
    return ScreenSeam::get();
}
void ScreenMetrics::install(ScreenMetrics* metrics) {
    ScreenSeam::install(metrics);
}

} // namespace platform
