/// The cost of posing one fighter, and of swinging its cloth, in a simulated frame.
#include <benchmark/benchmark.h>

#include "moves/animation/dynamic_bone.h"
#include "platform/animation/clip_player.h"
#include "platform/content/content.h"
#include "platform/scene/instantiate.h"
#include "shared_fight.h"

namespace {

SceneObject& SpawnModel() {
    SharedFight();
    return *Instantiate(Content::LoadTemplate("characters/aldren/prefab").Get());
}

/// The argument says whether a second clip is blended in.
void SamplePose(benchmark::State& state) {
    SceneObject& model = SpawnModel();
    ClipPlayer& player = *model.Add<ClipPlayer>();
    player.Play(player.AddClip(Content::Load<AnimationClip>("characters/aldren/clips/WalkForward"), "Walk"));
    if (state.range(0)) player.BlendFrom(player.state.current, 0, 0.5f);
    player.Sample();
    for (auto _ : state) {
        player.state.time += 1.0f / 60;
        player.Sample();
    }
    model.SetActive(false);
}
BENCHMARK(SamplePose)->Arg(0)->Arg(1);

void StepSecondaryBones(benchmark::State& state) {
    SceneObject& model = SpawnModel();
    DynamicBone& bones = *model.Get<DynamicBone>();
    bones.Init();
    for (auto _ : state) bones.DoFixedUpdate();
    model.SetActive(false);
}
BENCHMARK(StepSecondaryBones);

}  // namespace
