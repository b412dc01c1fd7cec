/*
 * Turns the bytes of a binary glTF file into the engine's model data. The loader parses the
 * container, with a hook that keeps embedded pictures encoded. A converter then reads materials,
 * the node tree, meshes and motions in that order, since meshes look up materials and nodes, and
 * motions look up node names. Positions, rotations and matrices are mirrored from glTF's axes on
 * the way, and triangles are rewound to match. A fault found in the data is thrown and reaches the
 * caller as error text.
 */
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <stdexcept>

#include "platform/base/lists.h"
#include "platform/model/model_data.h"

namespace {

constexpr float LongestMotionSeconds = 600;
// A vertex stores each bone number in one byte, so no more than 256 can be told apart.
constexpr std::size_t MostBones = 256;

void Require(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(fault);
}

template <class T>
const T& At(const std::vector<T>& list, int index) {
    Require(HasIndex(list, index), "an index is out of range");
    return list[index];
}

// glTF is right-handed: its x axis is ours reversed.
Vector3 ToPosition(Vector4 v) { return {-v.x, v.y, v.z}; }
// Mirroring x keeps turns about x and reverses those about y and z, so only these two components
// change sign. Scales have no side and stay as they are.
Quaternion ToRotation(Vector4 v) { return glm::normalize(Quaternion(v.w, v.x, -v.y, -v.z)); }
Vector3 ToScale(Vector4 v) { return Vector3(v); }
Matrix4 ToMatrix(const Matrix4& matrix) {
    Matrix4 mirror(1);
    mirror[0][0] = -1;
    // The right mirror takes our coordinates to glTF's, and the left one brings the result back;
    // the mirror is its own inverse.
    return mirror * matrix * mirror;
}

Vector4 ToVector(const std::vector<double>& numbers, Vector4 fallback) {
    // Overwrites only the components that the file gives, so an absent array yields the whole
    // fallback.
    for (int i = 0; i < std::min(Count(numbers), 4); ++i) fallback[i] = static_cast<float>(numbers[i]);
    return fallback;
}

template <class T>
float ReadNumber(const unsigned char* bytes, bool normalized) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    // A normalized unsigned byte is divided by 255, so 255 reads as 1 and 51 as 0.2.
    return static_cast<float>(value) / (normalized ? static_cast<float>(std::numeric_limits<T>::max()) : 1);
}

float ReadComponent(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadNumber<std::int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadNumber<std::int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<std::uint32_t>(bytes, false);
        default: throw std::runtime_error("an accessor has an unknown component type");
    }
}

/// Keeps an embedded picture as it is stored; Bitmap decodes it.
bool KeepImageBytes(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                    int size, void*) {
    image->image.assign(bytes, bytes + size);
    return true;
}

/// Throws std::runtime_error at the first fault.
class Converter {
public:
    // Keeps references to both arguments, so they must outlive the converter.
    Converter(const tinygltf::Model& gltf, const std::string& mediaFolder)
        : gltf(gltf), mediaFolder(mediaFolder), placeOfNode(gltf.nodes.size(), -1) {}

    ModelData Convert() {
        for (const tinygltf::Material& material : gltf.materials) materials.push_back(ReadMaterial(material));
        // The default scene is -1 when the file names none, and the first one is taken. Nodes
        // outside the chosen scene get no place in the model.
        for (const int top : At(gltf.scenes, std::max(gltf.defaultScene, 0)).nodes) AddNode(top, -1);
        for (int i = 0; i < Count(gltf.nodes); ++i) {
            // Meshes wait until the whole tree is placed: a skin may name bones anywhere in it,
            // and the reference passed here needs a node list that no longer grows.
            if (placeOfNode[i] >= 0 && gltf.nodes[i].mesh >= 0) ReadMesh(gltf.nodes[i], model.nodes[placeOfNode[i]]);
        }
        for (const tinygltf::Animation& animation : gltf.animations) model.motions.push_back(ReadMotion(animation));
        return std::move(model);
    }

private:
    /// One vector for each element, or four for a matrix. Missing components are 0, but a missing fourth is 1.
    std::vector<Vector4> ReadAccessor(int index) const {
        const tinygltf::Accessor& accessor = At(gltf.accessors, index);
        const tinygltf::BufferView& view = At(gltf.bufferViews, accessor.bufferView);
        const std::vector<unsigned char>& bytes = At(gltf.buffers, view.buffer).data;
        const int width = tinygltf::GetNumComponentsInType(accessor.type);
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int stride = accessor.ByteStride(view);
        Require(width > 0 && size > 0 && stride > 0 && accessor.count > 0, "an accessor is malformed");
        // A huge offset could wrap round in the sums below and pass as a small one; testing each
        // number alone first prevents that.
        Require(std::max({view.byteOffset, accessor.byteOffset, accessor.count}) <= bytes.size(), "data is missing");
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        const auto componentSize = static_cast<std::size_t>(size);
        // The last element needs only its own width, not a whole stride: two elements of 12 bytes
        // at a stride of 32 end at 32 + 12 = 44.
        Require(start + (accessor.count - 1) * stride + width * componentSize <= bytes.size(), "data is missing");

        std::vector<Vector4> values;
        for (std::size_t element = 0; element < accessor.count; ++element) {
            for (int i = 0; i < width; ++i) {
                if (i % 4 == 0) values.emplace_back(0, 0, 0, 1);
                values.back()[i % 4] = ReadComponent(&bytes[start + element * stride + i * componentSize], accessor);
                Require(std::isfinite(values.back()[i % 4]), "a number is not finite");
            }
        }
        return values;
    }

    Ref<Material> ReadMaterial(const tinygltf::Material& source) const {
        const bool unlit = source.extensions.contains("KHR_materials_unlit");
        Ref<Material> material = Material::Create(unlit ? Shader::Find("Unlit") : Shader());
        material->name = source.name;
        const Vector4 color = ToVector(source.pbrMetallicRoughness.baseColorFactor, Vector4(1));
        material->color = {color.r, color.g, color.b, color.a};
        const int texture = source.pbrMetallicRoughness.baseColorTexture.index;
        if (texture >= 0) material->mainTexture = ReadTexture(At(gltf.images, At(gltf.textures, texture).source));
        return material;
    }

    Ref<Texture> ReadTexture(const tinygltf::Image& image) const {
        auto texture = std::make_shared<Texture>();
        texture->wrap = TextureWrap::Repeat;
        if (!image.uri.empty()) {
            // An external picture is only named here. The two strings are joined as they stand, so
            // the folder must bring its own separator.
            texture->file = mediaFolder + image.uri;
            return texture;
        }
        std::optional<Bitmap> bitmap = Bitmap::Decode(std::string(image.image.begin(), image.image.end()));
        Require(bitmap.has_value(), "a picture is damaged");
        texture->SetPixels(std::move(*bitmap));
        return texture;
    }

    void AddNode(int index, int parent) {
        const tinygltf::Node& source = At(gltf.nodes, index);
        // This also ends cycles: a node reached again through its own descendants already has a
        // place, and would otherwise recurse without end.
        Require(placeOfNode[index] < 0, "a node has two parents");
        const int place = placeOfNode[index] = Count(model.nodes);
        ModelNode& node = model.nodes.emplace_back();
        node.name = source.name.empty() ? "Node" + std::to_string(index) : source.name;
        node.parent = parent;
        node.position = ToPosition(ToVector(source.translation, Vector4(0)));
        node.rotation = ToRotation(ToVector(source.rotation, {0, 0, 0, 1}));
        node.scale = ToScale(ToVector(source.scale, Vector4(1)));
        node.hidden = source.extras.Has("hidden");
        // A full matrix replaces the separate parts read above.
        if (source.matrix.size() == 16) Decompose(source.matrix, node);
        // Children come last because adding them may reallocate the list and leave `node`
        // dangling. Each parent thus stands before its children.
        for (const int child : source.children) AddNode(child, place);
    }

    static void Decompose(const std::vector<double>& numbers, ModelNode& node) {
        Matrix4 matrix;
        // glTF stores matrices by columns: number 13 goes to column 3, row 1, the y of the
        // translation.
        for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = static_cast<float>(numbers[i]);
        matrix = ToMatrix(matrix);
        const Vector3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
        node.position = Vector3(matrix[3]);
        node.rotation = Math::LookRotation(z, y);
        // The rotation comes from z and y alone and cannot mirror, so a mirroring matrix shows as
        // a negative x scale. A scale of (1, 1, -1) becomes a half turn about y with a scale of
        // (-1, 1, 1), which is the same matrix.
        node.scale = {Math::Length(x) * Math::Sign(glm::dot(x, glm::cross(y, z))), Math::Length(y), Math::Length(z)};
    }

    int PlaceOf(int node) const {
        // Skins and animation channels both come through here, so either is rejected when it names
        // a node that was not placed.
        Require(At(placeOfNode, node) >= 0, "a bone is outside the scene");
        return placeOfNode[node];
    }

    void ReadMesh(const tinygltf::Node& source, ModelNode& node) const {
        node.mesh = std::make_shared<Mesh>();
        node.mesh->name = node.name;
        // The skin must come before the primitives, which add bone weights only if it has filled
        // the bind poses.
        if (source.skin >= 0) ReadSkin(At(gltf.skins, source.skin), node);
        for (const tinygltf::Primitive& primitive : At(gltf.meshes, source.mesh).primitives) {
            // Skipping other shapes before either list grows keeps one material for each sub-mesh,
            // in the same order.
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES) continue;
            ReadPrimitive(primitive, *node.mesh);
            node.materials.push_back(primitive.material < 0 ? Material::Create({}) : At(materials, primitive.material));
        }
        Require(node.mesh->Finish(), "a mesh refers to a missing vertex or bone");
    }

    void ReadSkin(const tinygltf::Skin& skin, ModelNode& node) const {
        Require(skin.joints.size() <= MostBones, "a skin has too many bones");
        for (const int joint : skin.joints) node.bones.push_back(PlaceOf(joint));
        // glTF takes identity for matrices that are left out. The list is filled even then,
        // because a mesh with no bind poses counts as unskinned.
        node.mesh->bindPoses.assign(skin.joints.size(), Matrix4(1));
        if (skin.inverseBindMatrices < 0) return;
        const std::vector<Vector4> columns = ReadAccessor(skin.inverseBindMatrices);
        for (int i = 0; i < Count(skin.joints); ++i) {
            // Each joint owns four vectors in a row, so joint 2 uses 8 to 11. A list that is too
            // short throws.
            const auto column = [&](int which) { return At(columns, 4 * i + which); };
            node.mesh->bindPoses[i] = ToMatrix(Matrix4(column(0), column(1), column(2), column(3)));
        }
    }

    void ReadPrimitive(const tinygltf::Primitive& primitive, Mesh& mesh) const {
        Require(primitive.attributes.contains("POSITION"), "a mesh has no positions");
        const std::vector<Vector4> positions = ReadAccessor(primitive.attributes.at("POSITION"));
        const auto attribute = [&](const char* name, Vector4 fallback) {
            const auto found = primitive.attributes.find(name);
            // An absent attribute is filled in for each vertex, so the loop below can index all
            // lists alike. The fallbacks for joints and weights put the full weight on bone 0.
            if (found == primitive.attributes.end()) return std::vector<Vector4>(positions.size(), fallback);
            std::vector<Vector4> values = ReadAccessor(found->second);
            Require(values.size() == positions.size(), "a mesh's attributes differ in length");
            return values;
        };
        const auto normals = attribute("NORMAL", {0, 1, 0, 0}), uvs = attribute("TEXCOORD_0", Vector4(0));
        const auto colors = attribute("COLOR_0", Vector4(1));
        const auto joints = attribute("JOINTS_0", Vector4(0)), weights = attribute("WEIGHTS_0", {1, 0, 0, 0});

        // Each primitive counts its indices from 0, but all share one vertex list here. After a
        // primitive of 100 vertices, index 5 of the next becomes 105.
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const Color32 color = Color32::From({colors[i].r, colors[i].g, colors[i].b, colors[i].a});
            mesh.vertices.push_back({ToPosition(positions[i]), ToPosition(normals[i]), Vector2(uvs[i]), color});
            if (mesh.bindPoses.empty()) continue;
            BoneWeights& carried = mesh.boneWeights.emplace_back();
            for (int slot = 0; slot < 4; ++slot) {
                carried.bones[slot] = static_cast<std::uint8_t>(Math::ToInt(joints[i][slot]));
                carried.weights[slot] = weights[i][slot];
            }
        }
        AddTriangles(primitive, base, mesh);
    }

    void AddTriangles(const tinygltf::Primitive& primitive, std::uint32_t base, Mesh& mesh) const {
        std::vector<std::uint32_t> indices;
        if (primitive.indices < 0) {
            // Without an index list the primitive's vertices are taken in order, three to a
            // triangle.
            indices.resize(mesh.vertices.size() - base);
            std::iota(indices.begin(), indices.end(), base);
        } else {
            for (const Vector4& index : ReadAccessor(primitive.indices)) indices.push_back(base + Math::ToInt(index.x));
        }
        // Recorded before the indices are added, while their count is still the start of this
        // range. An incomplete triangle is dropped: 8 indices count as 6, and the loop stops there
        // too.
        mesh.subMeshes.push_back({Count(mesh.indices), Count(indices) / 3 * 3});
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            // Mirroring x reverses the winding of a triangle; swapping its last two corners turns
            // it back.
            mesh.indices.insert(mesh.indices.end(), {indices[i], indices[i + 2], indices[i + 1]});
        }
    }

    Motion ReadMotion(const tinygltf::Animation& animation) const {
        float length = 0;
        // Key times rise in glTF, so the last one is the sampler's end. ReadAccessor rejects empty
        // data, so there is a last one.
        for (const auto& sampler : animation.samplers) length = std::max(length, ReadAccessor(sampler.input).back().x);
        // Each channel is expanded to one value per frame, so a stray key time must be stopped
        // before it demands a huge list.
        Require(length <= LongestMotionSeconds, "an animation is too long");
        Motion motion;
        motion.name = animation.name;
        // The extra frame holds the end pose; a motion of length 0 still has one frame.
        motion.frameCount = Math::RoundToInt(length * Motion::FramesPerSecond) + 1;
        ReadChannels(animation, "translation", ToPosition, motion.frameCount, motion.positions);
        ReadChannels(animation, "rotation", ToRotation, motion.frameCount, motion.rotations);
        ReadChannels(animation, "scale", ToScale, motion.frameCount, motion.scales);
        return motion;
    }

    template <class Value>
    void ReadChannels(const tinygltf::Animation& animation, std::string_view path, Value (*convert)(Vector4),
                      int frameCount, Motion::Channels<Value>& channels) const {
        std::vector<std::vector<Value>> byBone;
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            if (channel.target_path != path) continue;
            channels.bones.push_back(model.nodes[PlaceOf(channel.target_node)].name);
            byBone.push_back(Resample(At(animation.samplers, channel.sampler), convert, frameCount));
        }
        // Reorders from one list per bone to one run per frame: bones A and B give A0, B0, A1, B1.
        for (int frame = 0; frame < frameCount; ++frame) {
            for (const std::vector<Value>& frames : byBone) channels.values.push_back(frames[frame]);
        }
    }

    /// Splines are followed from key to key in straight lines.
    template <class Value>
    std::vector<Value> Resample(const tinygltf::AnimationSampler& sampler, Value (*convert)(Vector4),
                                int frameCount) const {
        const std::vector<Vector4> times = ReadAccessor(sampler.input), values = ReadAccessor(sampler.output);
        const bool hasTangents = sampler.interpolation == "CUBICSPLINE";
        // A spline stores an in-tangent, a value and an out-tangent for each key, so the value of
        // key 2 is at 7.
        const auto value = [&](int key) { return convert(At(values, hasTangents ? 3 * key + 1 : key)); };
        std::vector<Value> frames;
        int key = 0;
        for (int frame = 0; frame < frameCount; ++frame) {
            const float time = static_cast<float>(frame) / Motion::FramesPerSecond;
            while (key + 1 < Count(times) && times[key + 1].x <= time) ++key;
            const int next = std::min(key + 1, Count(times) - 1);
            // Past the last key both times are the same and the share is 0, which holds the last
            // value. Before the first key the clamp holds the first.
            const float share = Math::InverseLerp(times[key].x, times[next].x, time);
            frames.push_back(sampler.interpolation == "STEP" ? value(key) : Math::Lerp(value(key), value(next), share));
        }
        return frames;
    }

    const tinygltf::Model& gltf;
    const std::string& mediaFolder;
    /// Where each of the file's nodes is in `model.nodes`, or -1.
    std::vector<int> placeOfNode;
    // In the file's order, because primitives name their material by index.
    std::vector<Ref<Material>> materials;
    ModelData model;
};

}  // namespace

std::optional<ModelData> ReadGlb(std::string_view bytes, const std::string& mediaFolder, std::string& error) {
    try {
        tinygltf::TinyGLTF loader;
        // Must be set before loading, so that pictures reach ReadTexture still encoded.
        loader.SetImageLoader(KeepImageBytes, nullptr);
        tinygltf::Model gltf;
        std::string warnings;
        error.clear();
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        if (!loader.LoadBinaryFromMemory(&gltf, &error, &warnings, data, static_cast<unsigned>(bytes.size()))) {
            return std::nullopt;
        }
        return Converter(gltf, mediaFolder).Convert();
    } catch (const std::exception& fault) {
        // Standard exceptions such as a failed allocation end here too, not only the converter's
        // own faults.
        error = fault.what();
        return std::nullopt;
    }
}
