/// The timed elements of a running move, for the move reader to step.
#pragma once

#include <vector>

class ControlsScript;
class MoveInfo;

/// Casts, once, each element whose frame has been reached.
template <class Element, class Cast>
void CastDue(std::vector<Element>& elements, int frame, Cast cast) {
    for (Element& element : elements) {
        if (element.casted || frame < element.castingFrame) continue;
        element.casted = true;
        cast(element);
    }
}

void LaunchProjectiles(ControlsScript& fighter, MoveInfo& move);
/// Lets the effects of a move that has ended die down.
void RetireParticles(ControlsScript& fighter, MoveInfo& move);
void StepCameraShots(ControlsScript& fighter, MoveInfo& move);
