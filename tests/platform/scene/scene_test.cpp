/*
 * Checks the life of scene objects: callbacks and their order, destruction, routines, time steps,
 * scene loading, copying, transforms, colliders and events. Most tests put a Witness on an object;
 * it writes each callback to a shared journal, and the test runs frames and compares the entries.
 * Reading the journal empties it, so a test first throws away the entries of its set-up and then
 * looks at what follows. Handles tell whether an object still exists, where a raw pointer could
 * not.
 */
#include <gmock/gmock.h>

#include "platform/base/action.h"
#include "platform/base/application.h"
#include "platform/content/content.h"
#include "platform/content/type_table.h"
#include "platform/scene/collider.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/main_loop.h"
#include "platform/scene/scenes.h"
#include "support/runtime_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

std::vector<std::string> journal;

// Leaves an empty journal behind, so each call returns what was added since the last one.
std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

class Witness : public Component {
public:
    Handle<SceneObject> friendObject;
    Call call;
    // Names the fields that YAML can fill and that copying has to redirect; onStep is left out and
    // is set from code.
    KORDO_FIELDS(friendObject, call)
    Action onStep;

    void Note(std::string what) { journal.push_back(Object().name + " " + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    // Notes the step before running the hook, so whatever the hook writes comes after "step".
    void OnFixedStep() override {
        Note("step");
        onStep();
    }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnCollision(SceneObject& other) override { Note("touches " + other.name); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

Routine Nap(float seconds) {
    co_await Wait::Seconds(seconds);
    journal.emplace_back("napped");
}

Routine NapAndWake() {
    journal.emplace_back("began");
    // Waits for the inner routine to finish. The first half second follows game time and the
    // second real time, which a test can tell apart by changing the time scale.
    co_await Nap(0.5f);
    co_await Wait::RealSeconds(0.5f);
    journal.emplace_back("woke");
}

class SceneRuntime : public RuntimeTest {
protected:
    // Runs once before the suite's first test. Spawn finds Witness by this name, and the operation
    // lets a call written in YAML reach Note.
    static void SetUpTestSuite() {
        TypeTable::Instance().AddComponent<Witness>("Witness");
        TypeTable::Instance().AddOperation("Note", &Witness::Note);
    }
    // The journal is global and would otherwise carry entries over from the test before.
    SceneRuntime() { journal.clear(); }
};

TEST_F(SceneRuntime, CallbacksComeInOrderAndReachChildren) {
    SceneObject* parent = Spawn("name: P\nactive: false\nchildren: {C: {Witness: {}}}");
    // Nothing is created under an inactive parent; that waits until it is switched on.
    EXPECT_THAT(TakeJournal(), IsEmpty());
    parent->SetActive(true);
    RunFrames(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("C create", "C enable", "C start", "C step", "C frame", "C late"));
    parent->SetActive(false);
    RunFrames(1);
    parent->SetActive(true);
    parent->Destroy();
    RunFrames(1);
    // Switching on again repeats enable, but neither create nor start. After Destroy the object
    // gets no further step or frame, just disable and destroy.
    EXPECT_THAT(TakeJournal(), ElementsAre("C disable", "C enable", "C disable", "C destroy"));
}

TEST_F(SceneRuntime, AnObjectDestroyedInItsOwnCallbackLastsTheFrameButGetsNoMoreSteps) {
    const Handle<Witness> witness = SceneObject::Create("A")->Add<Witness>();
    witness->onStep = [&] {
        // Destroy hides the object from Find at once but leaves it usable, so the Note after it
        // still works.
        witness->Object().Destroy();
        witness->Note(SceneObject::Find("A") ? "found" : "hidden");
    };
    TakeJournal();
    // One frame long enough for three steps. The object is destroyed in the first, so the other
    // two and the frame callbacks are skipped.
    RunFrames(1, 3.0 / 60);
    EXPECT_THAT(TakeJournal(), ElementsAre("A start", "A step", "A hidden", "A disable", "A destroy"));
    EXPECT_FALSE(witness);
}

TEST_F(SceneRuntime, AChildThatIsMovedAwayInTimeSurvivesItsParent) {
    SceneObject* parent = SceneObject::Create("P");
    const Handle<SceneObject> child = SceneObject::Create("C", parent);
    parent->Destroy();
    // Destruction takes effect at the end of the frame, and a child that has left by then is not
    // taken along.
    child->SetParent(nullptr);
    RunFrames(1);
    EXPECT_EQ(SceneObject::Find("C"), child.Get());
}

TEST_F(SceneRuntime, NothingRunsForAnOwnerThatDied) {
    Witness* owner = SceneObject::Create("A")->Add<Witness>();
    const Handle<Witness> handle = owner;
    // Three ways to reach the owner later: an action, a subscription and a routine. Each has to
    // notice that it is gone.
    const Action action(owner, &Witness::OnStart);
    Event<std::string> event;
    event.Subscribe(owner, &Witness::Note);
    owner->StartRoutine(Nap(0.1f));
    owner->Object().Destroy();
    RunFrames(1);
    // The newcomer takes over the dead one's slot.
    SceneObject::Create("B")->Add<Component>();
    TakeJournal();

    action();
    event.Raise("heard");
    // Half a second, well past the 0.1 that the routine would have waited.
    RunFrames(30);
    EXPECT_THAT(TakeJournal(), IsEmpty());
    // The slot is in use again, so the handle has to tell the newcomer from the object it was made
    // for.
    EXPECT_FALSE(handle);
}

TEST_F(SceneRuntime, RoutinesStartAtOnceFollowTheirClockAndEndWithDeactivation) {
    Component* owner = SceneObject::Create("A")->Add<Component>();
    owner->StartRoutine(NapAndWake());
    EXPECT_THAT(TakeJournal(), ElementsAre("began"));
    // One frame short of the half second. The 60 frames at scale 0 add no game time, and the
    // single frame after them completes the wait.
    RunFrames(29);
    Time::SetScale(0);
    RunFrames(60);
    EXPECT_THAT(TakeJournal(), IsEmpty());
    Time::SetScale(1);
    RunFrames(1);
    Time::SetScale(0);
    // Half a second of real time, which passes although the scale is 0.
    RunFrames(30);
    EXPECT_THAT(TakeJournal(), ElementsAre("napped", "woke"));

    Time::SetScale(1);
    owner->StartRoutine(Nap(0.1f));
    owner->Object().SetActive(false);
    // Switching the object on again does not bring the routine back.
    owner->Object().SetActive(true);
    RunFrames(30);
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(SceneRuntime, TheTimeScaleAndFrameRateChangeHowOftenStepsRunButNotTheirLength) {
    const struct {
        float scale;
        int framesPerSecond;
        int stepsInTenSeconds;
    } cases[] = {{1, 60, 600}, {1, 144, 600}, {1, 25, 600}, {0.25f, 60, 150}, {0, 60, 0}};
    int steps = 0;
    // A step of another length counts as 1000, so a single one spoils the total.
    SceneObject::Create("A")->Add<Witness>()->onStep = [&steps] { steps += Time::Delta() == 1.0f / 60 ? 1 : 1000; };
    for (const auto& c : cases) {
        Time::UseClock(&clock);
        Time::SetScale(c.scale);
        steps = 0;
        RunFrames(10 * c.framesPerSecond, 1.0 / c.framesPerSecond);
        // Ten seconds hold 600 steps, or 150 at a quarter of the speed. At 144 or 25 frames a
        // second, steps and frames do not line up, and the last step may fall on either side of
        // the end.
        EXPECT_NEAR(steps, c.stepsInTenSeconds, c.framesPerSecond == 60 ? 0 : 1)
            << c.scale << " at " << c.framesPerSecond;
    }
}

TEST_F(SceneRuntime, AWindowWithoutTheFocusHoldsGameTimeUnlessTheProgramRunsInTheBackground) {
    int steps = 0;
    SceneObject::Create("A")->Add<Witness>()->onStep = [&steps] { ++steps; };
    const struct {
        bool focused;
        bool runInBackground;
        int stepsInASecond;
    } cases[] = {{true, false, 60}, {false, false, 0}, {false, true, 60}, {true, true, 60}};
    for (const auto& c : cases) {
        Time::SetFocused(c.focused);
        Application::runInBackground = c.runInBackground;
        steps = 0;
        RunFrames(60, 1.0 / 60);
        EXPECT_EQ(steps, c.stepsInASecond) << "focused " << c.focused << ", in the background " << c.runInBackground;
    }
    // These settings are not part of the fixture's objects, so they are put back for the tests
    // that follow.
    Time::SetFocused(true);
    Application::runInBackground = false;
}

TEST_F(SceneRuntime, ABackgroundLoadHoldsWorksWhilePausedAndSparesKeptObjects) {
    Content::AddYaml("test/arena",
                     "asset: Scene\nresource: Scenes/Arena\nchildren: {First: {Witness: {}}, Second: {Witness: {}}}");
    const Handle<SceneObject> kept = SceneObject::Create("Kept");
    const Handle<SceneObject> passing = SceneObject::Create("Passing");
    kept->KeepAcrossScenes();
    // Loading must go on although game time stands still.
    Time::SetScale(0);

    const std::shared_ptr<SceneLoad> load = Scenes::LoadInBackground("Arena");
    load->allowActivation = false;
    RunFrames(5);
    // Without permission to activate, the load waits at 0.9 and the old scene stays as it is.
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(passing);

    load->allowActivation = true;
    RunFrames(1);
    EXPECT_TRUE(load->isDone && kept && !passing);
    EXPECT_EQ(Scenes::ActiveName(), "Arena");
    // Cuts off what the rest of the frame added, such as start. Each object is created and enabled
    // before the next one's turn.
    journal.resize(4);
    EXPECT_THAT(journal, ElementsAre("First create", "First enable", "Second create", "Second enable"));
}

TEST_F(SceneRuntime, ACopysReferencesPointIntoTheCopy) {
    const SceneObject* original = Spawn(R"(
Witness: {friendObject: $/Inner Child, call: $/Inner Child Note hello there}
children: {Inner Child: {Witness: {}}})");
    SceneObject* copy = Instantiate(original);
    SceneObject* child = copy->FindChild("Inner Child");
    // A new name shows which child answers: the original's would still write "Inner Child".
    child->name = "Copied";
    TakeJournal();
    copy->Get<Witness>()->call.Invoke();
    EXPECT_EQ(copy->Get<Witness>()->friendObject.Get(), child);
    EXPECT_THAT(TakeJournal(), ElementsAre("Copied hello there"));
}

TEST_F(SceneRuntime, WorldPlacesAreCurrentAndSurviveReparenting) {
    SceneObject* parent =
        Spawn("position: [1, 2, 3]\nrotation: [0, 90, 0]\nscale: [-2, 2, 2]\nchildren: {C: {position: [1, 0, 1]}}");
    SceneObject* child = parent->FindChild("C");
    // The scale makes (1, 0, 1) into (-2, 0, 2), the turn of 90 degrees makes that (2, 0, 2), and
    // the parent's place adds (1, 2, 3).
    EXPECT_LT(Math::Distance(child->Position(), {3, 2, 5}), 1e-5f);
    parent->SetPosition({0, 0, 0});
    // Changing the parent keeps the place in the world, so the local place has to be worked out
    // anew, and going back gives the old one.
    child->SetParent(nullptr);
    EXPECT_LT(Math::Distance(child->Position(), {2, 0, 2}), 1e-5f);
    child->SetParent(parent);
    EXPECT_LT(Math::Distance(child->LocalPosition(), {1, 0, 1}), 1e-5f);
}

TEST_F(SceneRuntime, ARayFindsTheNearestBoxOnItsLayers) {
    Spawn("layer: Ground\nBoxCollider: {center: [0, -1, 0], size: [10, 2, 10]}");
    Spawn("position: [0, 2, 0]\nBoxCollider: {}");
    const LayerMask ground = LayerMask::Of({Layer::Ground});
    // The upper box is 1 unit high around y = 2, so the ray from 5 meets it at 2.5. With the mask
    // it passes through and meets the ground's top at 0, after 5.
    EXPECT_EQ(Raycast({0, 5, 0}, -Math::Up, 9)->distance, 2.5f);
    EXPECT_EQ(Raycast({0, 5, 0}, -Math::Up, 9, ground)->distance, 5);
    EXPECT_FALSE(Raycast({0, 5, 0}, -Math::Up, 4, ground));
    EXPECT_FALSE(Raycast({6, 5, 0}, -Math::Up, 9));
    // A ray that starts inside a box does not hit that box.
    EXPECT_FALSE(Raycast({0, -1, 0}, -Math::Up, 9));
}

TEST_F(SceneRuntime, BothObjectsHearWhenTheirBoxesBeginToTouch) {
    SceneObject* wall = Spawn("name: Wall\nBoxCollider: {size: [2, 10, 10]}");
    SceneObject* ship = Spawn("name: Ship\nposition: [10, 0, 0]\nrotation: [0, 0, 45]\nBoxCollider: {size: [4, 2, 2]}");
    ship->Add<Witness>();
    SceneObject* buoy = Spawn("name: Buoy\nposition: [-10, 0, 0]\nBoxCollider: {}");
    buoy->Add<Witness>();
    // The buoy goes wherever the ship goes, but with its collider off it must neither hear nor
    // cause a touch.
    buoy->Get<BoxCollider>()->SetEnabled(false);
    RunFrames(1);
    TakeJournal();

    const auto touchesAt = [&](float x) {
        ship->SetPosition({x, 0, 0});
        buoy->SetPosition({x, 0, 0});
        RunFrames(1);
        std::vector<std::string> touches;
        for (const std::string& note : TakeJournal()) {
            if (note.find("touches") != std::string::npos) touches.push_back(note);
        }
        return touches;
    };
    // The turned ship reaches 2.1 units from its middle along x.
    EXPECT_THAT(touchesAt(3.3f), IsEmpty());
    // The wall reaches 1 unit from its middle, so the two touch below 1 + 2.1 = 3.1: not at 3.3,
    // but at 3. Moving on to 0 is the same touch and is not reported again; it takes a parting, at
    // 8, before the next one counts.
    EXPECT_THAT(touchesAt(3), ElementsAre("Ship touches Wall"));
    EXPECT_THAT(touchesAt(0), IsEmpty());
    EXPECT_THAT(touchesAt(8), IsEmpty());
    EXPECT_THAT(touchesAt(-2), ElementsAre("Ship touches Wall"));
    wall->Add<Witness>();
    EXPECT_THAT(touchesAt(9), IsEmpty());
    // Which of the two hears first is left open.
    EXPECT_THAT(touchesAt(0), UnorderedElementsAre("Ship touches Wall", "Wall touches Ship"));
}

TEST(Events, HandlersMayChangeTheListWhileItIsRaised) {
    Event<> event;
    int calls = 0;
    const SubscriptionId first = event.Subscribe([&] {
        // Clears the list in the middle of a raise. The second handler still gets its turn and
        // adds 1, while the new one waits for the next raise and adds 100, so the total is 101.
        event.Clear();
        event.Subscribe([&calls] { calls += 100; });
    });
    event.Subscribe([&calls] { ++calls; });
    event.Raise();
    // This subscription is already gone; removing it again must not hit the newcomer.
    event.Unsubscribe(first);
    event.Raise();
    EXPECT_EQ(calls, 101);
}

}  // namespace
