/*
 * Uncovers one block of the picture. The enabled state of the Image is the only record of whether
 * the cover is on: HideImage clears it and isShow reads it.
 */
#include "screens/story/unlock/unlock_block_act.h"

#include "core/sound.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/image.h"

namespace {

constexpr float EffectSeconds = 1;

}  // namespace

void UnlockBlockAct::HideImage() {
    if (auto* cover = Object().Get<Image>()) cover->SetEnabled(false);
}

bool UnlockBlockAct::isShow() const {
    const auto* cover = Object().Get<Image>();
    return cover && cover->IsEnabled();
}

void UnlockBlockAct::SetUnlockFX(Template<> effect, Ref<AudioClip> clip) {
    UnlockFX = effect;
    FXSound = std::move(clip);
}

void UnlockBlockAct::StartAct() {
    // Without an effect instance, the sound still plays and the cover still comes off.
    if (SceneObject* effect = Instantiate(UnlockFX.Get(), &Object())) {
        effect->SetLocalPosition(Vector3(0));
        effect->SetLocalScale(Vector3(1));
        effect->DestroyAfter(EffectSeconds);
    }
    Kordo::PlaySound(FXSound);
    // A block without an Image already counts as uncovered.
    HideImage();
}
