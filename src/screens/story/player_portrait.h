/// Lets one template show whichever fighter player 1 chose.
#pragma once

#include <vector>

#include "platform/content/asset.h"
#include "platform/scene/component.h"

class CharacterInfo;
class Texture;

/// Gives the image beside it the fighter's picture in the colour that the player chose, or the text beside it the
/// fighter's name.
class PlayerPortrait : public Component {
public:
    /// One list for each colour, each in the roster's order. A colour without a picture of the fighter shows the
    /// first colour's, and a fighter without any its big profile picture in the chosen colour.
    std::vector<std::vector<Ref<Texture>>> pictures;
    KORDO_FIELDS(pictures)

    void OnEnable() override;

private:
    Ref<Texture> PictureOf(const CharacterInfo& fighter, int color) const;
};
