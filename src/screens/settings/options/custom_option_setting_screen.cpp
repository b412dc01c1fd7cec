/*
 * Leads from the main options page to the system, control and tutorial pages and back, with
 * _optionSetting naming the page that gets the input. On the main and system pages this screen
 * moves its own cursor, and PlaceMarker redraws the highlight after each step; the other two pages
 * are handed the inputs as they come. OpenPage and GoMainOption keep the main page's cursor in
 * mainOptionSelectIndex, so that the player returns to the entry that was left.
 */
#include "screens/settings/options/custom_option_setting_screen.h"

#include "core/sound.h"
#include "input/tables/switch_input.h"
#include "platform/base/lists.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "screens/screen_switch.h"
#include "screens/settings/options/game_options_controller.h"
#include "screens/widgets/show.h"

namespace {

using enum OptionsSetting;

/// Seconds for which the main page stays deaf to the press that closed the control page.
constexpr float ControlPageCloseDelay = 0.01f;
constexpr Color SelectedTextColor{1, 0.92f, 0.016f, 1};

}  // namespace

void CustomOptionSettingScreen::OnStart() {
    Kordo::AddShowScreen(this);
    KordoScreen::OnStart();
    PlaceMarker();
}

void CustomOptionSettingScreen::OnHide() {
    KordoScreen::OnHide();
    nowSelectIndex = 0;
}

void CustomOptionSettingScreen::DoFixedUpdate(const InputTable& player1PreviousInputs,
                                              const InputTable& player1CurrentInputs,
                                              const InputTable& player2PreviousInputs,
                                              const InputTable& player2CurrentInputs) {
    if (StatusOf(*this) != NowProcessStatus::OptionSetting) return;
    if (_optionSetting == Option || _optionSetting == GameSetting) {
        ClearSelection();
        CursorScreen::DoFixedUpdate(player1PreviousInputs, player1CurrentInputs, player2PreviousInputs,
                                    player2CurrentInputs);
        return PlaceMarker();
    }

    // Only the control and tutorial pages get this far. If the page is not set, the step ends back
    // on the main page, as nothing else would take the input.
    KordoScreen* page = _optionSetting == Tutorial ? tutorial : controlOptions;
    if (page)
        page->DoFixedUpdate(player1PreviousInputs, player1CurrentInputs, player2PreviousInputs, player2CurrentInputs);
    // The tutorial closes itself on cancel.
    if (!page || (_optionSetting == Tutorial && !page->IsVisible())) GoMainOption();
}

void CustomOptionSettingScreen::CustomMoveCursor(const CursorPress& press) {
    const std::vector<SceneObject*> entries = Entries();
    if (press.rows != 0 && !entries.empty()) {
        // The cursor stops at the ends: with 5 entries, one row down from 4 stays at 4. The list
        // must not be empty here, because the upper bound would then be -1, below the lower one.
        nowSelectIndex = std::clamp(nowSelectIndex + press.rows, 0, Count(entries) - 1);
        Kordo::PlaySound(sounds.moveCursorSound);
    }
    if (press.horizontal != 0 && IsOnOptionRow()) {
        // The value changes first, as that also updates which arrows are locked, and a locked
        // arrow is not lit.
        gameOptions->SettingOption(nowSelectIndex, press.horizontal < 0);
        gameOptions->SubOptionDoHightLight(nowSelectIndex, press.horizontal < 0);
    }
    if (press.confirmButtonDown && HasIndex(entries, nowSelectIndex)) {
        if (auto* button = entries[nowSelectIndex]->Get<Button>()) button->Click();
    }
    if (press.cancelButtonDown) BackButtonDown();
}

// The control and tutorial pages give an empty list, so there the cursor has nothing to stand on.
std::vector<SceneObject*> CustomOptionSettingScreen::Entries() const {
    std::vector<SceneObject*> entries;
    if (_optionSetting == GameSetting && gameOptions) {
        for (const GameOptionGroup* row : gameOptions->GameOptions) entries.push_back(&row->Object());
    } else if (_optionSetting == Option) {
        entries.assign(mainOptions.canSelectOption.begin(), mainOptions.canSelectOption.end());
    }
    return entries;
}

bool CustomOptionSettingScreen::IsOnOptionRow() const {
    // The system page lists its settings first and its buttons after them. With 7 settings, say,
    // index 6 is still a setting and index 7 is the first button.
    return _optionSetting == GameSetting && gameOptions && HasIndex(gameOptions->SettingOptions, nowSelectIndex);
}

void CustomOptionSettingScreen::PlaceMarker() {
    const std::vector<SceneObject*> entries = Entries();
    for (int i = 0; i < Count(entries); ++i) {
        if (auto* button = entries[i]->Get<Button>()) button->marked = i == nowSelectIndex;
    }
    if (_optionSetting == GameSetting && gameOptions)
        ChangeGameOptionTextColor(gameOptions->GameOptions, nowSelectIndex);

    // Setting rows have their own light, so the marker is for buttons alone.
    const bool isOnButton = HasIndex(entries, nowSelectIndex) && !IsOnOptionRow();
    SetShown(selectedBtnBack, isOnButton);
    if (!selectedBtnBack || !isOnButton) return;
    // Positions are read just below, and on a page that has just been switched on they would
    // otherwise be out of date.
    Canvas::UpdateLayouts();
    selectedBtnBack->SetPosition(entries[nowSelectIndex]->Position());
}

void CustomOptionSettingScreen::ChangeGameOptionTextColor(std::span<const Handle<GameOptionGroup>> rows,
                                                          int nowSelect) {
    for (int i = 0; i < Count(rows); ++i) SetShown(rows[i]->SelectBack, i == nowSelect);
}

void CustomOptionSettingScreen::ChangeOptionTextColor(std::span<const Handle<SceneObject>> objects, int nowSelect) {
    for (int i = 0; i < Count(objects); ++i) {
        Text* text = objects[i] ? objects[i]->GetInChildren<Text>() : nullptr;
        if (text) text->color = i == nowSelect ? SelectedTextColor : Color::White();
    }
}

void CustomOptionSettingScreen::GoVideoSetting() { OpenPage(GameSetting); }
void CustomOptionSettingScreen::GoTutorial() { OpenPage(Tutorial); }

void CustomOptionSettingScreen::GoControlOption() {
    if (SwitchInput::IsSwitch() && !SwitchInput::GetHasOpen()) SwitchInput::OpenSetting(0);
    OpenPage(ControlSetting);
}

void CustomOptionSettingScreen::OpenPage(OptionsSetting page) {
    // Keeps the main page's cursor and starts the new page at its top. This counts on being called
    // from the main page; from another one, that page's cursor would be kept instead.
    mainOptionSelectIndex = std::exchange(nowSelectIndex, 0);
    _optionSetting = page;
    ShowPage(page);
    Kordo::PlaySound(sounds.selectSound);
}

// Changes only what is visible and leaves _optionSetting to the caller, which lets GoMainOption
// show the main page before it takes input. The marker stays hidden until PlaceMarker finds its
// new place.
void CustomOptionSettingScreen::ShowPage(OptionsSetting page) {
    SetShown(mainOptions.uiGroup, page == Option);
    SetShown(systemPage, page == GameSetting);
    if (controlOptions) controlOptions->Object().SetActive(page == ControlSetting);
    if (tutorial) tutorial->Object().SetActive(page == Tutorial);
    SetShown(_title, page == Option || page == GameSetting);
    SetShown(selectedBtnBack, false);
}

void CustomOptionSettingScreen::GoMainOption() {
    nowSelectIndex = mainOptionSelectIndex;
    ShowPage(Option);
    if (_optionSetting == ControlSetting) {
        // Until the delay is over, _optionSetting still names the control page, so the closing
        // press cannot also act on the main page.
        StartRoutine(DelaySwitchOptionSetting());
        return;
    }
    _optionSetting = Option;
    Kordo::PlaySound(sounds.cancelSound);
}

Routine CustomOptionSettingScreen::DelaySwitchOptionSetting() {
    co_await Wait::Seconds(ControlPageCloseDelay);
    _optionSetting = Option;
}

void CustomOptionSettingScreen::BackButtonDown() {
    if (_optionSetting != Option) return GoMainOption();
    CloseOptionSettingScreen();
    Kordo::PlaySound(sounds.cancelSound);
}
