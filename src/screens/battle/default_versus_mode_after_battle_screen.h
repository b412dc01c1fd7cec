/// The after-battle choice that the game shows: its buttons and cursor, and online the score against the room's rule.
#pragma once

#include "screens/battle/versus_mode_after_battle_screen.h"

class Button;

class DefaultVersusModeAfterBattleScreen : public VersusModeAfterBattleScreen {
public:
    enum class ShowMode { Offline, OnlineChoice, Message };

    Ref<AudioClip> onLoadSound, music, moveCursorSound;
    bool stopPreviousSoundEffectsOnLoad = false;
    float delayBeforePlayingMusic = 0.1f;
    /// The offline buttons and their cursor, and the same online.
    std::vector<Handle<Button>> buttons, buttons_online;
    Handle<SceneObject> selectedBtnBack, selectedtnBack_online;
    std::vector<Handle<SceneObject>> PanPlayerScore;
    std::array<Handle<Text>, 2> LblPlayerScore, LblRoomRule;
    Handle<Text> LblMessage;
    /// Shown once the set is over.
    Handle<SceneObject> returnButton;
    /// Shown while there is something to choose.
    Handle<SceneObject> hints;
    KORDO_FIELDS_WITH_BASE(VersusModeAfterBattleScreen, onLoadSound, music, moveCursorSound,
                           stopPreviousSoundEffectsOnLoad, delayBeforePlayingMusic, buttons, buttons_online,
                           selectedBtnBack, selectedtnBack_online, PanPlayerScore, LblPlayerScore, LblRoomRule,
                           LblMessage, returnButton, hints)

    int nowSelectIndex = 0;
    /// The screen has left for the room.
    bool isClose = false;

    void OnShow() override;
    void DoFixedUpdate(const InputTable& player1PreviousInputs, const InputTable& player1CurrentInputs,
                       const InputTable& player2PreviousInputs, const InputTable& player2CurrentInputs) override;
    virtual void CustomMoveCursor(int player, float horizontalAxis, float verticalAxis, bool horizontalAxisDown,
                                  bool verticalAxisDown, bool confirmButtonDown, bool cancelButtonDown,
                                  const Ref<AudioClip>& sound);

    void Init();
    void SetShowMode(ShowMode mode);
    void DoSelectButton(int index);
    /// Once, and only after the set.
    void ReturnToRoom();

private:
    void ShowScore();
    void EndSet();

    std::vector<Handle<Button>> activeButtons;
    Handle<SceneObject> activeCursor;
};
