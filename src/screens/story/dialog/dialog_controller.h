/// Plays a conversation: types each page out, and turns it on a click or on player 1's confirm.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/scene_object.h"
#include "screens/screen_records.h"
#include "screens/story/dialog/dialog_data.h"

class DialogImageAction;
class Image;
class Text;

class DialogController : public Component {
public:
    Handle<Image> BackGround;
    Handle<DialogImageAction> RightCharacter, LeftCharacter;
    Handle<SceneObject> DialogBox;
    Handle<Text> characterName, dialogContent;
    Ref<Texture> BackGroundSprite;
    BaseDialogAsset baseDialogAsset;
    std::vector<DialogData> dialogDatas;
    /// Nothing happens until it is set, which the dialog screen does.
    bool StartDialog = false;
    /// For use outside the story: only the pointer counts, and the language is fixed. Without a dialog screen beside
    /// it, the last page stays.
    bool ForSettingDialog = false;
    /// Optional: the plate under the speaker's name, which moves this many units from where it stands towards the side
    /// that speaks, the picture that steps towards the middle.
    Handle<SceneObject> speakerPlate;
    float speakerPlateShift = 0;
    KORDO_FIELDS(BackGround, RightCharacter, LeftCharacter, DialogBox, characterName, dialogContent, BackGroundSprite,
                 baseDialogAsset, dialogDatas, StartDialog, ForSettingDialog, speakerPlate, speakerPlateShift)

    /// The next page.
    int dialogDataIndex = 0;
    /// The page is still being typed.
    bool startAddChar = false;

    /// Shows the page `dialogDataIndex`.
    void DoUpdateDialog();
    void HandleImageAction(DialogImageAction& image, const DialogActionData& data) const;

    void OnStart() override;
    void OnFixedStep() override;
    void OnFrame() override;

private:
    std::string Row(int id) const;
    /// The row, where "%character%" stands for the story's name of the fighter whom player 1 chose.
    std::string SpeakerName(int id) const;
    void PlaceSpeakerPlate(const DialogData& page);
    void ShowCharacter(DialogImageAction* image, const DialogActionData& data) const;
    void Type(bool isPressed);
    void ShowCharacters(std::size_t count);
    void TurnPage();
    void Finish() const;

    bool firstOpen = true;
    std::optional<Vector3> plateHome;
    /// Seconds until the next character, and until the page may be turned.
    float charTimer = 0;
    float timer = 0;
    std::u32string textContent;
    std::size_t charCount = 0;
    /// Presses belong to steps; these keep them for the next frame.
    bool isConfirmPressed = false;
    bool isStartPressed = false;
};
