/*
 * Moves the texture offset of the image on the same object a little at each fixed step.
 */
#include "screens/menus/spinning_back_ground.h"

#include "core/subsystems.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "screens/flow/process_control_config.h"

void SpinningBackGround::OnFixedStep() {
    Image* image = Object().Get<Image>();
    if (!image) return;
    const ProcessControlConfig* flow = Kordo::processControlConfig;
    if (resetOffset) {
        image->textureOffset = {0, 0};
    } else if (!flow || flow->_nowProcessStatus != NowProcessStatus::OptionSetting) {
        // At the default 0.05 per second, a shift by one full picture takes 20 seconds.
        image->textureOffset += Vector2(_x, _y) * Time::FixedStep();
    }
}
