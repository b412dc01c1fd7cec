/// Lets chains of bones, such as hair and cloth, swing behind the animation. It changes the drawn pose only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/vector.h"
#include "platform/scene/component.h"

/// A sphere on a bone that the chains stay out of; with an `end`, a capsule from `center` to there.
struct SpringCollider {
    std::string bone;
    /// Both in the bone's space.
    Vector3 center{0};
    std::optional<Vector3> end;
    float radius = 0.5f;
    KORDO_FIELDS(bone, center, end, radius)
};

class SpringChain : public Component {
public:
    /// The names of the bones where chains begin. Each runs on through first children.
    std::vector<std::string> roots;
    /// The share of its speed that a joint loses in a step.
    float damping = 0.12f;
    /// The share of the way back to the animated shape that it covers in a step.
    float elasticity = 0.06f;
    /// 0 lets a joint stray anywhere; 1 holds it in the animated shape.
    float stiffness = 0.35f;
    /// The share of the object's own movement that carries the chains along instead of swinging them.
    float inertia = 0.55f;
    /// Both in units per second squared.
    Vector3 gravity{0, -45, 0};
    Vector3 force{0};
    std::vector<SpringCollider> colliders;
    /// The lowest world height that a joint can take.
    float floorHeight = 0.06f;
    /// Steps per second.
    float updateRate = 60;
    /// How much of the swing is drawn; 0 switches it off.
    float weight = 1;
    /// With a reference object, the chains rest while it is further away than `disableDistance`.
    Handle<SceneObject> distanceReference;
    float disableDistance = 100;
    KORDO_FIELDS(roots, damping, elasticity, stiffness, inertia, gravity, force, colliders, floorHeight, updateRate,
                 weight, distanceReference, disableDistance)

    /// Builds the chains anew, at rest on the bones as they stand.
    void SetUpParticles();
    /// Lets that much time pass, in at most three steps.
    void Simulate(float seconds);
    /// Bends the drawn bones to the simulated shape. For OnLateFrame.
    void Present();

    void OnStart() override;
    void OnLateFrame() override;

private:
    struct Particle {
        Handle<SceneObject> bone;
        /// The first of a chain follows its bone; each other one hangs from the particle before it.
        bool isRoot = false;
        Vector3 position{0};
        Vector3 lastPosition{0};
        /// Where the animation has it.
        Vector3 goal{0};
    };
    struct Sphere {
        Handle<SceneObject> bone;
        SpringCollider shape;
        Vector3 worldCenter{0};
        Vector3 worldEnd{0};
    };

    bool IsResting() const;
    /// False when a bone is gone.
    bool ReadGoals();
    void Settle();
    void Step(Vector3 carried);
    void Constrain(Particle& particle, const Particle& parent) const;

    std::vector<Particle> particles;
    std::vector<Sphere> spheres;
    Vector3 lastObjectPosition{0};
    float unspentSteps = 0;
};
