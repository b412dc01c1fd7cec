/// On a model: moves the named children to the fighters' layer when a battle is set up.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene_object.h"

class ChangeObjLayerOnIntro : public Component {
public:
    std::vector<std::string> path;
    KORDO_FIELDS(path)

    void DoChange() {
        if (path.empty()) return;
        for (const std::string& childPath : path) {
            if (SceneObject* child = Object().FindChild(childPath)) child->layer = Layer::Player;
        }
        SetEnabled(false);
    }
};
