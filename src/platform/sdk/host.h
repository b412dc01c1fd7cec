/// What the outside services need of the device that hosts the game: its threads, its window and its permissions.
#pragma once

#include <functional>
#include <string_view>

#include "platform/base/event.h"

class SceneObject;

namespace Host {

/// Hooks into the main loop. The calling thread is the main thread from then on.
void Install();

/// Runs the work on the main thread at the start of the next frame, in the order of posting. Safe on any thread.
void Post(std::function<void()> work);
/// Like Post, but on the main thread itself the work runs at once.
void RunOnMainThread(std::function<void()> work);

/// Sizes of a view: as large as its parent, or as the view itself wants.
inline constexpr int MatchParent = -1;
inline constexpr int WrapContent = -2;

struct LayoutParams {
    int width = MatchParent;
    int height = MatchParent;
    /// The horizontal place (1 centre, 3 left, 5 right) plus the vertical one (16 centre, 48 top, 80 bottom).
    /// An axis that is left out is left or top.
    int gravity = 0;
    int topMargin = 0;
};

/// The game's window. Views are interface objects that lie over the game and outlive its scenes.
class Activity {
public:
    static Activity& Current();

    /// Here the interface thread is the main thread.
    void RunOnUiThread(std::function<void()> work) const { RunOnMainThread(std::move(work)); }
    SceneObject& RootLayout();

    /// Something else has come to the front. The players' inputs rest, and with `stopGame` so does game time.
    void Cover(bool stopGame);
    /// The window is in front again. The inputs stay at rest until every button has been let go.
    void Uncover();
    bool IsCovered() const { return covered; }
    /// Lets game time run again.
    void ResumePlayer() const;
    void WindowFocusChanged(bool hasFocus);

    Event<bool> OnFocus;

private:
    Handle<SceneObject> rootLayout;
    bool covered = false;
};

/// An activity has come to the front.
inline Event<Activity&> OnActivityStarted;

/// An empty view, in no container yet.
SceneObject* NewFrameLayout();
/// These skip a container or view that is gone.
void AddView(SceneObject* container, SceneObject* view, const LayoutParams& layout = {});
void RemoveView(const SceneObject* container, SceneObject* view);
/// -1 for a view that is not in the container.
int IndexOfChild(const SceneObject* container, const SceneObject* view);

/// The deployment setting "operations.permissions" answers for the user.
bool HasPermission(std::string_view permission);
/// The window loses the focus, and regains it when the question is answered.
void RequestPermission(std::string_view permission);

}  // namespace Host
