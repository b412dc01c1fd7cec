/*
 * Shows one side's hovered fighter as a tinted image and as a model in a small studio room. Show
 * rebuilds the model when the fighter or colour changes, and Greet plays the selection animation
 * on the model that Show left.
 */
#include "screens/selection/fighter_preview.h"

#include "fighters/character_info.h"
#include "fighters/skins.h"
#include "platform/animation/clip_player.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/decoration.h"
#include "platform/ui/image.h"
#include "screens/menus/display_model.h"

namespace {

void Remove(Handle<SceneObject>& object) {
    if (!object) return;
    object->SetActive(false);
    object->Destroy();
    object = nullptr;
}

}  // namespace

void FighterPreview::Show(const Ref<CharacterInfo>& character, int color, bool isLocked) {
    if (!IsRunning()) return;
    if (auto* image = Object().Get<Image>()) {
        image->SetEnabled(character != nullptr);
        image->color = isLocked ? lockedColor : Color::White();
    }
    // Stands after the tint, since the lock can change while fighter and colour stay the same.
    if (character == shown && color == shownColor) return;
    // A mere colour change does not replay the entrance.
    if (auto* entrance = Object().Get<Entrance>(); entrance && character != shown) entrance->Replay();
    shown = character;
    shownColor = color;

    // A skin goes only onto a fresh model.
    Remove(model);
    if (!character) return;
    if (!room) room = Instantiate(studio.Get());
    model = room ? CreateDisplayModel(*character) : nullptr;
    if (!model) return;
    model->SetParent(room->FindChild("Stand"), false);
    ApplySkin(*model, character->customSkin, color);
}

void FighterPreview::Greet() {
    StopAllRoutines();
    StartRoutine(PlayGreeting());
}

Routine FighterPreview::PlayGreeting() {
    const Handle<ClipPlayer> player = model ? model->Get<ClipPlayer>() : nullptr;
    if (!player || !shown->selectionAnimation) co_return;
    player->Play(player->AddClip(shown->selectionAnimation, "Select", 1, WrapMode::ClampForever));
    co_await Wait::Seconds(shown->selectionAnimation->length);
    // The model may have been replaced during the wait, so the handle is tested again.
    if (player) player->Play("Idle");
}

void FighterPreview::OnDisable() {
    Remove(room);
    // The model stands inside the room and goes with it. Clearing the fighter makes the next Show
    // build both anew.
    model = nullptr;
    shown = nullptr;
}
