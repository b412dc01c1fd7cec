/// A move's animation events: each becomes a console command that switches props, materials or the camera's look.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

using AnimationEventDictionary = std::map<std::string, Handle<SceneObject>>;

/// On a model: the objects that events switch. A key is the move's name without blanks, the event's function name,
/// "_" and a number from 0.
class AnimationEventReference : public Component {
public:
    AnimationEventDictionary GameObjParameters;
    KORDO_FIELDS(GameObjParameters)
};

/// Owns the handlers and keeps them registered with the console.
class AnimationEventManager : public Component {
public:
    /// The one created last, which spares the fight a look-up by name.
    static inline Handle<AnimationEventManager> Ins;

    /// `baseParameters` are the fighter object's name, the event's index in its move, then the event's own.
    /// An event without a handler does nothing.
    void HandleEvent(std::string_view animationName, std::string_view eventName,
                     const std::vector<std::string>& baseParameters);

    void OnCreate() override;
    void OnDestroy() override;

private:
    std::shared_ptr<class AnimationEventPool> m_AnimationEventPool;
};
