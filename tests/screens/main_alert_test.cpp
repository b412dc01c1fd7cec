/*
 * Drives the round banner one fixed update at a time and counts how many updates pass before its
 * words, opaque at first, turn transparent and begin to fade in.
 */
#include <gtest/gtest.h>

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/hud/main_alert_control.h"
#include "support/runtime_fixture.h"

namespace {

class MainAlerts : public RuntimeTest {
protected:
    MainAlertControl* banner = Spawn(R"(
MainAlertControl: {roundGroup: ./Round, roundImgae: ./Round/Word, roundNumText: ./Round/Number, roundFadeInSpeed: 0.25}
children:
  Round:
    active: false
    children:
      Word: {Image: {}}
      Number: {Text: {}})")
                                   ->Get<MainAlertControl>();
};

// A wait that ends exactly on zero still ends: the round's words fade in.
TEST_F(MainAlerts, TheRoundsWordsFadeInWhenTheirWaitRunsOut) {
    const float step = Time::FixedStep();
    const struct {
        // A wait that is no multiple of the step ends on the next whole one: 2.5 steps take 3.
        float wait;
        int steps;
    } cases[] = {{step, 1}, {2 * step, 2}, {2.5f * step, 3}};
    for (const auto& c : cases) {
        banner->roundActiveTime = c.wait;
        banner->NewRound(false, 2);
        Image& word = *banner->roundImgae->Get<Image>();
        // Set opaque by hand, so that the drop to 0 marks the update in which the wait ends.
        word.color.a = 1;
        int steps = 0;
        // The limit of 10 turns a fade that does not begin into a failed count, not an endless
        // loop.
        while (word.color.a != 0 && steps < 10) {
            banner->DoFixedUpdate();
            ++steps;
        }
        EXPECT_EQ(steps, c.steps) << c.wait / step << " steps";
        EXPECT_EQ(banner->roundNumText->color.a, 0);
        banner->DoFixedUpdate();
        // One update adds the authored roundFadeInSpeed, 0.25, to an alpha of 0.
        EXPECT_EQ(word.color.a, 0.25f) << "and then grow opaque";
    }
}

}  // namespace
