/// What the local services show: a banner beside the game, or a page in front of it. Their templates are the
/// built-in resources under "Services/".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/scene/scene_object.h"

class Image;
class Text;

class ServiceView : public Component {
public:
    /// Above 0, the view is accepted by itself after that many real seconds.
    float seconds = 0;
    Handle<Image> progress;
    Handle<Text> countdown;
    /// Its children take turns: each new view shows the next one.
    Handle<SceneObject> slides;
    /// Says that leaving early gives up a reward. It is shown only where one waits.
    Handle<SceneObject> rewardNote;
    KORDO_FIELDS(seconds, progress, countdown, slides, rewardNote)

    /// Whether the game may stand still behind a page. It may not while others are playing along.
    static inline std::function<bool()> mayStopGame;

    /// An inactive view in no container; null, logged, without that template.
    static ServiceView* Create(const std::string& name);
    /// Puts a view in front of the game. Null while there is one already.
    static ServiceView* OpenPage(const std::string& name);

    void Accept() { Close(true); }
    void Dismiss() { Close(false); }
    void Click() { OnClicked.Raise(); }

    /// Raised once, with whether it was accepted. The view is destroyed in the same frame.
    Event<bool> OnClosed;
    Event<> OnClicked;

    void OnFrame() override;
    void OnDestroy() override;

private:
    void Close(bool accepted);

    float elapsed = 0;
    bool isPage = false;
};
