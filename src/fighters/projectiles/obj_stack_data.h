/// The marker on every object that a fight spawned while rollback is active.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/scene/component.h"

class RObjStackData : public Component {
public:
    /// The bits of Data: part of the fight, and recorded in a snapshot.
    static constexpr int Live = 1;
    static constexpr int Held = 2;

    /// Nothing once a restore found the object outside its snapshot: it is obsolete, unless the same spawn recurs.
    std::optional<int> Data = Live;
    /// The frame in which it was registered.
    std::int64_t frame = 0;

    /// False for a retired or obsolete object. Those linger for a time that differs between peers, so fight code must
    /// treat them as gone.
    bool IsLive() const { return Data && (*Data & Live) != 0; }
};
