/*
 * Computes each look from the real-time clock or a widget's glow whenever Adjust is called, so the
 * looks need no stepping from frame to frame. The effects multiply or add to the look they are
 * given, so several can act on one object. Drift is the exception: it changes the image itself in
 * OnFrame.
 */
#include "platform/ui/decoration.h"

#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/selectable.h"

namespace {

float EaseOut(float progress) { return 1 - Math::Pow(1 - Math::Clamp01(progress), 3); }

/// Moves the look towards another by `amount`.
void Blend(Look& look, Vector2 offset, float scale, float alpha, float amount) {
    look.offset += offset * amount;
    look.scale *= Math::Lerp(1, scale, amount);
    look.alpha *= Math::Lerp(1, alpha, amount);
}

}  // namespace

// With a delay of 0.1 and a stagger of 0.05, the sibling at index 3 starts after 0.25 seconds.
void Entrance::Replay() { startTime = Time::Real() + delay + stagger * static_cast<float>(Object().SiblingIndex()); }

void Entrance::Adjust(Look& look) const {
    // Before `startTime` the progress is negative and clamps to 0, so the object waits in its full
    // starting look.
    if (seconds > 0) Blend(look, from, scale, alpha, 1 - EaseOut((Time::Real() - startTime) / seconds));
}

void Pulse::Adjust(Look& look) const {
    look.degrees += Math::Repeat(Time::Real() * spin, 360);
    if (seconds <= 0) return;
    const float phase = Math::Repeat(Time::Real(), seconds) / seconds;
    // The cosine makes the amount 0 at phase 0, 1 at phase 0.5 and 0 again at 1, so the cycle
    // repeats without a jump.
    Blend(look, offset, scale, alpha, (1 - Math::Cos(2 * Math::Pi * phase)) / 2);
}

void Drift::OnFrame() {
    auto* image = Object().Get<Image>();
    if (!image) return;
    const Vector2 offset = image->textureOffset + speed * Time::RealDelta();
    image->textureOffset = {Math::Repeat(offset.x, 1), Math::Repeat(offset.y, 1)};
}

void Highlight::Adjust(Look& look) const {
    const auto* widget = Object().GetInParents<Selectable>();
    const float glow = widget ? EaseOut(widget->Glow()) : 0;
    Blend(look, offset, scale, 1, glow);
    look.alpha *= Math::Lerp(restAlpha, 1, glow);
    if (wipe) look.reveal *= glow;
    if (color) {
        look.color = *color;
        look.colorBlend = glow;
    }
}
