/*
 * Starts a named door and then polls it until its animation counts as done. The polling matters to
 * the door too: an opening one does not remove itself before `AnimeDone` has answered true.
 */
#include "screens/extras/door_screen_action.h"

#include <memory>

#include "screens/extras/default_fade_in_out_door_screen.h"
#include "stage/script/stage_actions.h"

namespace {

class SwitchUIScreenAction : public StageAction {
    bool OnStart(ActionOrder& order) override {
        m_DefaultFadeInOutDoorScreen = NamedComponent<DefaultFadeInOutDoorScreen>(order, "ScreenName");
        if (m_DefaultFadeInOutDoorScreen) m_DefaultFadeInOutDoorScreen->StartAnime = true;
        return true;
    }
    bool OnUpdate(ActionOrder&) override {
        // Without a door there is nothing to wait for, so a script does not hang on it.
        return !m_DefaultFadeInOutDoorScreen || m_DefaultFadeInOutDoorScreen->AnimeDone();
    }

    Handle<DefaultFadeInOutDoorScreen> m_DefaultFadeInOutDoorScreen;
};

}  // namespace

void AddDoorScreenAction(StageBuilder& builder) {
    builder.StageActions["SwitchUIScreen"] = std::make_unique<SwitchUIScreenAction>();
}
