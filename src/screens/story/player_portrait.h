/// Lets one template show whichever fighter player 1 chose.
#pragma once

#include <vector>

#include "platform/content/asset.h"
#include "platform/scene/component.h"

class Texture;

/// Gives the image beside it the fighter's picture, or the text beside it the fighter's name.
class PlayerPortrait : public Component {
public:
    /// In the roster's order. A fighter without one is shown by its big profile picture.
    std::vector<Ref<Texture>> pictures;
    KORDO_FIELDS(pictures)

    void OnEnable() override;
};
