/// Small records that screens hold.
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/base/handle.h"
#include "platform/math/color.h"
#include "platform/math/rect.h"

class SceneObject;
class Texture;

/// What a dialog's script can refer to.
struct BaseDialogAsset {
    std::vector<Ref<Texture>> spriteAssets;
    std::vector<Ref<AudioClip>> sfxAssets;
    std::vector<Handle<SceneObject>> objectAssets;
    KORDO_FIELDS(spriteAssets, sfxAssets, objectAssets)
};

/// The look of a bar of the immediate-mode GUI.
struct GUIBarOptions {
    bool editorToggle = false;
    bool previewToggle = false;
    bool flip = false;
    Ref<Texture> backgroundImage;
    Color backgroundColor = Color::Clear();
    Ref<Texture> fillImage;
    Color fillColor = Color::Clear();
    Rect backgroundRect;
    Rect fillRect;
    Handle<SceneObject> bgPreview;
    Handle<SceneObject> fillPreview;
    KORDO_FIELDS(editorToggle, previewToggle, flip, backgroundImage, backgroundColor, fillImage, fillColor,
                 backgroundRect, fillRect, bgPreview, fillPreview)
};
