/// Shows or hides a fighter's items when one of the listed moves ends.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene_object.h"

class ItemEnable : public Component {
public:
    /// Hide instead of show.
    bool Inverse = false;
    /// Snapshots keep whether each is active.
    std::vector<Handle<SceneObject>> Items;
    std::vector<std::string> ExcludeMoves;
    KORDO_FIELDS(Inverse, Items, ExcludeMoves)

    void CheckItemForMove(const std::string& moveName);
};
