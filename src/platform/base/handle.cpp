/*
 * Gives every tracked object a slot and that slot's current generation. Destruction raises the
 * generation before the slot is free again, so ids copied earlier no longer match it, even when a
 * new object takes the slot.
 */
#include "platform/base/handle.h"

#include <cstdlib>

#include "platform/base/log.h"

namespace {

struct Slots {
    /// Slot 0 stands for none.
    std::vector<std::uint32_t> generations{0};
    std::vector<std::uint32_t> free;
};

/// Never destroyed: handles are still read while statics are torn down.
Slots& TheSlots() {
    static auto* const slots = new Slots;
    return *slots;
}

}  // namespace

Tracked::Tracked() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(0);
        // Growth may move the vector's storage, so the pointer IsAlive reads through is renewed.
        LifeId::generations = slots.generations.data();
    }
    life = LifeId(slots.free.back(), slots.generations[slots.free.back()]);
    slots.free.pop_back();
}

Tracked::~Tracked() {
    Slots& slots = TheSlots();
    ++slots.generations[life.slot];
    slots.free.push_back(life.slot);
}

void FailOnEmptyHandle() {
    Log::Error("An empty handle was used.");
    std::abort();
}
