/// Shows a fighter's rage on the battle HUD. It only reads the fight, so a rollback has nothing of it to restore.
#pragma once

#include "platform/scene/scene_object.h"

class Image;

class RageMeter : public Component {
public:
    int player = 1;
    Handle<Image> fill;
    /// Shown while rage can be started, and while it lasts.
    Handle<SceneObject> readyFx, ragingFx;
    KORDO_FIELDS(player, fill, readyFx, ragingFx)

    void OnLateFrame() override;
};
