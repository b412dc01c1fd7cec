#include "screens/selection/skin_widgets.h"

#include "core/players.h"
#include "core/sound.h"
#include "input/player_controllers.h"
#include "platform/animation/animator.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/ui/image.h"
#include "screens/menus/default_main_menu_screen.h"
#include "screens/widgets/show.h"

namespace {

constexpr float PressedSeconds = 0.3f;

// The colours up to the last ranked one are earned by degrees. The next has terms of its own, and each after that its
// own row in every line.
constexpr int FirstRankedColor = 2;
constexpr int LastRankedColor = 4;
constexpr int SpecialColor = 5;

// The lines of a lock message that differ among the first of these colours.
constexpr int CountLine = 2;
constexpr int RankLine = 4;
constexpr int SpecialLine = 6;

/// Which of a line's rows a colour shows.
int RowPosition(int line, int color, int rowCount) {
    if (color > SpecialColor) return color < rowCount ? color : 0;
    if (line == RankLine) return std::min(color, LastRankedColor) - FirstRankedColor;
    return line == SpecialLine && color == SpecialColor ? 1 : 0;
}

}  // namespace

Routine CustomColorAnimeController::Press(Handle<Image> arrow) {
    if (arrow) arrow->sprite = arrowSprite[1];
    co_await Wait::Seconds(PressedSeconds);
    if (arrow) arrow->sprite = arrowSprite[0];
}

/// The routines that would let the arrows go end with the object.
void CustomColorAnimeController::OnDisable() {
    for (Image* arrow : {LeftColorArrow, RightColorArrow, LeftStanceArrow, RightStanceArrow}) {
        if (arrow) arrow->sprite = arrowSprite[0];
    }
}

void CustomColorAnimeController::PlayOnPair(bool isColor, std::string_view stateName) {
    for (Animator* arrow : {isColor ? mLeft_Animator : sLeft_Animator, isColor ? mRight_Animator : sRight_Animator}) {
        if (arrow) arrow->Play(stateName);
    }
}

Routine CustomColorAnimeController::WaitToPlayOtherAnime(float delay, Handle<Animator> animator, std::string clipName) {
    co_await Wait::Seconds(delay);
    if (animator) animator->Play(clipName);
}

void LockMsgUI::Open(const CharacterInfo*, int aSelectSkin) {
    for (int line = 0; line < Count(lockMsgText); ++line) {
        const std::vector<int>& rows = lockMsgText[line].LanguageIndex;
        const int position = RowPosition(line, aSelectSkin, Count(rows));
        if (!HasIndex(rows, position)) {
            Log::Warning("Line {} of the lock message has no text for colour {}", line, aSelectSkin);
            continue;
        }
        std::string text = LocalizedString(rows[position]);
        if (line == CountLine && aSelectSkin <= SpecialColor) {
            text = ReplaceAll(text, "{0}", std::to_string(aSelectSkin == SpecialColor ? 1 : aSelectSkin - 1));
        }
        SetText(lockMsgText[line].Txt, std::move(text));
    }
    Object().SetActive(true);
}

void UnLockSkinUI::SetMsg(std::vector<std::string> msgs, DefaultMainMenuScreen* menuScreen) {
    _msgs = std::move(msgs);
    _menuScreen = menuScreen;
    nowShowMsgIndex = 0;
    SetText(msgText, _msgs.empty() ? "" : _msgs.front());
}

/// A press lasts one step, which may be any number of frames.
void UnLockSkinUI::OnFixedStep() {
    if (Kordo::IsConfirmButtonDown(1) || Kordo::IsConfirmButtonDown(2)) ConfirmBtnDown();
}

void UnLockSkinUI::ConfirmBtnDown() {
    Kordo::PlaySound(confirmSound);
    if (HasIndex(_msgs, ++nowShowMsgIndex)) return SetText(msgText, _msgs[nowShowMsgIndex]);
    if (_menuScreen) _menuScreen->UnlockMsgIsDone();
    Object().SetActive(false);
}
