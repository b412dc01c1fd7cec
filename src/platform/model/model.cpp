/*
 * Turns a glTF file's node list into scene objects with renderers. FindMotion and Build both go
 * through Data(), so whichever runs first triggers the reading and later calls share the cached
 * result.
 */
#include "platform/model/model.h"

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/render/renderer.h"

const ModelData& Model::Data() {
    if (data) return *data;
    // This text stands when there are no bytes at all; ReadGlb sets its own for bytes that it
    // cannot use.
    std::string error = "the file cannot be read";
    // The folder keeps its final slash: "a/b.glb" gives "a/". A name without a slash gives "",
    // because npos + 1 wraps to 0.
    if (const auto bytes = Files::Read(FilePath())) data = ReadGlb(*bytes, file.substr(0, file.rfind('/') + 1), error);
    if (!data) {
        Log::Error("The model {} is damaged: {}", file, error);
        // Storing an empty result marks the file as read, so a failure is logged once and not
        // tried again at each call.
        data = ModelData();
    }
    return *data;
}

const Motion* Model::FindMotion(std::string_view motionName) {
    for (const Motion& motion : Data().motions) {
        if (motion.name == motionName) return &motion;
    }
    Log::WarningOnce("The model {} has no animation \"{}\"", file, motionName);
    return nullptr;
}

std::vector<Ref<Material>> Model::MaterialsOf(const ModelNode& node) {
    std::vector<Ref<Material>> chosen;
    for (const Ref<Material>& own : node.materials) {
        const auto replacement = materials.find(own->name);
        chosen.push_back(replacement == materials.end() ? own : replacement->second);
    }
    return chosen;
}

void Model::Build(SceneObject& root) {
    const std::vector<ModelNode>& nodes = Data().nodes;
    std::vector<SceneObject*> objects;
    for (const ModelNode& node : nodes) {
        // Parents precede their children in the list, so objects[node.parent] already exists here.
        SceneObject* object = SceneObject::Create(node.name, node.parent < 0 ? &root : objects[node.parent]);
        object->layer = root.layer;
        object->SetLocalPlace(node.position, node.rotation, node.scale);
        object->SetActive(!node.hidden);
        objects.push_back(object);
    }
    // Renderers need a second pass, because a bone may be a node that comes after the mesh it
    // moves.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const ModelNode& node = nodes[i];
        if (!node.mesh) continue;
        Renderer* renderer = nullptr;
        if (node.bones.empty()) {
            auto* rigid = objects[i]->Add<MeshRenderer>();
            rigid->mesh = node.mesh;
            renderer = rigid;
        } else {
            auto* skinned = objects[i]->Add<SkinnedMeshRenderer>();
            skinned->mesh = node.mesh;
            for (const int bone : node.bones) skinned->bones.push_back(objects[bone]);
            renderer = skinned;
        }
        renderer->materials = MaterialsOf(node);
        renderer->castsShadow = castsShadow || !node.bones.empty();
    }
}
