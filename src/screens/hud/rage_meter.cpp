/*
 * Reads one fighter's rage afresh in each late frame and sets the fill and both effects from it,
 * keeping no progress between frames.
 */
#include "screens/hud/rage_meter.h"

#include "core/battle_flow.h"
#include "fighters/character_info.h"
#include "fighters/controls_script.h"
#include "platform/ui/image.h"
#include "screens/widgets/show.h"

void RageMeter::OnLateFrame() {
    const ControlsScript* fighter = Kordo::GetControlsScript(player);
    if (!fighter || !fighter->myInfo) return;
    const CharacterInfo& character = *fighter->myInfo;
    const float share =
        Math::InverseLerp(0, static_cast<float>(character.MaxRagePower), character.state.currentRagePower);
    const bool isRaging = fighter->state.rageParticleIsUsing;
    if (fill) fill->fillAmount = share;
    // The second test keeps this up during rage even when the share is below 1.
    SetShown(readyFx, share >= 1 || isRaging);
    SetShown(ragingFx, isRaging);
}
