/// The stage selection that the game shows: one stage's picture and name, arrows, and a row of thumbnails.
#pragma once

#include <array>

#include "screens/selection/stage_selection_screen.h"
#include "screens/widgets/menu_widgets.h"

class Button;
struct StageOptions;

class CustomStageSelectionScreen : public StageSelectionScreen {
public:
    static inline Handle<CustomStageSelectionScreen> Ins;

    Ref<AudioClip> moveCursorSound, onLoadSound, music;
    bool stopPreviousSoundEffectsOnLoad = false;
    float delayBeforePlayingMusic = 0.1f;
    Handle<Text> nameStage;
    /// Takes the name's place for a stage that has a picture of it.
    Handle<Image> stageNameImage;
    Handle<Image> screenshotStage;
    /// Previous and next.
    std::array<Handle<Button>, 2> stageBtnPress;
    /// One for each configured stage.
    std::vector<MiniStageImageData> stageDatas;
    int defaultStageIndex = 1;
    /// Online, the first is for player 1 and the second for those who wait.
    Handle<SceneObject> chooserControls, waitObj;
    KORDO_FIELDS_WITH_BASE(StageSelectionScreen, moveCursorSound, onLoadSound, music, stopPreviousSoundEffectsOnLoad,
                           delayBeforePlayingMusic, nameStage, stageNameImage, screenshotStage, stageBtnPress,
                           stageDatas, defaultStageIndex, chooserControls, waitObj)

    void OnShow() override;
    void DoFixedUpdate(const InputTable& player1PreviousInputs, const InputTable& player1CurrentInputs,
                       const InputTable& player2PreviousInputs, const InputTable& player2CurrentInputs) override;
    void SetHoverIndex(int stageIndex) override;

    /// These three are the player's moves, which the peer is told of.
    virtual void NextStage() { Move(true); }
    virtual void PreviousStage() { Move(false); }
    void TapStage(int stageIndex);
    /// These two are the moves themselves. They wrap around.
    virtual void DoNextStage() { Step(1); }
    virtual void DoPreviousStage() { Step(-1); }
    virtual void HighlightStage(float horizontalAxis, float verticalAxis, bool horizontalAxisDown,
                                bool verticalAxisDown, bool confirmButtonDown, bool cancelButtonDown,
                                const Ref<AudioClip>& sound);

private:
    void Move(bool isNext);
    void Step(int distance);
    void ShowHoveredStage();
    void UpdateStageDisplay(const StageOptions& stage);
    static Routine Flash(Handle<Button> arrow);
};
