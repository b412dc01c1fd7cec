/// Drives one speaker's picture in a conversation.
#pragma once

#include <optional>

#include "platform/audio/audio_clip.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"

class Texture;

class DialogImageAction : public Component {
public:
    /// Removes the object that the last page created, or is still waiting to.
    void NewActionRefresh();
    /// At the picture's own size.
    void ChangeSprite(const Ref<Texture>& sprite);
    /// From where it stood before the first offset.
    void SetOffSet(Vector3 offset);
    /// A copy of the template as a child of the picture. Delays are in seconds.
    void CreateObj(Template<> original, Vector3 localPosition, float delay);
    void PlaySFX(const Ref<AudioClip>& clip, float delay);

private:
    Routine CreateAfter(Template<> original, Vector3 localPosition, float delay);

    std::optional<Vector3> _pos;
    Handle<SceneObject> _createObj;
};
