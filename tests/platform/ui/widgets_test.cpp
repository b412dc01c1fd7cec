/*
 * Feeds clicks, touches, keys and text to widgets built from text, runs frames so that the events
 * arrive, and compares what the widgets' callbacks recorded. Most checks are on counts or order,
 * so an event too many fails a test just as a lost one does. Input fed without a frame in between
 * reaches the widgets together, which two of the tests depend on.
 */
#include <gmock/gmock.h>

#include "platform/devices/devices.h"
#include "platform/devices/feed.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widgets/dropdown.h"
#include "platform/ui/widgets/input_field.h"
#include "platform/ui/widgets/scroll_view.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/toggle.h"
#include "support/ui_fixture.h"

using testing::ElementsAre;
using Widgets = UiTest;

namespace {

/// Chooses the field as a menu does: in a step that reads a press of the confirming key.
struct ChoosesOnConfirm : Component {
    Handle<InputField> field;
    KeyCode confirm = KeyCode::None;
    void OnFixedStep() override {
        // The step has to begin before its keys are read. Focus is then given in the same step as
        // the press, while later strokes of the frame are still to come.
        Devices::BeginStep();
        if (Devices::Step().KeyDown(confirm)) field->ActivateInputField();
    }
};

}  // namespace

TEST_F(Widgets, OnlyAWholeUnobstructedClickCounts) {
    const SceneObject* root = Show(R"(CanvasGroup: {}
children:
  Go: {Rect: {size: 100}, Button: {}}
  Decoration: {Rect: {size: 200}, Image: {}}
  Sheet: {Rect: {anchor: Fill}, Image: {raycastTarget: true}, active: false})");
    int clicks = 0;
    Get<Button>("Go").onClick.Subscribe([&] { ++clicks; });
    Click("Go");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events->Selected(), &Find("Go"));

    // A press and its release must both land on the button: neither dragging off it nor dragging
    // onto it counts. The larger decoration does not block the click above, because it is no
    // raycast target.
    Drag(MiddleOf("Go"), {10, 10});
    Drag({10, 10}, MiddleOf("Go"));
    const std::function<void(bool)> obstacles[] = {[&](bool on) { Find("Sheet").SetActive(on); },
                                                   [&](bool on) { events->SetEnabled(!on); },
                                                   [&](bool on) { root->Get<CanvasGroup>()->interactable = !on; }};
    // Each obstacle is lifted again before the next one, so each has to stop the click by itself.
    for (const auto& obstruct : obstacles) {
        obstruct(true);
        Click("Go");
        obstruct(false);
    }
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, EachFingerClicksOnceEvenBetweenTwoFrames) {
    Show("children: {A: {Rect: {size: 100}, Button: {}}, B: {Rect: {size: 100, at: [300, 0]}, Button: {}}}");
    std::string clicked;
    // The name is captured by value, since the loop variable is gone by the time a click calls
    // back.
    for (const char* name : {"A", "B"}) Get<Button>(name).onClick.Subscribe([&, name] { clicked += name; });

    Devices::Feed::Touch(1, MiddleOf("A"), true);
    RunFrames(2);
    // Finger 2 goes down and up with no frame in between, while finger 1 still holds A. Its click
    // must not be lost, and it comes first because A is released later: "BA".
    Devices::Feed::Touch(2, MiddleOf("B"), true);
    Devices::Feed::Touch(2, MiddleOf("B"), false);
    RunFrames(3);
    Devices::Feed::Touch(1, MiddleOf("A"), false);
    RunFrames(3);
    EXPECT_EQ(clicked, "BA");
}

TEST_F(Widgets, ACopiedRowCallsIntoItself) {
    const SceneObject* row = Show("Button: {onClick: ./Mark SetActive false}\nchildren: {Mark: {}}");
    // The path in onClick is relative, so in the copy it has to lead to the copy's own Mark and
    // leave the original's alone.
    const SceneObject* copy = Instantiate(row, canvas);
    copy->Get<Button>()->Click();
    EXPECT_FALSE(copy->FindChild("Mark")->IsActive());
    EXPECT_TRUE(row->FindChild("Mark")->IsActive());
}

TEST_F(Widgets, AGroupsOldToggleFiresFirstAndOneStaysOn) {
    Show("ToggleGroup: {}\nchildren: {A: {Toggle: {group: $, isOn: true}}, B: {Toggle: {group: $}}}");
    std::string heard;
    for (const char* name : {"A", "B"}) {
        Get<Toggle>(name).onValueChanged.Subscribe(
            [&, name](bool on) { heard += std::string(name) + (on ? "+" : "-"); });
    }
    // The first call turns A off and then B on. The second changes nothing, and the third is
    // refused because the group keeps one toggle on, so neither is heard.
    for (const bool value : {true, true, false}) Get<Toggle>("B").SetOn(value);
    EXPECT_EQ(heard, "A-B+");
    EXPECT_TRUE(Get<Toggle>("B").IsOn());
}

TEST_F(Widgets, ASliderClampsRoundsAndFiresOnlyOnChange) {
    Show("name: S\nRect: {anchor: BottomLeft, size: [400, 40]}\nSlider: {maxValue: 4, wholeNumbers: true}");
    std::vector<float> heard;
    Get<Slider>("S").onValueChanged.Subscribe([&](float value) { heard.push_back(value); });
    // From 0, the value 0.2 rounds to 0 and is not heard, 9 is clamped to 4 and heard, and 4 again
    // is no change.
    for (const float value : {0.2f, 9.0f, 4.0f}) Get<Slider>("S").SetValue(value);
    // At 400 wide for a range of 4, x = 110 is 1.1 and x = 290 is 2.9, which round to 1 and 3. The
    // drag goes on although it ends far above the slider.
    Drag({110, 20}, {290, 600});
    EXPECT_THAT(heard, ElementsAre(4, 1, 3));
}

TEST_F(Widgets, AFieldEditsByCharacterAndEndsEditingHoweverItLosesTheFocus) {
    Show("name: F\nRect: {size: 100}\nInputField: {characterLimit: 3}");
    auto& field = Get<InputField>("F");
    std::vector<std::string> ended;
    field.onEndEdit.Subscribe([&](const std::string& text) { ended.push_back(text); });

    Click("F");
    Devices::Feed::Text("a道場z");
    RunFrames(1);
    // The limit of 3 counts characters, not bytes, and drops the z. With the caret moved before
    // the last character, Backspace removes the middle one.
    Press(KeyCode::LeftArrow);
    Press(KeyCode::Backspace);
    Press(KeyCode::Return);
    EXPECT_THAT(ended, ElementsAre("a場"));

    // Three more ways to lose the focus, each of which must report once: a click elsewhere,
    // deactivation and destruction. With the Return above that makes 4. The reference to the field
    // is not used after the destruction.
    Click("F");
    Click(Vector2(5, 5));
    Click("F");
    Find("F").SetActive(false);
    Find("F").SetActive(true);
    Click("F");
    Find("F").Destroy();
    RunFrames(1);
    EXPECT_EQ(ended.size(), 4u);
}

// On a slow frame the choosing press and the first keys typed after it arrive together.
TEST_F(Widgets, AFieldChosenByAKeyTakesAllThatWasTypedAfterItInTheSameFrame) {
    // The confirming press is the first stroke with that key, and its own text must not reach the
    // field. So "t", "t", "i", "g" leaves "tig", and a confirming "t" alone leaves the field empty
    // but focused.
    const struct {
        KeyCode confirm;
        std::vector<std::pair<KeyCode, std::string>> strokes;
        std::string value;
    } cases[] = {
        {KeyCode::T, {{KeyCode::T, "t"}, {KeyCode::T, "t"}, {KeyCode::I, "i"}, {KeyCode::G, "g"}}, "tig"},
        {KeyCode::Return, {{KeyCode::Return, ""}, {KeyCode::LeftShift, ""}, {KeyCode::T, "T"}}, "T"},
        {KeyCode::T, {{KeyCode::LeftShift, ""}, {KeyCode::T, "T"}, {KeyCode::Alpha7, "&"}}, "&"},
        {KeyCode::T, {{KeyCode::T, "t"}}, ""},
    };
    for (const auto& c : cases) {
        Show("name: F\nRect: {size: 100}\nInputField: {}");
        auto* chooser = Find("F").Add<ChoosesOnConfirm>();
        chooser->field = &Get<InputField>("F");
        chooser->confirm = c.confirm;
        for (const auto& [key, text] : c.strokes) {
            Devices::Feed::Key(key, true);
            Devices::Feed::Text(text);
            // Shift stays down while the later strokes are fed and is released after the loop, as
            // when a capital is typed. No frame runs until then, which keeps the strokes in one
            // frame.
            if (key != KeyCode::LeftShift) Devices::Feed::Key(key, false);
        }
        Devices::Feed::Key(KeyCode::LeftShift, false);
        RunFrames(2);
        EXPECT_TRUE(chooser->field->IsFocused()) << c.value;
        EXPECT_EQ(chooser->field->Value(), c.value);
        // The next case builds another object named F, so this one is removed and a frame is run
        // first.
        Find("F").Destroy();
        RunFrames(1);
    }
}

TEST_F(Widgets, DraggingAListScrollsItWithoutClickingARow) {
    Show(R"(name: View
Rect: {size: [200, 100]}
Mask: {}
ScrollView: {content: ./Rows}
children:
  Rows:
    Rect: {anchor: FillTop}
    RowLayout: {fitContent: true}
    children: {A: {Rect: {size: [200, 100]}, Button: {}}, B: {Rect: {size: [200, 100]}, Button: {}}})");
    int clicks = 0;
    for (const char* name : {"A", "B"}) Get<Button>(name).onClick.Subscribe([&] { ++clicks; });
    // B lies below the visible 100 units, where the mask hides it, so a click at its middle must
    // not reach it.
    Click("B");
    Drag(MiddleOf("A"), MiddleOf("A") + Vector2(0, 25));
    EXPECT_EQ(clicks, 0);
    // The rows are 200 high in a view of 100, so 100 can scroll. Dragging by 25 moves the position
    // from 1 at the top to 1 - 25 / 100 = 0.75.
    EXPECT_FLOAT_EQ(Get<ScrollView>("View").NormalizedPosition().y, 0.75f);

    Get<Button>("B").Select();
    RunFrames(1);
    // Selecting a row scrolls it into view. The row is as high as the view, so the two middles
    // coincide.
    EXPECT_EQ(MiddleOf("B"), MiddleOf("View"));
}
