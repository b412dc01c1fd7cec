/*
 * Changes a model's skin by recognising textures: each material whose main texture belongs to the
 * first skin gets the matching part of the chosen one. ApplySkin walks the renderers, Replacement
 * finds the counterpart, and UpdateMaterial writes it. The model must still wear the first skin,
 * since other textures are not recognised.
 */
#include "fighters/skins.h"

#include "platform/base/lists.h"
#include "platform/render/renderer.h"

namespace {

/// What `chosen` puts in place of a texture of the first skin; null when it is none of them.
const SingleSkinData* Replacement(const Ref<Texture>& texture, const SkinGroup& first, const SkinGroup& chosen) {
    // Without this check, a material with no texture would match any part that the first skin
    // leaves empty.
    if (!texture) return nullptr;
    if (texture == first.ColorSkin.m_SkinTexture) return &chosen.ColorSkin;
    if (texture == first.WeaponSkin.m_SkinTexture) return &chosen.WeaponSkin;
    // Further parts pair up by position, as far as both skins have them; a part without a
    // counterpart stays as it is.
    for (int i = 0; i < Count(first.ColorSkin2) && i < Count(chosen.ColorSkin2); ++i) {
        if (texture == first.ColorSkin2[i].m_SkinTexture) return &chosen.ColorSkin2[i];
    }
    return nullptr;
}

}  // namespace

bool ApplySkin(const SceneObject& model, const CustomSkinInfo& skins, int colorIndex) {
    const std::vector<SkinGroup>& groups = skins.CharacherSkins;
    if (groups.size() < 2) return false;
    const SkinGroup& chosen = groups[HasIndex(groups, colorIndex) ? colorIndex : 0];
    for (Renderer* renderer : model.GetAllInChildren<Renderer>(true)) {
        for (int i = 0; i < Count(renderer->materials); ++i) {
            const Material* material = renderer->materials[i].get();
            const SingleSkinData* skin =
                material ? Replacement(material->mainTexture, groups.front(), chosen) : nullptr;
            // A chosen part without a texture is passed over, so the material keeps the first
            // skin's instead of going blank.
            if (skin && skin->m_SkinTexture) UpdateMaterial(*renderer->OwnMaterial(i), *skin, skins.AdvancedSetting);
        }
    }
    return true;
}

void UpdateMaterial(Material& material, const SingleSkinData& singleSkinData, bool advancedSetting) {
    material.mainTexture = singleSkinData.m_SkinTexture;
    if (!advancedSetting) return;
    // A map that the skin lacks is not cleared: the material keeps the one it had.
    const auto setIfGiven = [&material](const char* property, const Ref<Texture>& texture) {
        if (texture) material.SetTexture(property, texture);
    };
    setIfGiven("_EmissionMap", singleSkinData.m_SkinEmissionTexture);
    setIfGiven("_BumpMap", singleSkinData.m_NormalTexture);
    setIfGiven("_OcclusionMap", singleSkinData.m_OcclusionTexture);
    setIfGiven("_MetallicGlossMap", singleSkinData.m_MetallicTexture);
}
