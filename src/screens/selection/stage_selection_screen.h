/// The rules of choosing a stage: who may, the random one, the hand-over online, and the way on and back.
#pragma once

#include "input/ui/kordo_screen.h"
#include "platform/audio/audio_clip.h"

class StageSelectionScreen : public KordoScreen {
public:
    /// As a stage's index: goes back to the character selection.
    static constexpr int NoStage = -1;

    Ref<AudioClip> selectSound, cancelSound;
    /// Lights up with each move and with the choice.
    Handle<SceneObject> stageFrameLight;
    KORDO_FIELDS_WITH_BASE(KordoScreen, selectSound, cancelSound, stageFrameLight)

    bool closing = false;
    int stageHoverIndex = 0;
    /// The screen that opened this one, if any. It is destroyed with it.
    Handle<KordoScreen> characterSelectScreen;

    /// Tells the menu flow that the stage is settled, and fades to the battle's loading screen.
    static void LoadChosenBattle();

    void OnShow() override;
    void OnStart() override;
    void OnDestroy() override;

    virtual void SetHoverIndex(int stageIndex);
    /// Online only player 1 chooses, and sends the choice with the seed for the random stage.
    void TrySelectStage(int stageIndex);
    void TrySelectStage() { TrySelectStage(stageHoverIndex); }
    void TryDeselectStage() { TrySelectStage(NoStage); }
    /// A choice that leads to no stage is logged, and the screen stays open.
    void OnStageSelectionAllowed(int stageIndex);

    virtual void GoToCharacterSelectionScreen();
    virtual void GoToLoadingBattleScreen() { StartLoadingBattleScreen(); }
    virtual void StartLoadingCharacterSelectionScreen();
    virtual void StartLoadingBattleScreen();

protected:
    /// Offline anybody; online player 1, once the peer has come this far.
    static bool MayChoose();

private:
    void GoBack();
    Routine WaitToGoNextScreen();
};
