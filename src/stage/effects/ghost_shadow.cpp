/*
 * While its object moves, GhostShadow leaves a static copy of each renderer found at start, at
 * most one round per interval. Each copy carries a GhostItem, which fades the copy's own material
 * and then destroys the copy. After creation the two share no state, so changing the settings of a
 * GhostShadow affects later copies only.
 */
#include "stage/effects/ghost_shadow.h"

#include "platform/scene/time.h"

namespace {

constexpr float StillDistance = 1e-5f;
constexpr float StaticCopyScale = 4;
constexpr const char* RimColorProperty = "_RimColor";

}  // namespace

void GhostShadow::OnStart() {
    const std::vector<Renderer*> renderers = Object().GetAllInChildren<Renderer>();
    meshRender.assign(renderers.begin(), renderers.end());
    ghostShader = Shader::Find("Custom/RimEx");
}

void GhostShadow::OnFrame() {
    if (Math::Distance(Object().Position(), lastPos) < StillDistance) return;
    // The position is stored before the interval is tested, so the distance is the movement since
    // the last frame and not since the last round.
    lastPos = Object().Position();
    // With the defaults, 2 s of life and 0.1 s between rounds, about 20 copies of each renderer
    // can be alive at once.
    if (Time::Now() - lastTime < interval) return;
    lastTime = Time::Now();
    for (const Renderer* source : meshRender) {
        if (source) LeaveCopyOf(*source);
    }
}

void GhostShadow::LeaveCopyOf(const Renderer& source) const {
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&source);
    const auto* rigid = dynamic_cast<const MeshRenderer*>(&source);
    const SceneObject& original = source.Object();

    SceneObject* copy = SceneObject::Create("Afterimage");
    copy->KeepAcrossScenes();
    copy->layer = original.layer;
    copy->SetLocalPlace(original.Position(), original.Rotation(),
                        rigid ? original.LocalScale() * StaticCopyScale : Vector3(1));

    // Each copy needs a material of its own, because GhostItem lowers the rim's alpha in place and
    // would otherwise fade the source and the other copies too.
    auto material = std::make_shared<Material>(source.SharedMaterial() ? *source.SharedMaterial() : Material());
    material->shader = ghostShader;
    material->SetFloat("_RimPow", Intension);
    material->SetColor(RimColorProperty, RimColor);
    auto* renderer = copy->Add<MeshRenderer>();
    renderer->mesh = skinned ? skinned->BakeMesh() : rigid ? rigid->mesh : std::make_shared<Mesh>();
    renderer->materials = {material};

    auto* item = copy->Add<GhostItem>();
    item->duration = duration;
    item->deleteTime = Time::Now() + duration;
    item->meshRenderer = renderer;
}

// The factor compounds from frame to frame, so the rim fades faster than linearly.
void GhostItem::OnFrame() {
    const float remaining = deleteTime - Time::Now();
    if (remaining <= 0) return Object().Destroy();
    const Ref<Material> material = meshRenderer ? meshRenderer->SharedMaterial() : nullptr;
    if (!material) return;
    const Color rim = material->GetColor(RimColorProperty);
    // With 1 s of 2 s left, this frame halves whatever alpha the last one left. A copy made with
    // duration 0 is destroyed above, before the division.
    material->SetColor(RimColorProperty, rim.WithAlpha(rim.a * remaining / duration));
}
