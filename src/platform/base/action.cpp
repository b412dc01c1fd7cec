#include "platform/base/action.h"

void Action::operator()() const {
    if (!run || (!life.IsNone() && !life.IsAlive())) return;
    const std::function<void()> copy = run;
    copy();
}

std::uint64_t Action::NextSerial() {
    // The top bit keeps serial numbers apart from the addresses of functions.
    static std::uint64_t last = std::uint64_t{1} << 63;
    return ++last;
}
