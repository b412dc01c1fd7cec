/*
 * Turns an animation event into a single console command line, and keeps the pool that handles
 * such commands registered from creation to destruction.
 */
#include "fighters/animation/animation_events.h"

#include "fighters/animation/animation_event_pool.h"
#include "foundation/debug/debug_utils.h"
#include "platform/base/strings.h"

void AnimationEventManager::OnCreate() {
    Ins = this;
    m_AnimationEventPool = std::make_shared<AnimationEventPool>();
    GMTool::Instance().RegisterClass(m_AnimationEventPool.get());
}

void AnimationEventManager::OnDestroy() {
    // A newer manager has taken the commands over.
    if (Ins == this) GMTool::Instance().UnRigisterClass(m_AnimationEventPool.get());
}

void AnimationEventManager::HandleEvent(std::string_view animationName, std::string_view eventName,
                                        const std::vector<std::string>& baseParameters) {
    DebugUtils::Log("Animation Handle Event");
    // Blanks separate the parameters, so those in the move's name must go: "Super Start" and
    // "Test" give "SuperStartTest", followed by the parameters.
    std::string line = ReplaceAll(animationName, " ", "").append(eventName);
    for (const std::string& parameter : baseParameters) line.append(" ").append(parameter);
    GMTool::Instance().HandleCommand(line);
}
