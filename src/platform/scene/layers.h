/// Layers sort objects for cameras, lights and ray casts.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/base/enum.h"

KORDO_ENUM(Layer, Default, UI, Ground, Player, Effect, Scenery, FrontEffect, DrawEffect);

/// A set of layers. Content writes it as a list of their names.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(std::initializer_list<Layer> layers) {
        LayerMask mask;
        for (const Layer layer : layers) mask.bits |= 1u << static_cast<int>(layer);
        return mask;
    }
    constexpr bool Has(Layer layer) const { return (bits >> static_cast<int>(layer) & 1) != 0; }
    bool operator==(const LayerMask&) const = default;
};
