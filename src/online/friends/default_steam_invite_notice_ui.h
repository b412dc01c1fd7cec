/// The main menu's notice of a friend's invitation.
#pragma once

#include "online/lobby/lobby_panel.h"
#include "platform/audio/audio_clip.h"

class SteamInviteNoticeUI : public KordoScreen {};

// Keeps a single selection that the mouse and both players share.
class DefaultSteamInviteNoticeUI : public SteamInviteNoticeUI {
public:
    Handle<Text> Notice;
    /// Accept above cancel.
    std::vector<Handle<Button>> Btns;
    // Moved onto the selected button in each frame.
    Handle<SceneObject> selectBack;
    // Played for a cursor move, for closing the notice by either answer, and for the cancel press.
    Ref<AudioClip> MoveAudio, SelectAudio, CancelAudio;
    KORDO_FIELDS_WITH_BASE(SteamInviteNoticeUI, Notice, Btns, selectBack, MoveAudio, SelectAudio, CancelAudio)

    void DoConnectGameLobby();
    void CancelInvite();

    void OnEnable() override;
    void OnFrame() override;
    void DoFixedUpdate(const InputTable& player1PreviousInputs, const InputTable& player1CurrentInputs,
                       const InputTable& player2PreviousInputs, const InputTable& player2CurrentInputs) override;

private:
    void CustomMoveCursor(const MenuPress& press);
    void CloseNotice();

    // Index into Btns, kept in range by clamping; 0 is accept.
    int seleted = 0;
};
