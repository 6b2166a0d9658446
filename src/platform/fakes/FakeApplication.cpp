#include "platform/fakes/FakeApplication.h"
