/*
 * Runs a conversation as a small state machine: fixed steps collect button presses, and frames
 * spend them, together with the pointer, on completing the text, turning the page or finishing.
 * Turning a page loads its text and name, gives both pictures their actions, places the plate and
 * restarts the typing from zero characters. startAddChar tells whether typing is under way, and
 * timer keeps a press from turning the page too early. Once a page is up, dialogDataIndex is one
 * ahead of it.
 */
#include "screens/story/dialog/dialog_controller.h"

#include <utility>

#include "core/config.h"
#include "core/players.h"
#include "fighters/roster.h"
#include "foundation/localization.h"
#include "input/kordo_controller.h"
#include "input/player_controllers.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/devices/devices.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "screens/story/dialog/custom_dialog_screen.h"
#include "screens/story/dialog/dialog_image_action.h"
#include "screens/widgets/show.h"

namespace {

constexpr int SettingDialogLanguage = 1;
constexpr float SecondsPerCharacter = 0.05f;
/// Seconds for which a page cannot be turned: after it opens, and after a press has completed its text.
constexpr float NewPageGuard = 1;
constexpr float CompletedPageGuard = 0.7f;
/// Row 920 + n names fighter n in the story.
constexpr int FirstStoryNameRow = 920;
constexpr char ChosenFighter[] = "%character%";

bool IsPointerPressed() {
    const auto touches = Devices::Touches();
    return Devices::Frame().KeyDown(KeyCode::Mouse0) ||
           std::any_of(touches.begin(), touches.end(), [](const Devices::Touch& touch) { return touch.began; });
}

template <class Assets>
bool HasAsset(const Assets& assets, int index, std::string_view kind) {
    // An index outside the list, such as the default -1, or an empty entry costs the page just
    // that one action.
    if (HasIndex(assets, index) && assets[index]) return true;
    Log::ErrorOnce("A conversation asks for {} {}, which it does not have", kind, index);
    return false;
}

}  // namespace

void DialogController::OnStart() {
    if (BackGround) BackGround->sprite = BackGroundSprite;
}

void DialogController::OnFixedStep() {
    if (!StartDialog || ForSettingDialog) return;
    const KordoController* controller = Kordo::GetPlayer1Controller();
    // Several steps may pass before the next frame, so the result is added to the flag; a plain
    // assignment would lose a press from an earlier step.
    isConfirmPressed |= Kordo::IsConfirmButtonDown(1);
    isStartPressed |= controller && controller->GetButtonDown(ButtonPress::Start);
}

void DialogController::OnFrame() {
    if (!StartDialog) return;
    // The exchange stands first because || stops at the first true operand: behind the pointer
    // test, a stored confirm could survive a click and count again on the next frame.
    const bool isPressed = std::exchange(isConfirmPressed, false) || IsPointerPressed();
    timer -= Time::Delta();
    if (startAddChar) Type(isPressed);

    // Evaluated after Type, so a press that has just completed the text finds timer at 0.7 and
    // cannot also turn the page.
    const bool asksForMore = isPressed && !startAddChar && timer < 0;
    if (HasIndex(dialogDatas, dialogDataIndex)) {
        // The first page opens without a press. After the last of three pages the index is 3, so
        // the next accepted press goes to Finish.
        if (firstOpen || asksForMore) TurnPage();
    } else if (asksForMore) {
        Finish();
    }
    if (std::exchange(isStartPressed, false)) Finish();
}

void DialogController::Type(bool isPressed) {
    charTimer -= Time::Delta();
    if (isPressed) {
        ShowCharacters(textContent.size());
        timer = CompletedPageGuard;
    } else if (charTimer < 0) {
        // One frame adds one character at most and the overshoot of charTimer is dropped, so
        // typing never exceeds 20 characters a second and slows down with long frames.
        ShowCharacters(charCount + 1);
        charTimer = SecondsPerCharacter;
    }
}

void DialogController::ShowCharacters(std::size_t count) {
    charCount = count;
    // An empty text is complete at once, leaving just the page guard to wait for.
    startAddChar = charCount < textContent.size();
    // Cutting by code point and encoding afterwards keeps a multi-byte character from being split.
    SetText(dialogContent, EncodeUtf8(textContent.substr(0, charCount)));
}

void DialogController::TurnPage() {
    DoUpdateDialog();
    timer = NewPageGuard;
    firstOpen = false;
    ++dialogDataIndex;
}

void DialogController::Finish() const {
    if (auto* screen = Object().Get<CustomDialogScreen>()) screen->DialogIsFinish();
}

std::string DialogController::Row(int id) const {
    const int language = ForSettingDialog ? SettingDialogLanguage : Kordo::GetNowLanguageSettingIndex();
    return Localization::Instance().GetLocalizationDataByIDAndLanguage(language, id);
}

std::string DialogController::SpeakerName(int id) const {
    std::string name = Row(id);
    const int fighter = Kordo::RosterIndexOf(Kordo::GetPlayer1().get());
    // A player 1 fighter outside the roster leaves the placeholder in the name. Roster index 3
    // would take row 923.
    if (fighter < 0 || !Contains(name, ChosenFighter)) return name;
    return ReplaceAll(name, ChosenFighter, Row(FirstStoryNameRow + fighter));
}

void DialogController::PlaceSpeakerPlate(const DialogData& page) {
    if (!speakerPlate) return;
    const auto stepsIn = [](const DialogActionData& picture, float towardsMiddle) {
        return picture.displayCharacter && HasItem(picture.actions, DialogAction::OffSet) &&
               picture.offSet.x * towardsMiddle > 0;
    };
    // A right picture with x -30 gives -30 * -1 = 30, above 0, so the plate moves by
    // +speakerPlateShift. The left picture is tested first and wins if both step in; if neither
    // does, the plate returns home.
    const float side = stepsIn(page.leftCharacterAction, 1) ? -1.0f : stepsIn(page.rightCharacterAction, -1) ? 1.0f : 0;
    // Stored once, so each page shifts from the same place and the shifts do not add up.
    if (!plateHome) plateHome = speakerPlate->LocalPosition();
    speakerPlate->SetLocalPosition(*plateHome + Vector3(side * speakerPlateShift, 0, 0));
}

void DialogController::DoUpdateDialog() {
    if (!HasIndex(dialogDatas, dialogDataIndex)) return Log::Error("A conversation has no page {}", dialogDataIndex);
    const DialogData& page = dialogDatas[dialogDataIndex];
    // The table writes a line break as a backslash and an n; replaced before decoding, it is typed
    // as one character.
    textContent = DecodeUtf8(ReplaceAll(Row(page.dialogID), "\\n", "\n"));
    SetText(characterName, SpeakerName(page.characterNameID));
    SetShown(DialogBox, page.dialogDisplay);
    ShowCharacter(RightCharacter, page.rightCharacterAction);
    ShowCharacter(LeftCharacter, page.leftCharacterAction);
    PlaceSpeakerPlate(page);
    // Needs the new textContent, since this call compares its length with 0 to switch the typing
    // on.
    ShowCharacters(0);
}

void DialogController::ShowCharacter(DialogImageAction* image, const DialogActionData& data) const {
    SetShown(image, data.displayCharacter);
    if (image && data.displayCharacter) HandleImageAction(*image, data);
}

void DialogController::HandleImageAction(DialogImageAction& image, const DialogActionData& data) const {
    const auto& [sprites, sounds, objects] = baseDialogAsset;
    // Clears what the previous page left on this picture; after the loop it would cancel the
    // objects just requested.
    image.NewActionRefresh();
    for (const DialogAction action : data.actions) {
        switch (action) {
            case DialogAction::None: break;
            case DialogAction::SetCharacterSprite:
                if (!HasAsset(sprites, data.characterSpriteIndex, "picture")) break;
                image.ChangeSprite(sprites[data.characterSpriteIndex]);
                break;
            case DialogAction::OffSet: image.SetOffSet(data.offSet); break;
            case DialogAction::CreateObj:
                if (!HasAsset(objects, data.ObjIndex, "object")) break;
                image.CreateObj(objects[data.ObjIndex], data.ObjOffSet, data.delayCreateObj);
                break;
            case DialogAction::PlaySFX:
                if (!HasAsset(sounds, data.SFXIndex, "sound")) break;
                image.PlaySFX(sounds[data.SFXIndex], data.delayPlaySFX);
                break;
        }
    }
}
