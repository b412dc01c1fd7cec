/// Plays a sequence of pictures on the image beside it, from the start each time that it is switched on.
#pragma once

#include <vector>

#include "platform/content/asset.h"
#include "platform/scene/component.h"
#include "platform/ui/widgets/widget_event.h"

class Texture;

class VideoPlayer : public Component {
public:
    std::vector<Ref<Texture>> frames;
    float framesPerSecond = 24;
    /// Fired once, when the last picture's time is up.
    WidgetEvent<> onEnd;
    KORDO_FIELDS(frames, framesPerSecond, onEnd)

    /// Ends the video now.
    void Skip();

    void OnEnable() override;
    void OnFrame() override;

private:
    void ShowFrame();

    /// Real seconds.
    float played = 0;
    bool hasEnded = false;
};
