#include "OrdinaryUser.h"

#include <sys/fsuid.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;

} // namespace

OrdinaryUser::OrdinaryUser() {
    if (geteuid() != 0) {
        active_ = true;
        return;
    }
    // Only the identity for file access changes, and only for this thread;
    // setfsuid returns the one before the call, so the second call tells
    // whether the first took.
    setfsuid(kNobody);
    switched_ = setfsuid(kNobody) == int(kNobody);
    active_ = switched_;
}

OrdinaryUser::~OrdinaryUser() {
    if (switched_)
        setfsuid(0);
}
