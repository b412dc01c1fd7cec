/// Where a texture or mesh keeps its copy on the graphics device.
#pragma once

#include <memory>

/// The backend's objects derive from this.
struct GpuObject {
    virtual ~GpuObject() = default;
};

/// Filled at first drawing and freed with its owner. A copy of the owner starts with an empty slot.
struct GpuSlot {
    GpuSlot() = default;
    GpuSlot(const GpuSlot&) {}
    GpuSlot& operator=(const GpuSlot&) {
        object.reset();
        return *this;
    }

    std::unique_ptr<GpuObject> object;
};
