/*
 * Helps with work on a scene through a key that reveals the battle interface, a deferred texture
 * write and joystick logging; each component works alone from its own callbacks.
 */
#include "foundation/debug/test_aids.h"

#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/devices/devices.h"
#include "platform/devices/raw_joystick.h"
#include "platform/scene/time.h"

namespace {

constexpr int HorizontalAxis = 1;
constexpr int VerticalAxis = 2;
constexpr float StickThreshold = 0.2f;

bool IsStickMoved(int joystick) {
    return Math::Abs(Devices::JoystickAxis(joystick, HorizontalAxis)) > StickThreshold ||
           Math::Abs(Devices::JoystickAxis(joystick, VerticalAxis)) > StickThreshold;
}

}  // namespace

void ForEnableBattleUI::OnFrame() {
    delay -= Time::Delta();
    // A press during the delay is dropped, not remembered.
    if (delay > 0 || !battleUI || !Devices::Frame().KeyDown(KeyCode::F12)) return;
    battleUI->SetActive(true);
    Object().Destroy();
}

void TextureUpdater::OnLateFrame() {
    if (apply && targetTexture) targetTexture->Write(0, 0, pixels);
    // Cleared even without a target, so such a request does not wait for one.
    apply = false;
}

void TestJoy::OnStart() {
    const std::vector<std::string> names = Devices::JoystickNames();
    Log::Info("{} joysticks", names.size());
    for (const std::string& name : names) Log::Info("{}", name);
}

void TestJoy::OnFrame() {
    const std::vector<std::string> names = Devices::JoystickNames();
    for (const int player : {1, 2}) {
        // Joysticks count from 1 but their names from 0: player 1 reads names[0].
        if (HasIndex(names, player - 1) && IsStickMoved(player)) Log::Info("{} is moved", names[player - 1]);
    }
}
