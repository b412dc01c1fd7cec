/*
 * Saves and restores what a run changes in its copy of a move, and answers small questions about
 * the move's throws and charge motion. Save and Restore mirror each other: both walk the flags
 * through ForEachFlag and the per-element states through Gather and Scatter, so values are matched
 * purely by position. The element lists must therefore keep their sizes and order between the two
 * calls.
 */
#include "moves/move_info.h"

#include <algorithm>

namespace {

/// Visits every flag that a run of the move sets, always in the same order.
template <class Move, class Visit>
void ForEachFlag(Move& move, Visit visit) {
    const auto castedFlags = [&](auto&... lists) {
        const auto each = [&](auto& list) {
            for (auto& element : list) visit(element.casted);
        };
        (each(lists), ...);
    };
    // A list whose elements carry `casted` has to be named here, or Restore leaves its flags as
    // they are. Two particle effects and one link, with nothing else, make six entries: two
    // `casted`, two `UnactiveSelf`, then the link's pair.
    castedFlags(move.particleEffects, move.MoveAnimationEvents, move.appliedForces, move.slowMoEffects,
                move.bodyPartVisibilityChanges, move.opponentOverride, move.soundEffects, move.inGameAlert,
                move.stanceChanges, move.projectiles);
    for (auto& effect : move.particleEffects) visit(effect.UnactiveSelf);
    for (auto& link : move.frameLinks) {
        visit(link.cancelable);
        visit(link.counterCancelable);
    }
}

template <class Element, class Value>
void Gather(const std::vector<Element>& elements, Value Element::*member, std::vector<Value>& values) {
    values.clear();
    for (const Element& element : elements) values.push_back(element.*member);
}

template <class Element, class Value>
void Scatter(std::vector<Element>& elements, Value Element::*member, const std::vector<Value>& values) {
    for (std::size_t i = 0; i < elements.size(); ++i) elements[i].*member = values[i];
}

const Hit* FindThrow(const std::vector<Hit>& hits, bool techable) {
    const auto found = std::find_if(hits.begin(), hits.end(), [techable](const Hit& hit) {
        return hit.hitConfirmType == HitConfirmType::Throw && hit.techable == techable;
    });
    return found == hits.end() ? nullptr : &*found;
}

}  // namespace

void MoveInfo::OnLoaded() {
    // Each name fills in for the other. When both are set neither changes, and when both are empty
    // they stay so.
    if (moveName.empty()) moveName = name;
    // A move that is written in place has no id to be named after.
    if (name.empty()) name = moveName;
}

bool MoveInfo::IsThrow(bool techable) const { return FindThrow(hits, techable) != nullptr; }

Ref<MoveInfo> MoveInfo::GetTechMove() const {
    const Hit* hit = FindThrow(hits, true);
    return hit ? hit->techMove : nullptr;
}

std::span<const ButtonPress> MoveInfo::buttonSequenceChargeMove() const {
    // An empty motion has no entry to skip, and a subspan from 1 would start outside it. Three
    // entries give a view of the last two, one entry gives an empty view.
    return std::span(buttonSequence).subspan(buttonSequence.empty() ? 0 : 1);
}

void MoveInfo::Save(Snapshot& snapshot) const {
    snapshot.state = state;
    snapshot.totalFrames = totalFrames;
    snapshot.startUpFrames = startUpFrames;
    snapshot.activeFrames = activeFrames;
    snapshot.tempFrameScale = tempFrameScale;
    snapshot.hitAbsorption = armorOptions.hitAbsorption;
    snapshot.IsCanCounterAttack = IsCanCounterAttack;
    snapshot.flags.clear();
    ForEachFlag(*this, [&](bool flag) { snapshot.flags.push_back(flag); });
    Gather(hits, &Hit::state, snapshot.hits);
    Gather(cameraMovements, &CameraMovement::state, snapshot.cameraMovements);
    Gather(particleEffects, &MoveParticleEffect::instance, snapshot.particleInstances);
}

void MoveInfo::Restore(const Snapshot& snapshot) {
    state = snapshot.state;
    totalFrames = snapshot.totalFrames;
    startUpFrames = snapshot.startUpFrames;
    activeFrames = snapshot.activeFrames;
    tempFrameScale = snapshot.tempFrameScale;
    armorOptions.hitAbsorption = snapshot.hitAbsorption;
    IsCanCounterAttack = snapshot.IsCanCounterAttack;
    // Entries are taken one after another without comparing sizes, so the snapshot needs as many
    // as ForEachFlag visits here.
    auto saved = snapshot.flags.begin();
    ForEachFlag(*this, [&](bool& flag) { flag = *saved++ != 0; });
    Scatter(hits, &Hit::state, snapshot.hits);
    Scatter(cameraMovements, &CameraMovement::state, snapshot.cameraMovements);
    Scatter(particleEffects, &MoveParticleEffect::instance, snapshot.particleInstances);
}
