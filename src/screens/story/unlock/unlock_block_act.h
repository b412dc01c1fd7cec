/// One of the blocks over a locked character's picture. The image beside it is the cover.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

class UnlockBlockAct : public Component {
public:
    Template<> UnlockFX;
    Ref<AudioClip> FXSound;
    KORDO_FIELDS(UnlockFX, FXSound)

    void HideImage();
    /// Whether the cover is still on.
    bool isShow() const;
    void SetUnlockFX(Template<> effect, Ref<AudioClip> clip);
    /// Takes the cover off, with the effect and the sound.
    void StartAct();
};
