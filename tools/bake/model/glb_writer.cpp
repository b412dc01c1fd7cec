/*
 * Turns a GlbDocument into the bytes of a binary glTF file by filling a tinygltf model and letting
 * the library serialise it. The Writer constructor does the whole conversion: materials, then
 * nodes with their meshes, then the skin, then the animations. Bytes only writes out the result.
 * Geometry and motion are mirrored along x on the way, and their data is appended to one shared
 * buffer. The parts refer to one another by index, so elements are only ever appended.
 */
#include "bake/model/glb_writer.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <sstream>

namespace bake {
namespace {

// glTF is right-handed: its x axis is ours reversed.
Vector3 Reflect(Vector3 v) { return {-v.x, v.y, v.z}; }
// Mirroring x negates the axis's x and also reverses the sense of the turn, which together leave x
// alone and negate y and z. The result is in glTF's order x, y, z, w.
Vector4 Reflect(Quaternion q) { return {q.x, -q.y, -q.z, q.w}; }
// The mirror is its own inverse, so applying it on both sides gives the same transform for
// mirrored input and output. A translation by (3, 0, 0) becomes one by (-3, 0, 0).
Matrix4 Reflect(const Matrix4& matrix) {
    Matrix4 mirror(1);
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}

template <class Value>
auto Reflect(const std::vector<Value>& values) {
    // The element type follows the overload: quaternions become Vector4. decltype does not
    // evaluate values[0], so an empty list is fine.
    std::vector<decltype(Reflect(values[0]))> reflected;
    reflected.reserve(values.size());
    for (const Value& value : values) reflected.push_back(Reflect(value));
    return reflected;
}

tinygltf::Value Flag(const char* name) {
    return tinygltf::Value(tinygltf::Value::Object{{name, tinygltf::Value(true)}});
}

class Writer {
public:
    explicit Writer(const GlbDocument& document) {
        gltf.asset.generator = "kordo-bake";
        gltf.scenes.emplace_back();
        gltf.defaultScene = 0;
        for (const GlbMaterial& material : document.materials) AddMaterial(material);
        for (const GlbNode& node : document.nodes) AddNode(node);
        if (!document.joints.empty()) AddSkin(document.joints);
        for (const GlbAnimation& animation : document.animations) AddAnimation(animation);
    }

    std::string Bytes() {
        std::ostringstream stream;
        tinygltf::TinyGLTF writer;
        // Without an image writer the library is not asked to encode pictures; the model only
        // names their files.
        writer.SetImageWriter(nullptr, nullptr);
        writer.WriteGltfSceneToStream(&gltf, stream, false, true);
        return stream.str();
    }

private:
    // Appends the elements to buffer 0 with a view of their own and returns the accessor's index.
    // They are copied as they lie in memory and no stride is set, so Element must be tightly
    // packed and agree with type and componentType. The element types used here are multiples of
    // four bytes, which keeps later offsets aligned without padding.
    template <class Element>
    int AddAccessor(const std::vector<Element>& elements, int type, int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT,
                    int target = 0) {
        if (gltf.buffers.empty()) gltf.buffers.emplace_back();
        std::vector<unsigned char>& data = gltf.buffers[0].data;
        tinygltf::BufferView& view = gltf.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = elements.size() * sizeof(Element);
        view.target = target;
        data.resize(data.size() + view.byteLength);
        std::memcpy(&data[view.byteOffset], elements.data(), view.byteLength);

        tinygltf::Accessor& accessor = gltf.accessors.emplace_back();
        accessor.bufferView = static_cast<int>(gltf.bufferViews.size()) - 1;
        accessor.componentType = componentType;
        accessor.count = elements.size();
        accessor.type = type;
        return static_cast<int>(gltf.accessors.size()) - 1;
    }

    template <class Read>
    int AddAttribute(const MeshData& mesh, int type, int componentType, Read read) {
        std::vector<decltype(read(Vertex{}))> values;
        for (const Vertex& vertex : mesh.vertices) values.push_back(read(vertex));
        return AddAccessor(values, type, componentType, TINYGLTF_TARGET_ARRAY_BUFFER);
    }

    // glTF requires bounds for positions. They are measured after the mirror, since x from 1 to 3
    // becomes -3 to -1. accessors.back() is the one AddAttribute has just appended, so nothing may
    // be added in between. The mesh needs at least one vertex.
    int AddPositions(const MeshData& mesh) {
        const int index = AddAttribute(mesh, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT,
                                       [](const Vertex& v) { return Reflect(v.position); });
        Vector3 low = Reflect(mesh.vertices[0].position), high = low;
        for (const Vertex& vertex : mesh.vertices) {
            low = glm::min(low, Reflect(vertex.position));
            high = glm::max(high, Reflect(vertex.position));
        }
        gltf.accessors.back().minValues = {low.x, low.y, low.z};
        gltf.accessors.back().maxValues = {high.x, high.y, high.z};
        return index;
    }

    int AddMesh(const GlbNode& node) {
        constexpr int Float = TINYGLTF_COMPONENT_TYPE_FLOAT;
        const MeshData& mesh = node.mesh;
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = node.material;
        auto& attributes = primitive.attributes;
        attributes["POSITION"] = AddPositions(mesh);
        attributes["NORMAL"] =
            AddAttribute(mesh, TINYGLTF_TYPE_VEC3, Float, [](const Vertex& v) { return Reflect(v.normal); });
        attributes["TEXCOORD_0"] = AddAttribute(mesh, TINYGLTF_TYPE_VEC2, Float, [](const Vertex& v) { return v.uv; });
        attributes["COLOR_0"] = AddAttribute(mesh, TINYGLTF_TYPE_VEC4, Float,
                                             [](const Vertex& v) { return glm::clamp(v.color, 0.0f, 1.0f); });
        // Bone numbers index the skin's joint list and are narrowed to 16 bits, so they must lie
        // in 0..65535.
        if (node.skinned) {
            attributes["JOINTS_0"] =
                AddAttribute(mesh, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, [](const Vertex& v) {
                    const auto& bones = v.skinning.bones;
                    return glm::vec<4, uint16_t>(bones[0], bones[1], bones[2], bones[3]);
                });
            attributes["WEIGHTS_0"] =
                AddAttribute(mesh, TINYGLTF_TYPE_VEC4, Float, [](const Vertex& v) { return v.skinning.weights; });
        }
        std::vector<uint32_t> indices = mesh.indices;
        // The mirror reverses each triangle's facing, and swapping two corners restores it. With a
        // = (0, 0, 0), b = (1, 0, 0), c = (0, 1, 0) the cross product points to +z. Mirrored, b =
        // (-1, 0, 0) would give -z, and the order a, c, b gives +z again.
        for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        primitive.indices = AddAccessor(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
                                        TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);

        tinygltf::Mesh& written = gltf.meshes.emplace_back();
        written.name = node.name;
        written.primitives.push_back(primitive);
        return static_cast<int>(gltf.meshes.size()) - 1;
    }

    void AddMaterial(const GlbMaterial& source) {
        tinygltf::Material& material = gltf.materials.emplace_back();
        material.name = source.name;
        material.emissiveFactor = {0, 0, 0};
        material.pbrMetallicRoughness.baseColorFactor = {source.color.r, source.color.g, source.color.b,
                                                         source.color.a};
        // glTF reads a missing metallicFactor as 1, fully metallic.
        material.pbrMetallicRoughness.metallicFactor = 0;
        if (source.unlit) {
            material.extensions["KHR_materials_unlit"] = tinygltf::Value(tinygltf::Value::Object{});
            // Assigned rather than appended, so several unlit materials still list the extension
            // once.
            gltf.extensionsUsed = {"KHR_materials_unlit"};
        }
        if (source.texture.empty()) return;
        // Both counts are read before their element is appended, so they are the new element's
        // index. Materials that share a file still get separate entries.
        material.pbrMetallicRoughness.baseColorTexture.index = static_cast<int>(gltf.textures.size());
        gltf.textures.emplace_back().source = static_cast<int>(gltf.images.size());
        gltf.images.emplace_back().uri = source.texture;
    }

    // Appends exactly one node per call, so a node has the same index here as in the document;
    // parents, joints and tracks rely on that. The parent must already have been added, because
    // its child list is extended here.
    void AddNode(const GlbNode& source) {
        tinygltf::Node node;
        node.name = source.name;
        const Vector3 position = Reflect(source.position);
        const Vector4 rotation = Reflect(source.rotation);
        // Values equal to glTF's defaults are left out. Reflect can turn 0 into -0, which still
        // compares equal.
        if (position != Vector3(0)) node.translation = {position.x, position.y, position.z};
        if (rotation != Vector4(0, 0, 0, 1)) node.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
        // Scaling along the axes is unchanged by the mirror, so it needs no Reflect.
        if (source.scale != Vector3(1)) node.scale = {source.scale.x, source.scale.y, source.scale.z};
        if (!source.mesh.indices.empty()) node.mesh = AddMesh(source);
        // Refers to the skin that AddSkin adds later, so a skinned node needs a document with
        // joints.
        if (source.skinned) node.skin = 0;
        if (source.hidden) node.extras = Flag("hidden");

        auto& siblings =
            source.parent < 0 ? gltf.scenes[0].nodes : gltf.nodes[static_cast<size_t>(source.parent)].children;
        // Must precede the push below: the count is still the new node's index, and the push may
        // move the nodes that siblings refers into.
        siblings.push_back(static_cast<int>(gltf.nodes.size()));
        gltf.nodes.push_back(node);
    }

    // Keeps the order of the joints, because vertices refer to them by position and matrix i
    // belongs to joint i.
    void AddSkin(const std::vector<GlbJoint>& joints) {
        tinygltf::Skin& skin = gltf.skins.emplace_back();
        std::vector<Matrix4> matrices;
        for (const GlbJoint& joint : joints) {
            skin.joints.push_back(joint.node);
            matrices.push_back(Reflect(joint.inverseBindPose));
        }
        skin.inverseBindMatrices = AddAccessor(matrices, TINYGLTF_TYPE_MAT4);
    }

    // Lists with the same key count and rate share one time accessor. Three keys at 60 frames per
    // second lie at 0, 1/60 and 2/60. The times ascend, so the first and last are the bounds. The
    // count must be at least 1, which AddChannel ensures by skipping empty lists.
    int KeyTimes(size_t count, float framesPerSecond) {
        const auto [entry, isNew] = keyTimes.try_emplace({count, framesPerSecond});
        if (isNew) {
            std::vector<float> times;
            for (size_t frame = 0; frame < count; ++frame) times.push_back(static_cast<float>(frame) / framesPerSecond);
            entry->second = AddAccessor(times, TINYGLTF_TYPE_SCALAR);
            gltf.accessors.back().minValues = {times.front()};
            gltf.accessors.back().maxValues = {times.back()};
        }
        return entry->second;
    }

    template <class Value>
    void AddChannel(int node, const char* path, const std::vector<Value>& values, int type, float framesPerSecond) {
        if (values.empty()) return;
        tinygltf::Animation& animation = gltf.animations.back();
        tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
        channel.sampler = static_cast<int>(animation.samplers.size());
        channel.target_node = node;
        channel.target_path = path;
        tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
        sampler.input = KeyTimes(values.size(), framesPerSecond);
        sampler.output = AddAccessor(values, type);
    }

    void AddAnimation(const GlbAnimation& source) {
        gltf.animations.emplace_back().name = source.name;
        for (const GlbTrack& track : source.tracks) {
            AddChannel(track.node, "translation", Reflect(track.positions), TINYGLTF_TYPE_VEC3, source.framesPerSecond);
            AddChannel(track.node, "rotation", Reflect(track.rotations), TINYGLTF_TYPE_VEC4, source.framesPerSecond);
            AddChannel(track.node, "scale", track.scales, TINYGLTF_TYPE_VEC3, source.framesPerSecond);
        }
    }

    tinygltf::Model gltf;
    /// The accessor of each timeline already written, by key count and rate.
    std::map<std::pair<size_t, float>, int> keyTimes;
};

}  // namespace

std::string WriteGlb(const GlbDocument& document) { return Writer(document).Bytes(); }

}  // namespace bake
