/// Picks a hidden character for a player who enters a fixed sequence of buttons on the selection's secret slot.
#pragma once

#include <array>
#include <vector>

#include "core/fight/button_press.h"
#include "platform/scene/component.h"

/// What the sequences need of the selection screen on the same object.
class HiddenCharacterSelection {
public:
    virtual int GetHoverIndex(int player) const = 0;
    /// The secret slot.
    virtual int CheatsHoverIndex() const = 0;
    virtual void TrySelectCharacter(int characterIndex, int player, bool isHidden) = 0;

protected:
    ~HiddenCharacterSelection() = default;
};

struct HiddenCharacterData {
    /// Into the hidden selectable characters.
    int UnlockHiddenCharacterIndex = 0;
    bool doUnlockAchi = false;
    int AchiIndex = 0;
    std::vector<ButtonPress> CheatsKeys;
    KORDO_FIELDS(UnlockHiddenCharacterIndex, doUnlockAchi, AchiIndex, CheatsKeys)

    struct Progress {
        bool isEnabled = false;
        /// How many of the keys have been pressed.
        int matched = 0;
    };
    std::array<Progress, 2> players{};

    void ResetPressList(int player) { players[player - 1].matched = 0; }
    void ResetAll() { players[0].matched = players[1].matched = 0; }
};

/// The screen feeds it each press, and enables it for a player whose cursor is on the secret slot.
class CheatsHiddenCharacter : public Component {
public:
    std::vector<HiddenCharacterData> HiddenCharacterDatas;
    KORDO_FIELDS(HiddenCharacterDatas)

    void P1AxisListener(ButtonPress press) { MatchCheatsKeys(1, press); }
    void P2AxisListener(ButtonPress press) { MatchCheatsKeys(2, press); }
    /// A wrong press starts the sequence again. After the last key nothing happens until it is reset.
    void MatchCheatsKeys(int player, ButtonPress press);
    /// Switching off starts the sequences again, and stops matching only once the cursor has left the secret slot.
    void EnableCheats(int player, bool turnOn);
    void ResetCheatsInput(int player);
    void DoUnlockCharacter(int player, int characterIndex);
    /// -1 without a screen.
    int GetPlayerHoverIndex(int player) const;
    void DoUpdate() {}

private:
    HiddenCharacterSelection* Screen() const;
    void MatchingPress(HiddenCharacterData& data, int player, ButtonPress press);
    void EnableThisCheats(HiddenCharacterData& data, int player, bool turnOn) const;
};
