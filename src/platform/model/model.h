/// The asset type "Model": a binary glTF file, read when it is first used.
///
/// A template's `model` key names one, and the file's nodes become that object's children, where authored `children`
/// of the same names add to them.
#pragma once

#include <map>
#include <optional>

#include "platform/model/model_data.h"

class SceneObject;

class Model : public MotionSource {
public:
    /// By name, materials that take the place of the file's own.
    std::map<std::string, Ref<Material>> materials;
    /// Skinned meshes always throw a shadow; this lets the others do so too.
    bool castsShadow = false;
    KORDO_FIELDS_WITH_BASE(MediaAsset, materials, castsShadow)

    /// Empty, and logged by name, when the file is damaged.
    const ModelData& Data();
    const Motion* FindMotion(std::string_view motionName) override;
    /// Adds the file's nodes, with their renderers, below `root` and on its layer.
    void Build(SceneObject& root);

private:
    std::vector<Ref<Material>> MaterialsOf(const ModelNode& node);

    std::optional<ModelData> data;
};
