/// One row of the remapping panel: an input with its key and its pad button.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/content/asset.h"
#include "platform/scene/scene_object.h"

class Button;
class Image;
class InputSettingGUI;
class Text;
class Texture;

/// The inputs that can be rebound, in the order of the rows.
struct RemappableInput {
    /// Without the player's prefix.
    const char* name;
    /// The label's row of the text table, and the label where that has no text.
    int labelText;
    const char* subButtonName;
    /// Its slot in the pad table, and for a button also its number in the console table.
    int buttonNo;
};
inline constexpr std::array<RemappableInput, 9> RemappableInputs{{{"Up", 36, "Up", 7},
                                                                  {"Down", 37, "Down", 8},
                                                                  {"Left", 38, "Left", 9},
                                                                  {"Right", 39, "Right", 10},
                                                                  {"Button1", 40, "LightAttack", 1},
                                                                  {"Button5", 41, "MediumAttack", 5},
                                                                  {"Button2", 42, "HeavyAttack", 2},
                                                                  {"Button4", 43, "Throw", 4},
                                                                  {"Start", 44, "Start", 0}}};

class InputSubSetting : public Component {
public:
    Handle<Image> Icon;
    /// Shown while the cursor is on the row.
    std::vector<Handle<SceneObject>> SelectLight;
    Handle<Text> ButtonName;
    /// The key's button and text, and then the pad's.
    std::array<Handle<Button>, 2> ControlButton;
    std::array<Handle<Text>, 2> BtnText;
    /// Takes the place of the pad's text where the button has a picture.
    Handle<Image> BtnIconImage;
    KORDO_FIELDS(Icon, SelectLight, ButtonName, ControlButton, BtnText, BtnIconImage)

    /// Raised a few frames after a rebinding has ended, when its press can no longer reach the menu.
    Event<> OnSubSettingDone;
    /// The input's position in the key-mapping layer.
    int KeyvaneDataIndex = -1;

    void Init(int aPlayer, int index, const RemappableInput& input, const Ref<Texture>& icon, SceneObject* noticeUI,
              InputSettingGUI* inputSettingGUI);
    /// Shows the current bindings.
    void UpdateBtnInfo();
    /// Starts to wait for a key, a few steps later. `infoIndex` is the layer's slot to ask for.
    void OnButtonPress(int infoIndex);
    /// Stops waiting, and keeps the bindings.
    void AbandonChange();
    bool IsChanging() const { return StartUpdate; }
    /// The number that the console table gives the row's button: its place among the player's inputs, counted from 1.
    /// Each player's inputs start with Button1 to Button6 and Start, so only the button rows give a number that a
    /// console button can take.
    int GetInputDataIndexToButtonNo() const;
    void DoEnableHightLight(bool enable);
    /// The binding without its joystick: "Joystick1Button2" gives "Button2".
    static std::string ReplaceJoystickString(const std::string& content);

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    /// A picture, or else words.
    struct PadBinding {
        Ref<Texture> icon;
        std::string text;
    };

    PadBinding ReadPadBinding() const;
    void BeginChange(int infoIndex);
    bool HasChangeEnded() const;
    void EndChange();

    Handle<InputSettingGUI> panel;
    Handle<SceneObject> NoticeUI;
    int player = 1;
    std::string inputName;
    int ButtonNo = 0;
    bool StartUpdate = false;
    /// Frames until `OnSubSettingDone`; 0 when none is due.
    int BufferTimer = 0;
};
