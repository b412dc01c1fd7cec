/*
 * Sets the weight of a spring chain by the name of the playing animation, and steps the chain
 * either with the fight or with the drawn frame. Init must come before AniPlay, which reads the
 * table and the fallback weight that Init stores.
 */
#include "moves/animation/dynamic_bone.h"

#include "platform/base/strings.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

void DynamicBone::Init() {
    // A second call must not take an animation's weight for the authored one.
    if (FDynamicBone.empty()) FOrgWeigth = weight;
    // Names that differ only in letter case share a key, and try_emplace keeps the earlier entry.
    for (const DynamicBoneData& data : DynamicBoneDatas) FDynamicBone.try_emplace(ToLower(data.AniName), data);
    SetUpParticles();
}

void DynamicBone::AniPlay(std::string_view aniName) {
    const auto found = FDynamicBone.find(ToLower(aniName));
    weight = found == FDynamicBone.end() ? FOrgWeigth : found->second.Weight;
}

void DynamicBone::DoFixedUpdate() {
    if (IsEnabled()) Simulate(Time::FixedStep());
}

void DynamicBone::OnLateFrame() {
    if (!IsDoFixedUpdate) Simulate(Time::Delta());
    Present();
}

void DynamicBone::ObjDynamicBoneInit(SceneObject& object) {
    for (DynamicBone* bone : object.GetAllInChildren<DynamicBone>()) bone->Init();
}

void DynamicBone::ObjAniPlay(SceneObject& object, std::string_view aniName) {
    for (DynamicBone* bone : object.GetAllInChildren<DynamicBone>()) bone->AniPlay(aniName);
}
