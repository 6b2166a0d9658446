#include "platform/fakes/FakeScreenMetrics.h"
