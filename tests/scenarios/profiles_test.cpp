/// Each profile's devices, all the way to a fighter.
#include <gmock/gmock.h>

#include "core/battle_flow.h"
#include "core/config.h"
#include "fighters/controls_script.h"
#include "platform/devices/feed.h"
#include "platform/ui/ui_rect.h"
#include "sim/game_driver.h"

namespace {

class Fighting : public testing::Test {
protected:
    // The driver is built here and not in a constructor, because each test chooses its own
    // profile; `game` stays empty until this has run. A failed ASSERT in a helper leaves the
    // helper alone, so the test would still go on after it.
    void Start(Profile profile) {
        game.emplace(DriverOptions{.profile = profile, .settings = {"debug.start=versus"}});
        ASSERT_TRUE(game->RunUntil([] { return Kordo::p1ControlsScript && !Kordo::isPauseTimer() && !IsLocked(); }));
    }
    static bool IsLocked() { return Kordo::config->lockInputs || Kordo::config->lockMovements; }

    /// How far the fighter goes to the right in a moment.
    float Walked(int player) {
        // The result is signed: a fighter that goes from x = 2 to x = 1.2 gives -0.8, which is how
        // a test sees a walk to the left.
        const SceneObject& fighter = Kordo::GetControlsScript(player)->Object();
        const float before = fighter.Position().x;
        game->RunSeconds(0.3);
        return fighter.Position().x - before;
    }

    static Vector2 Middle(const char* control) { return SceneObject::Find(control)->Get<UiRect>()->WorldCenter(); }

    std::optional<GameDriver> game;
};

TEST_F(Fighting, APadPluggedInDuringTheRoundJoinsTheKeyboard) {
    Start(Profile::Desktop);
    GameDriver::Hold(KeyCode::RightArrow);
    EXPECT_GT(Walked(2), 0.5f);
    // The right arrow is still held for the second fighter, so the new pad has to drive the first
    // one.
    Devices::Feed::PadAxis(game->ConnectPad(), PadAxis::LeftX, -1);
    EXPECT_LT(Walked(1), -0.5f);
}

TEST_F(Fighting, AConsolesSecondPadMovesTheSecondFighter) {
    Start(Profile::Console);
    game->ConnectPad();
    // The first pad is there to take the first fighter. The second call's result names the pad
    // whose button is pressed.
    Devices::Feed::PadButton(game->ConnectPad(), PadButton::DpadRight, true);
    EXPECT_GT(Walked(2), 0.5f);
}

TEST_F(Fighting, OneThumbWalksWhileTheOtherStrikes) {
    Start(Profile::Touch);
    Kordo::CouldDisplayMobileInput = true;
    game->RunFrames(2);
    const Vector2 stick = Middle("TouchControls/Stick");
    Devices::Feed::Touch(1, stick, true);
    game->RunFrames(2);
    // The same touch number moves 400 to the side without being lifted, so it is still one press
    // that began on the stick. It also stays down while touch 2 strikes.
    Devices::Feed::Touch(1, stick + Vector2(400, 30), true);
    EXPECT_GT(Walked(1), 0.5f) << "the stick keeps a thumb that slides off it";

    Devices::Feed::Touch(2, Middle("TouchControls/Heavy"), true);
    EXPECT_TRUE(game->RunUntil([] { return Kordo::p1ControlsScript->state.currentMove != nullptr; }, 0.3));
}

}  // namespace
