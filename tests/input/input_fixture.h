/// The input layer as the manager sets it up, with the shipped inputs and two players' controllers, but no game.
#pragma once

#include <gmock/gmock.h>

#include <array>

#include "core/config.h"
#include "input/input_controller.h"
#include "input/kordo_controller.h"
#include "input/mapping/joystick_data_manager.h"
#include "input/mapping/keyvane.h"
#include "input/tables/c_mobile_input.h"
#include "input/tables/rewired_mgr.h"
#include "input/tables/switch_input.h"
#include "platform/content/content.h"
#include "platform/devices/feed.h"
#include "platform/devices/profile.h"
#include "platform/scene/scenes.h"
#include "support/runtime_fixture.h"

// The constructor loads only the content and the config. A test calls Launch itself, so that it
// can plug in pads or write stored settings first, and then changes a device, steps, and reads the
// result as text.
class InputTest : public RuntimeTest {
protected:
    InputTest() {
        OpenContent();
        Kordo::config = Content::Load<GlobalInfo>("config/global_info");
    }

    /// Calling it again is a restart: only the settings store and the devices stay.
    void Launch(Profile profile = Profile::Desktop, bool usePackage = true) {
        Scenes::Clear();
        // Comes before the tables are set up, since the bindings in force depend on the profile
        // and on the package.
        SetProfile(profile, usePackage);
        // Shared state that clearing the scenes does not touch, so an exchange from before would
        // outlast the restart.
        RewiredMgr::isExchanged = false;
        CMobileInput::Init();
        SwitchInput::Init();
        RewiredMgr::Init();
        ScanningJoystick::Instatnce().Init();
        JoystickDataManager::Instatnce().Init();
        for (int number : {1, 2}) {
            SceneObject* object = SceneObject::Create("Player");
            KordoController* controller = controllers[number - 1] = object->Add<KordoController>();
            controller->SetHumanController(object->Add<InputController>());
            controller->SetPlayer(number);
            controller->Initialize(number == 1 ? Kordo::config->player1_Inputs : Kordo::config->player2_Inputs);
        }
        RunFrames(1);
    }

    // The key map is brought up to date before the controllers ask it, and both players finish
    // their update before either has its fixed update. No frame runs here, so components in the
    // scene do not advance.
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            Keyvane::DoUpdate();
            for (KordoController* controller : controllers) controller->DoUpdate();
            for (KordoController* controller : controllers) controller->DoFixedUpdate();
        }
    }

    /// Each holds the control for one step, and tells what the players held in it.
    std::string Tap(KeyCode key) {
        return During([key](bool down) { Devices::Feed::Key(key, down); });
    }
    std::string Tap(int pad, PadButton button) {
        return During([=](bool down) { Devices::Feed::PadButton(pad, button, down); });
    }
    std::string Push(int pad, PadAxis axis, float value) {
        return During([=](bool down) { Devices::Feed::PadAxis(pad, axis, down ? value : 0); });
    }
    // The text is taken between the two steps, while the control is still down. The second step
    // lets the release arrive, so the next call starts with nothing held and the same key counts
    // as a new press.
    std::string During(const std::function<void(bool down)>& set) {
        set(true);
        Step();
        std::string held = Held();
        set(false);
        Step();
        return held;
    }

    /// Such as "1:Left 2:Button4".
    std::string Held() const {
        // Expected strings rely on the order: player 1 before player 2, and for each the
        // horizontal axis, the vertical one, then the buttons, as in "1:Up 1:Button1".
        std::string held;
        for (const KordoController* controller : controllers) {
            const auto add = [&](std::string_view name) {
                held += fmt::format("{}{}:{}", held.empty() ? "" : " ", controller->player(), name);
            };
            const float x = controller->GetAxisRaw(controller->horizontalAxis);
            const float y = controller->GetAxisRaw(controller->verticalAxis);
            // Any value but 0 counts as held, so a small push is left out only if the dead zone
            // has already made it 0.
            if (x != 0) add(x < 0 ? "Left" : "Right");
            if (y != 0) add(y < 0 ? "Down" : "Up");
            for (const InputReferences* button : controller->buttons) {
                if (controller->GetButton(button)) add(Name(button->engineRelatedButton));
            }
        }
        return held;
    }

    // Gives the index that Tap and Push take. Pads stay plugged in through later launches.
    static int PlugIn() { return Devices::Feed::ConnectPad({"Pad"}); }

    // Position 0 is player 1. Launch fills both, so Step, Held and the calls built on them need it
    // first.
    std::array<Handle<KordoController>, 2> controllers;
};
