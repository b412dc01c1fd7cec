/*
 * Takes input by the longer ways that the other input tests skip: through SDL's event queue and
 * through the main loop's own steps. One test attaches a virtual joystick to SDL, presses it and
 * pulls it out; the other taps a key faster than a step and counts the presses at several frame
 * rates.
 */
#include <SDL.h>

#include "input/input_fixture.h"
#include "platform/devices/devices.h"
#include "platform/devices/sdl_feed.h"
#include "platform/scene/main_loop.h"

namespace {

class RealDevices : public InputTest {
protected:
    void PumpAndStep() {
        // Empties the queue first, so that whatever happened since the last call falls into one
        // step.
        for (SDL_Event event; SDL_PollEvent(&event);) Devices::FeedSdlEvent(event, {});
        Step();
    }
};

TEST_F(RealDevices, APadPluggedInLaterDrivesItsPlayerAndLetsGoWhenPulledOut) {
    // SDL drops joystick events while no window has the focus, unless this is set.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    Devices::OpenSdlFeed();
    // A real pad would hold the first place, and the virtual one would not drive player 1.
    if (Devices::ConnectedPad(0)) GTEST_SKIP() << "a real pad is plugged in";
    Launch();

    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    for (int trigger : {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT}) {
        // Triggers rest at the low end of the raw range; in the middle they would read as half
        // pulled.
        SDL_JoystickSetVirtualAxis(pad, trigger, SDL_JOYSTICK_AXIS_MIN);
    }
    PumpAndStep();
    EXPECT_EQ(log.Count("OnControllerConnected - "), 1);

    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    PumpAndStep();
    EXPECT_EQ(Held(), "1:Up 1:Button1");

    // Button and stick are still held, so letting go has to follow from the removal alone.
    SDL_JoystickDetachVirtual(index);
    PumpAndStep();
    EXPECT_EQ(Held(), "");
    SDL_JoystickClose(pad);
    Devices::CloseSdlFeed();
}

TEST_F(RealDevices, APressShorterThanAStepCountsOnceAtAnyDrawingRate) {
    Launch();
    Devices::Install();
    int stepPresses = 0, framePresses = 0;
    MainLoop::OnStepBegin.Subscribe([&] {
        Step();
        stepPresses += controllers[0]->GetButtonDown(ButtonPress::Button1);
    });
    MainLoop::OnFrameEnd.Subscribe([&] { framePresses += Devices::Frame().KeyDown(KeyCode::T); });

    constexpr int Presses = 10;
    for (int rate : {24, 60, 144, 500}) {
        stepPresses = framePresses = 0;
        for (int i = 0; i < Presses; ++i) {
            Devices::Feed::Key(KeyCode::T, true);
            // The key is up again before a frame runs, so a look at its present state would miss
            // the press.
            Devices::Feed::Key(KeyCode::T, false);
            // Gives each press a little over a tenth of a second at any rate: 3 frames at 24, 51
            // frames at 500.
            RunFrames(rate / 10 + 1, 1.0 / rate);
        }
        EXPECT_EQ(stepPresses, Presses) << rate;
        EXPECT_EQ(framePresses, Presses) << rate;
    }
}

}  // namespace
