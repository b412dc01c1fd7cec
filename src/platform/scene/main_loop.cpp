/*
 * Runs the stages of a frame in a fixed order, which the components and platform services rely on.
 * Input and loading precede the steps, and drawing follows all movement.
 */
#include "platform/scene/main_loop.h"

#include "platform/scene/collider.h"
#include "platform/scene/scene_loading.h"
#include "platform/scene/scenes.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/timeline.h"
#include "platform/scene/world.h"

namespace MainLoop {
namespace {

void RunFixedSteps() {
    while (Timeline::Instance().TakeStep()) {
        OnStepBegin.Raise();
        World::Instance().Broadcast(&Component::OnFixedStep);
        Scheduler::Instance().Resume(Scheduler::Phase::FixedStep);
        OnStepEnd.Raise();
    }
}

}  // namespace

void RunFrame() {
    World& world = World::Instance();
    Timeline::Instance().BeginFrame();
    OnFrameBegin.Raise();
    Scenes::AdvanceLoad();
    world.StartNewComponents();

    RunFixedSteps();

    OnBeforeFrame.Raise();
    world.Broadcast(&Component::OnFrame);
    Scheduler::Instance().Resume(Scheduler::Phase::Frame);
    OnAnimate.Raise();
    // Follows animation, so that boxes are compared where this frame leaves them.
    Collisions::Deliver();
    world.Broadcast(&Component::OnLateFrame);
    // Precedes drawing, so that objects destroyed in this frame are not drawn.
    world.DestroyDoomed();

    OnBeforeDraw.Raise();
    OnDraw.Raise();
    Scheduler::Instance().Resume(Scheduler::Phase::EndOfFrame);
    OnFrameEnd.Raise();
}

void Shutdown() {
    // Comes before the clearing, while components can still reach each other.
    World::Instance().AnnounceQuit();
    Scenes::Clear();
    OnShutdown.Raise();
}

}  // namespace MainLoop
