/// A figure's clips as key poses. docs/content.md explains how they are written.
#pragma once

#include <map>
#include <optional>

#include "bake/figure/figure.h"
#include "bake/figure/pose.h"
#include "platform/animation/curve.h"

namespace bake {

struct KeyedClip {
    struct Key {
        int frame = 0;
        Pose pose;
        /// None flows through the key without overshooting it.
        std::optional<Ease> ease;
    };

    std::string name;
    bool loops = false;
    /// At least one, the first at frame 0.
    std::vector<Key> keys;

    int LastFrame() const { return keys.back().frame; }
    Pose PoseAt(int frame) const;
};

struct ClipBook {
    /// Faults go to the reader.
    ClipBook(const Node& description, Reader& reader);

    std::map<std::string, Pose> poses;
    std::vector<KeyedClip> clips;
    /// The props that show in some clips only, with the names of those clips.
    std::map<std::string, std::vector<std::string>> propsOnlyIn;

    const KeyedClip* Find(std::string_view name) const;
    bool Shows(const std::string& prop, const std::string& clip) const;
    /// The figure's nodes with one animation for each clip.
    GlbDocument ToDocument(const Figure& figure) const;
};

}  // namespace bake
