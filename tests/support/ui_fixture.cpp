/*
 * Puts a canvas with an event system into a display of fixed size, and turns a test's gestures
 * into device events with frames between them.
 */
#include "support/ui_fixture.h"

#include "platform/devices/devices.h"
#include "platform/devices/feed.h"
#include "platform/render/display.h"
#include "platform/ui/canvas.h"

UiTest::UiTest() {
    OpenContent();
    Devices::Install();
    Display::PinSize(1920, 1080);
    canvas = SceneObject::Create("Canvas");
    canvas->Add<Canvas>();
    events = canvas->Add<EventSystem>();
}

SceneObject* UiTest::Show(const std::string& yaml) {
    SceneObject* root = Spawn(yaml);
    root->SetParent(canvas, false);
    // Gives the new objects one frame on the canvas before the test looks at them.
    RunFrames(1);
    return root;
}

SceneObject& UiTest::Find(const std::string& name) const { return *Handle(canvas->FindDescendant(name)); }

Vector2 UiTest::MiddleOf(const std::string& name) const { return Get<UiRect>(name).WorldCenter(); }

// Down and up fall in different frames, so neither hides the other.
void UiTest::Press(KeyCode key) {
    for (const bool down : {true, false}) {
        Devices::Feed::Key(key, down);
        RunFrames(1);
    }
}

// Press, move and release take a frame each. `Click` is the same with both ends equal.
void UiTest::Drag(Vector2 from, Vector2 to) {
    Devices::Feed::MouseMove(from);
    Devices::Feed::Key(KeyCode::Mouse0, true);
    RunFrames(1);
    Devices::Feed::MouseMove(to);
    RunFrames(1);
    Devices::Feed::Key(KeyCode::Mouse0, false);
    RunFrames(1);
}
