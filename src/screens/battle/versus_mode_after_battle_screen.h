/// The choice of what follows a versus battle. Online, both fighters choose.
#pragma once

#include <array>

#include "input/ui/kordo_screen.h"
#include "platform/audio/audio_clip.h"

class VersusModeAfterBattleScreen : public KordoScreen {
public:
    /// The numbers travel between peers.
    enum Choice { RepeatChoice, CharacterSelectionChoice, MainMenuChoice, StageSelectionChoice, ChoiceCount };
    static constexpr int NoChoice = -1;

    static inline Handle<VersusModeAfterBattleScreen> Ins;

    /// By player, a marker that goes beside the chosen button.
    std::array<Handle<SceneObject>, 2> SelectObj;
    Ref<AudioClip> selectSound;
    KORDO_FIELDS_WITH_BASE(KordoScreen, SelectObj, selectSound)

    /// By player.
    std::array<int, 2> SelOption{NoChoice, NoChoice};
    /// This participant has chosen.
    bool FIsSelectOption = false;
    /// The set is over, and the return to the room is pending.
    bool IsDelayDoGoToNetworkRoom = false;

    void OnShow() override;

    virtual void GoToCharacterSelectionScreen() { ChooseLocally(CharacterSelectionChoice); }
    virtual void GoToMainMenu() { ChooseLocally(MainMenuChoice); }
    virtual void GoToStageSelectionScreen() { ChooseLocally(StageSelectionChoice); }
    virtual void RepeatBattle() { ChooseLocally(RepeatChoice); }
    /// Once per screen. Online only the local player's choice counts.
    virtual void TrySelectOption(int choice, int player);
    /// Online: takes either fighter's choice. The main menu acts at once, and the others when both have chosen.
    void SetPlayerOption(int choice, int player);
    void DoSelectOption(int choice);

    /// The choice that goes furthest back, in whichever order the two arrive.
    static Choice Combine(int first, int second);

protected:
    /// Ends this participant's part in the online match.
    static void LeaveOnlineMatch();

    /// The buttons that are shown, in the order of the choices.
    std::vector<Handle<SceneObject>> SelectOptionObj;

private:
    void ChooseLocally(Choice choice);
    void ShowMarker(int choice, int player);
};
