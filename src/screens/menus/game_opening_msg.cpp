/*
 * Shows the text table's message and swaps it at most once for a text supplied through the
 * setters. SetMessage raises isInitMsg when that text is for the current language, and OnFrame
 * then makes the swap. Confirm reports to the menu, if one was given, and switches the object off.
 */
#include "screens/menus/game_opening_msg.h"

#include <array>

#include "core/players.h"
#include "core/sound.h"
#include "foundation/option_helper.h"
#include "input/player_controllers.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/ui/text.h"
#include "screens/menus/default_main_menu_screen.h"

namespace {

constexpr int OpeningMessageText = 253;
constexpr float TextDelay = 0.2f;

}  // namespace

void GameOpeningMsg::DoOpenOpeningMsg(DefaultMainMenuScreen* menu) {
    _menuScreen = menu;
    Object().SetActive(true);
}

void GameOpeningMsg::ConfirmBtnDown() {
    Kordo::PlaySound(confirmSound);
    if (_menuScreen) _menuScreen->OpeningMsgIsDone();
    Object().SetActive(false);
}

void GameOpeningMsg::OnCreate() {
    if (_MsgUI) _MsgUI->text = LocalizedString(OpeningMessageText);
}

void GameOpeningMsg::OnStart() { StartRoutine(ShowTextSoon()); }

Routine GameOpeningMsg::ShowTextSoon() {
    co_await Wait::Seconds(TextDelay);
    if (_MsgUI) _MsgUI->Object().SetActive(true);
}

void GameOpeningMsg::OnFrame() {
    if (!MsgSetDone && isInitMsg && !TestDefaultMsg) {
        // Set even when the replacement turns out empty, so the choice is made once and a text
        // that arrives later is not shown.
        MsgSetDone = true;
        const std::string* replacement = Replacement();
        if (!replacement || replacement->empty()) {
            Log::Info("Not Setting Msg");
        } else if (_MsgUI) {
            // A supplied text marks a line break as a backslash and an n, two characters, which
            // become one real newline.
            _MsgUI->text = ReplaceAll(*replacement, "\\n", "\n");
        }
    }
    if (Kordo::IsConfirmButtonDown(1) || Kordo::IsConfirmButtonDown(2)) ConfirmBtnDown();
}

void GameOpeningMsg::SetMessage(std::string& message, std::string text) {
    message = std::move(text);
    // Compares addresses, not texts: it asks whether the field just written is the one for the
    // current language.
    if (&message == Replacement()) isInitMsg = true;
}

const std::string* GameOpeningMsg::Replacement() const {
    const std::array messages{&_msgChnT, &_msgChnS, &_msgEn, &_msgJp, &_msgFr};
    const int language = OptionHelper::GetLanuageValueIndex();
    return HasIndex(messages, language) ? messages[language] : nullptr;
}
