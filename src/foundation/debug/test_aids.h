/// Small components to drop into a scene while working on it.
#pragma once

#include <array>

#include "platform/render/texture.h"
#include "platform/scene/scene_object.h"

/// Brings back a hidden battle interface when F12 is pressed, and then goes.
class ForEnableBattleUI : public Component {
public:
    /// Seconds for which the key is ignored.
    float delay = 0.5f;
    KORDO_FIELDS(delay)

    void SetBattleGUI(SceneObject* object) { battleUI = object; }
    void OnFrame() override;

private:
    Handle<SceneObject> battleUI;
};

/// Gathers a frame's changes to a texture and hands them over once, at the frame's end.
class TextureUpdater : public Component {
public:
    Ref<Texture> targetTexture;
    bool apply = false;
    KORDO_FIELDS(targetTexture, apply)

    /// What the texture is to show.
    Bitmap pixels;

    void RequestTextureUpdate() { apply = true; }
    void OnLateFrame() override;
};

/// Two ways out of a test scene, for its buttons.
/// The sizes that a scene can be tried at.
class ResoScaler : public Component {
public:
    static constexpr std::array H{480, 720, 1080};
    static constexpr std::array W{854, 1280, 1920};
};

/// Logs the joysticks, and each one's name while its stick is moved.
class TestJoy : public Component {
public:
    void OnStart() override;
    void OnFrame() override;
};
