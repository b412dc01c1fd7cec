/*
 * Swings chains of bones with particles that trail the animated pose. Each late frame, Simulate
 * takes the bones' positions as goals and moves the particles in fixed steps, then Present turns
 * the bones towards them. The turns are borrowed through DrawnPose and undone at the frame's end,
 * so they do not feed into the next goals. Particles lie in one list, each chain from its root
 * down, so the parent of any particle but a root is the one before it.
 */
#include "platform/animation/spring_chain.h"

#include <algorithm>

#include "platform/animation/drawn_pose.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

namespace {

constexpr int MostStepsAtOnce = 3;
/// A jump of the object by more than this in one step is a change of place, which swings nothing.
constexpr float TeleportDistance = 3;

}  // namespace

void SpringChain::OnStart() {
    if (particles.empty()) SetUpParticles();
}

void SpringChain::OnLateFrame() {
    Simulate(Time::Delta());
    Present();
}

void SpringChain::SetUpParticles() {
    const auto find = [this](const std::string& name) {
        SceneObject* bone = Object().FindDescendant(name);
        if (!bone) Log::WarningOnce("{} has no bone \"{}\"", Object().name, name);
        return bone;
    };
    particles.clear();
    for (const std::string& name : roots) {
        SceneObject* root = find(name);
        // Follows the first child at each level; another branch needs its own name in `roots`. A
        // missing root adds no particles.
        for (SceneObject* bone = root; bone; bone = bone->Children().empty() ? nullptr : bone->Children().front()) {
            particles.push_back({.bone = bone, .isRoot = bone == root});
        }
    }
    spheres.clear();
    for (const SpringCollider& collider : colliders) {
        if (SceneObject* bone = find(collider.bone)) spheres.push_back({bone, collider});
    }
    // Must precede Settle, which copies the goals into the particles.
    ReadGoals();
    Settle();
}

bool SpringChain::IsResting() const {
    if (weight <= 0) return true;
    return distanceReference && Math::Distance(distanceReference->Position(), Object().Position()) > disableDistance;
}

bool SpringChain::ReadGoals() {
    for (Particle& particle : particles) {
        if (!particle.bone) return false;
        particle.goal = particle.bone->Position();
    }
    for (Sphere& sphere : spheres) {
        if (!sphere.bone) return false;
        sphere.worldCenter = sphere.bone->LocalToWorld(sphere.shape.center);
        // Without an end the capsule shrinks to a sphere around its center.
        sphere.worldEnd = sphere.bone->LocalToWorld(sphere.shape.end.value_or(sphere.shape.center));
    }
    return true;
}

void SpringChain::Settle() {
    for (Particle& particle : particles) particle.position = particle.lastPosition = particle.goal;
    lastObjectPosition = Object().Position();
    unspentSteps = 0;
}

void SpringChain::Simulate(float seconds) {
    // One lost bone or collider drops all particles, and the chain stays still until
    // SetUpParticles runs again.
    if (!ReadGoals()) return particles.clear();
    const Vector3 moved = Object().Position() - lastObjectPosition;
    // Settling while at rest drops old velocity, so the swing resumes from the current pose
    // without a jolt.
    if (IsResting() || Math::Length(moved) > TeleportDistance) return Settle();

    // Rounding keeps a step that is a hair short from being put off to the next call.
    unspentSteps += seconds * updateRate;
    const int steps = Math::RoundToInt(unspentSteps);
    // `lastObjectPosition` is left alone here, so the movement adds up until a step is taken.
    if (steps <= 0) return;
    // At a rate of 60, 0.04 seconds is 2.4 steps: 2 are taken and 0.4 is kept. Steps above the
    // limit are subtracted too, so a long frame loses time instead of piling up work.
    unspentSteps -= static_cast<float>(steps);
    lastObjectPosition += moved;
    for (int step = 0; step < std::min(steps, MostStepsAtOnce); ++step) Step(step == 0 ? moved * inertia : Vector3(0));
}

void SpringChain::Step(Vector3 carried) {
    // The shift that a constant acceleration adds in one step: acceleration times step time
    // squared.
    const Vector3 pull = (gravity + force) / (updateRate * updateRate);
    for (std::size_t i = 0; i < particles.size(); ++i) {
        Particle& particle = particles[i];
        if (particle.isRoot) {
            particle.position = particle.goal;
            continue;
        }
        const Vector3 velocity = particle.position - particle.lastPosition;
        // Shifting both positions by `carried` moves the particle along with the object without
        // adding to its velocity, which is the difference of the two.
        particle.lastPosition = particle.position + carried;
        particle.position += velocity * (1 - damping) + pull + carried;
        // The parent has already moved in this step. The first particle is a root, so i - 1 stays
        // in range.
        Constrain(particle, particles[i - 1]);
    }
}

void SpringChain::Constrain(Particle& particle, const Particle& parent) const {
    const Vector3 link = particle.goal - parent.goal;
    const float length = Math::Length(link);
    const Vector3 shaped = parent.position + link;
    Vector3 position = Math::Lerp(particle.position, shaped, elasticity);
    // Limits the distance from the animated shape: a link of 0.5 with stiffness 0.8 may stray 2 *
    // 0.5 * 0.2 = 0.2. Stiffness 1 pins it to the shape.
    position = Math::MoveTowards(shaped, position, 2 * length * (1 - stiffness));
    for (const Sphere& sphere : spheres) {
        // The nearest point of the capsule's axis; a sphere's axis is a point.
        const Vector3 axis = sphere.worldEnd - sphere.worldCenter;
        const float lengthSquared = glm::dot(axis, axis);
        const float along =
            lengthSquared > 0 ? Math::Clamp01(glm::dot(position - sphere.worldCenter, axis) / lengthSquared) : 0;
        const Vector3 nearest = sphere.worldCenter + axis * along;
        const Vector3 outwards = position - nearest;
        if (glm::dot(outwards, outwards) >= sphere.shape.radius * sphere.shape.radius) continue;
        position = nearest + Math::Normalized(outwards) * sphere.shape.radius;
    }
    position.y = std::max(position.y, floorHeight);
    // Restores the link's length last, so pushes from colliders and the floor end up as a change
    // of direction.
    particle.position = parent.position + Math::Normalized(position - parent.position) * length;
}

void SpringChain::Present() {
    if (IsResting()) return;
    for (std::size_t i = 1; i < particles.size(); ++i) {
        const Particle &particle = particles[i], &parent = particles[i - 1];
        if (particle.isRoot || !particle.bone || !parent.bone) continue;
        // Working in the bone's own space keeps this right under a mirroring scale.
        SceneObject& bone = *parent.bone;
        // Read after the bones above have turned, since their turns also move this one; hence the
        // order from the root down.
        const Vector3 swung = bone.WorldToLocal(bone.Position() + (particle.position - parent.position));
        const Quaternion turn = Math::FromToRotation(particle.bone->LocalPosition(), swung);
        // Records the present rotation, so it has to come before the change.
        DrawnPose::Borrow(bone);
        // The parent is turned, because a bone's own rotation does not move its position. `weight`
        // scales the turn from none to full.
        bone.SetLocalRotation(bone.LocalRotation() * Math::Lerp(Quaternion(1, 0, 0, 0), turn, weight));
    }
}
