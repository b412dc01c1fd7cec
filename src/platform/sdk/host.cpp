/*
 * Carries work from other threads or later moments onto the main loop, and tracks whether
 * something lies in front of the game. Posted work waits in a queue behind a mutex and runs at the
 * start of a frame, once Install has subscribed to the loop. Covering the window mutes the inputs,
 * and the end-of-frame check here unmutes them. Views are scene objects placed by layout
 * parameters.
 */
#include "platform/sdk/host.h"

#include <mutex>
#include <thread>
#include <vector>

#include "platform/base/log.h"
#include "platform/devices/devices.h"
#include "platform/scene/main_loop.h"
#include "platform/scene/time.h"
#include "platform/storage/deployment.h"
#include "platform/ui/canvas.h"

namespace Host {
namespace {

/// Above every canvas of the game.
constexpr int ViewSortingOrder = 1000;
constexpr int GravityAxisBits = 4;
constexpr int GravityAxisMask = 7;
constexpr int GravityCenter = 1;
constexpr int GravityEnd = 5;

std::thread::id mainThread = std::this_thread::get_id();
std::mutex postedMutex;
std::vector<std::function<void()>> posted;

// Takes the whole queue under the lock and runs it after the lock is released, so work may itself
// call Post without deadlock. What it posts lands in the emptied queue and waits for the next
// frame.
void RunPosted() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(postedMutex);
        due.swap(posted);
    }
    for (const auto& work : due) work();
}

/// The press that closed a page must not reach the game behind it.
void GiveInputsBack() {
    if (!Activity::Current().IsCovered() && !Devices::Frame().AnyKey()) Devices::SetStepMuted(false);
}

/// 0 for the left or top, 1 for the centre, 2 for the right or bottom.
int PlaceOnAxis(int gravity) {
    // For 49 (48 + 1), the column reads 49 & 7 = 1, the centre, and the row reads 49 >> 4 = 3,
    // which counts as top. For 85 (80 + 5) both axes give 5, so bottom right.
    const int bits = gravity & GravityAxisMask;
    return bits == GravityCenter ? 1 : bits == GravityEnd ? 2 : 0;
}

Anchor AnchorOf(const LayoutParams& layout) {
    using enum Anchor;
    const int column = PlaceOnAxis(layout.gravity);
    const int row = PlaceOnAxis(layout.gravity >> GravityAxisBits);
    constexpr Anchor Points[][3] = {{TopLeft, Top, TopRight}, {Left, Center, Right}, {BottomLeft, Bottom, BottomRight}};
    constexpr Anchor Rows[] = {FillTop, FillRow, FillBottom};
    constexpr Anchor Columns[] = {FillLeft, FillColumn, FillRight};
    // An axis that matches its parent ignores its gravity, and the other axis picks the row or
    // column to fill.
    if (layout.width == MatchParent) return layout.height == MatchParent ? Fill : Rows[row];
    return layout.height == MatchParent ? Columns[column] : Points[row][column];
}

// A matched axis gets 0 because its fill anchor does the stretching.
float Extent(int wanted, float own) {
    return wanted == MatchParent ? 0 : wanted == WrapContent ? own : static_cast<float>(wanted);
}

}  // namespace

void Install() {
    mainThread = std::this_thread::get_id();
    MainLoop::OnFrameBegin.Subscribe(RunPosted);
    MainLoop::OnFrameEnd.Subscribe(GiveInputsBack);
}

void Post(std::function<void()> work) {
    const std::lock_guard lock(postedMutex);
    posted.push_back(std::move(work));
}

// On the main thread the work overtakes anything still queued.
void RunOnMainThread(std::function<void()> work) {
    if (std::this_thread::get_id() == mainThread) return work();
    Post(std::move(work));
}

Activity& Activity::Current() {
    static Activity activity;
    return activity;
}

SceneObject& Activity::RootLayout() {
    if (rootLayout) return *rootLayout;
    rootLayout = SceneObject::Create("HostViews");
    rootLayout->KeepAcrossScenes();
    rootLayout->Add<Canvas>()->sortingOrder = ViewSortingOrder;
    rootLayout->Add<CanvasScaler>()->Set(
        {.screenMatchMode = ScreenMatchMode::Expand, .scaleMode = CanvasScaleMode::ScaleWithScreenSize});
    return *rootLayout;
}

void Activity::Cover(bool stopGame) {
    covered = true;
    Devices::SetStepMuted(true);
    Time::SetHeld(stopGame);
    WindowFocusChanged(false);
}

// The flag is cleared before the events are raised, so their listeners already find the window
// uncovered and game time running. The inputs are left muted here.
void Activity::Uncover() {
    covered = false;
    ResumePlayer();
    OnActivityStarted.Raise(*this);
    WindowFocusChanged(true);
}

void Activity::ResumePlayer() const { Time::SetHeld(false); }

void Activity::WindowFocusChanged(bool hasFocus) { OnFocus.Raise(hasFocus); }

SceneObject* NewFrameLayout() {
    SceneObject* frame = SceneObject::Create("FrameLayout");
    frame->KeepAcrossScenes();
    return frame;
}

void AddView(SceneObject* container, SceneObject* view, const LayoutParams& layout) {
    if (!container || !view) return Log::Warning("A view or its container is gone.");
    view->SetParent(container, false);
    auto* rect = view->GetOrAdd<UiRect>();
    rect->anchor = AnchorOf(layout);
    // Both extents are worked out from the old size before it is replaced, so wrapped axes keep
    // what the view had.
    rect->size = {Extent(layout.width, rect->size.x), Extent(layout.height, rect->size.y)};
    rect->SetAnchoredPosition({0, -static_cast<float>(layout.topMargin)});
    view->SetActive(true);
}

// Detaches and hides the view without destroying it, so it can be added again. A view in another
// container is left alone.
void RemoveView(const SceneObject* container, SceneObject* view) {
    if (IndexOfChild(container, view) < 0) return;
    view->SetActive(false);
    view->SetParent(nullptr, false);
    view->KeepAcrossScenes();
}

int IndexOfChild(const SceneObject* container, const SceneObject* view) {
    return container && view && view->Parent() == container ? view->SiblingIndex() : -1;
}

bool HasPermission(std::string_view) { return Deployment::Flag("operations.permissions", true); }

void RequestPermission(std::string_view permission) {
    Log::Info("Asking for the permission {}", permission);
    Activity::Current().WindowFocusChanged(false);
    // Posted, so the focus stays lost until a later frame even though nobody is asked.
    Post([] { Activity::Current().WindowFocusChanged(true); });
}

}  // namespace Host
