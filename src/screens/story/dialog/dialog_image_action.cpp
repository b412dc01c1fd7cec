/*
 * Carries out a page's actions for one picture: sprite, offset, a spawned object and a sound.
 */
#include "screens/story/dialog/dialog_image_action.h"

#include "core/delayed_actions.h"
#include "core/sound.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/image.h"

void DialogImageAction::NewActionRefresh() {
    // Stopping the routines also cancels an object still waiting for its delay, which would
    // otherwise appear on a later page.
    StopAllRoutines();
    if (_createObj) _createObj->Destroy();
    _createObj = nullptr;
}

void DialogImageAction::ChangeSprite(const Ref<Texture>& sprite) {
    auto* image = Object().Get<Image>();
    if (!image) return;
    image->sprite = sprite;
    image->SetNativeSize();
}

void DialogImageAction::SetOffSet(Vector3 offset) {
    // The starting place is kept from the first call: from x 100, offsets 30 and then 50 end at
    // 150, not 180.
    if (!_pos) _pos = Object().LocalPosition();
    Object().SetLocalPosition(*_pos + offset);
}

void DialogImageAction::CreateObj(Template<> original, Vector3 localPosition, float delay) {
    StartRoutine(CreateAfter(original, localPosition, delay));
}

Routine DialogImageAction::CreateAfter(Template<> original, Vector3 localPosition, float delay) {
    if (delay > 0) co_await Wait::Seconds(delay);
    _createObj = Instantiate(original.Get(), &Object());
    if (_createObj) _createObj->SetLocalPosition(localPosition);
}

void DialogImageAction::PlaySFX(const Ref<AudioClip>& clip, float delay) {
    // The lambda copies the reference to the clip, because the parameter may be gone when the
    // delay ends.
    Kordo::DelayLocalAction([clip] { Kordo::PlaySound(clip); }, delay);
}
