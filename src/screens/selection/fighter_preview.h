/// Shows a fighter's model in the image beside it, so that a player sees the colour being chosen.
#pragma once

#include "platform/content/asset.h"
#include "platform/math/color.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"

class CharacterInfo;

class FighterPreview : public Component {
public:
    /// Put into the world. Its camera draws into the image's picture, and the model stands on its child "Stand".
    Template<> studio;
    /// The image's colour for a fighter who has yet to be earned.
    Color lockedColor = Color::Black();
    KORDO_FIELDS(studio, lockedColor)

    /// Null shows nobody.
    void Show(const Ref<CharacterInfo>& character, int color, bool isLocked);
    /// Plays the fighter's answer to being chosen.
    void Greet();

    void OnDisable() override;

private:
    Routine PlayGreeting();

    Handle<SceneObject> room;
    Handle<SceneObject> model;
    Ref<CharacterInfo> shown;
    int shownColor = 0;
};
