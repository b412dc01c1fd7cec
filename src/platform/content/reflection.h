/// Puts field lists to work: reading a record from a document, writing it to one, and copying a component.
/// It instantiates templates for every field that it reaches, so include it only in type tables, recipes and dumps.
///
/// A field may be a bool, number, string, KORDO_ENUM, vector, rotation (Euler degrees), Color, Rect, LayerMask, Call,
/// listed record, Ref, Handle, or a vector, array, deque, set, map, pair, optional or shared_ptr of those. A type with
/// a notation of its own has the members `void ReadFrom(const Node&, Reader&)` and `Node ToNode() const`.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "platform/base/action.h"
#include "platform/base/enum.h"
#include "platform/content/reader.h"
#include "platform/math/color.h"
#include "platform/math/rect.h"
#include "platform/scene/call.h"
#include "platform/scene/scene_object.h"

/// From each object and component of a copied tree to its copy.
using CloneMap = std::unordered_map<const Tracked*, Tracked*>;

/// What can be done with a field of one C++ type.
struct FieldType {
    const std::type_info& info;
    void (*read)(void* field, const Node& node, Reader& reader);
    Node (*write)(const void* field);
    void (*assign)(void* field, const void* from);
    void (*relink)(void* field, const CloneMap& clones);
};

struct Field {
    std::string_view name;
    void* address;
    const FieldType* type;
};
using Fields = std::vector<Field>;

template <class T>
void Read(T& value, const Node& node, Reader& reader);
template <class T>
Node Write(const T& value);
template <class T>
void Relink(T& value, const CloneMap& clones);

/// Reads a map into the fields. A key that is no field is a fault.
void ReadFields(const Fields& fields, const Node& node, Reader& reader);
Node WriteFields(const Fields& fields);

namespace reflection {

template <class T>
inline constexpr FieldType typeOf = {
    typeid(T),
    [](void* field, const Node& node, Reader& reader) { Read(*static_cast<T*>(field), node, reader); },
    [](const void* field) { return Write(*static_cast<const T*>(field)); },
    [](void* field, const void* from) { *static_cast<T*>(field) = *static_cast<const T*>(from); },
    [](void* field, const CloneMap& clones) { Relink(*static_cast<T*>(field), clones); },
};

struct Collector {
    Fields fields;

    template <class... T>
    void operator()(const char* names, T&... members) {
        Add(names, {Field{{}, &members, &typeOf<T>}...});
    }
    void Add(std::string_view names, std::initializer_list<Field> members);
};

template <class T, template <class...> class Family>
inline constexpr bool isA = false;
template <template <class...> class Family, class... Args>
inline constexpr bool isA<Family<Args...>, Family> = true;

template <class T>
concept Listed = requires(T& value, Collector& collector) {
    value.ListFields(collector);
};
template <class T>
concept OwnNotation = requires(T& value, const Node& node, Reader& reader) {
    value.ReadFrom(node, reader);
};
template <class T>
concept Sequence = !std::same_as<T, std::string> && requires(T & value) {
    typename T::value_type;
    value.begin();
};

void ReadLeaf(bool& value, const Node& node, Reader& reader);
void ReadLeaf(float& value, const Node& node, Reader& reader);
void ReadLeaf(double& value, const Node& node, Reader& reader);
void ReadLeaf(std::string& value, const Node& node, Reader& reader);
void ReadLeaf(Vector2& value, const Node& node, Reader& reader);
void ReadLeaf(Vector3& value, const Node& node, Reader& reader);
void ReadLeaf(Vector4& value, const Node& node, Reader& reader);
void ReadLeaf(Quaternion& value, const Node& node, Reader& reader);
void ReadLeaf(Color& value, const Node& node, Reader& reader);
void ReadLeaf(Rect& value, const Node& node, Reader& reader);
void ReadLeaf(LayerMask& value, const Node& node, Reader& reader);
void ReadLeaf(Call& value, const Node& node, Reader& reader);
void ReadLeaf(Action& value, const Node& node, Reader& reader);
std::optional<std::int64_t> ReadInteger(const Node& node, Reader& reader, std::int64_t low, std::uint64_t high);
std::optional<int> ReadEnum(const EnumTable& table, const Node& node, Reader& reader);
/// The items of a list. A null node has none, and anything else is a list of itself.
std::span<const Node> ItemsOf(const Node& node);

Node WriteLeaf(bool value);
Node WriteLeaf(float value);
Node WriteLeaf(double value);
Node WriteLeaf(const std::string& value);
Node WriteLeaf(Vector2 value);
Node WriteLeaf(Vector3 value);
Node WriteLeaf(Vector4 value);
Node WriteLeaf(Quaternion value);
Node WriteLeaf(const Color& value);
Node WriteLeaf(const Rect& value);
Node WriteLeaf(LayerMask value);
Node WriteLeaf(const Call& value);
Node WriteLeaf(const Action& value);
Node WriteEnum(const EnumTable& table, int value);
Node WriteTarget(const Tracked* target);

template <class T>
void ReadHandle(Handle<T>& value, const Node& node, Reader& reader) {
    SceneObject* object = node.IsNull() ? nullptr : reader.FindObject(node, node.text);
    if constexpr (std::same_as<T, SceneObject>) {
        value = object;
    } else {
        value = object ? object->Get<T>() : nullptr;
        if (object && !value) reader.Fail(node, "\"" + node.text + "\" lacks the component that this field needs");
    }
}

/// A scalar names an asset; a map is a record written in place.
template <class T>
void ReadShared(std::shared_ptr<T>& value, const Node& node, Reader& reader) {
    using Plain = std::remove_const_t<T>;
    value = nullptr;
    if (node.IsNull()) return;
    if constexpr (std::is_base_of_v<Asset, T>) {
        if (!node.IsMap()) {
            const Ref<Asset> asset = reader.FindAsset(node);
            value = std::dynamic_pointer_cast<T>(asset);
            if (asset && !value) reader.Fail(node, "\"" + node.text + "\" is an asset of another type");
            return;
        }
    }
    if constexpr (std::is_default_constructible_v<Plain>) {
        auto made = std::make_shared<Plain>();
        if constexpr (std::is_base_of_v<Asset, T>) {
            Node fields = node;
            made->name = fields.Take("name").text;
            Read(*made, fields, reader);
            made->OnLoaded();
        } else {
            Read(*made, node, reader);
        }
        value = std::move(made);
    } else {
        reader.Fail(node, "expected an asset's id");
    }
}

template <class T>
void ReadMap(T& value, const Node& node, Reader& reader) {
    value.clear();
    if (!node.IsMap() && !node.IsNull()) return reader.Fail(node, "expected a map");
    for (const Node& member : node.items) {
        Node keyNode = member;
        keyNode.kind = Node::Kind::Scalar;
        keyNode.text = member.key;
        typename T::key_type key{};
        Read(key, keyNode, reader);
        Read(value[key], member, reader);
    }
}

template <class T>
void ReadSequence(T& value, const Node& node, Reader& reader) {
    const std::span<const Node> items = ItemsOf(node);
    if constexpr (requires { value.clear(); }) {
        value.clear();
        for (const Node& itemNode : items) {
            typename T::value_type item{};
            Read(item, itemNode, reader);
            value.insert(value.end(), std::move(item));
        }
    } else {
        if (items.size() > value.size()) return reader.Fail(node, "too many items");
        for (std::size_t i = 0; i < items.size(); ++i) Read(value[i], items[i], reader);
    }
}

}  // namespace reflection

/// The listed fields of a record, bound to that record.
template <reflection::Listed T>
Fields FieldsOf(const T& record) {
    reflection::Collector collector;
    const_cast<T&>(record).ListFields(collector);
    return std::move(collector.fields);
}

/// Overwrites what the node mentions and leaves the rest. Faults go to the reader.
template <class T>
void Read(T& value, const Node& node, Reader& reader) {
    using namespace reflection;
    if constexpr (OwnNotation<T>) {
        value.ReadFrom(node, reader);
    } else if constexpr (Listed<T>) {
        ReadFields(FieldsOf(value), node, reader);
    } else if constexpr (NamedEnum<T>) {
        if (const auto number = ReadEnum(TableOf(value), node, reader)) value = static_cast<T>(*number);
    } else if constexpr (std::is_enum_v<T>) {
        auto number = static_cast<std::underlying_type_t<T>>(value);
        Read(number, node, reader);
        value = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T> && !std::same_as<T, bool>) {
        using Limits = std::numeric_limits<T>;
        if (const auto number = ReadInteger(node, reader, Limits::min(), Limits::max()))
            value = static_cast<T>(*number);
    } else if constexpr (isA<T, Handle>) {
        ReadHandle(value, node, reader);
    } else if constexpr (isA<T, std::shared_ptr>) {
        ReadShared(value, node, reader);
    } else if constexpr (isA<T, std::optional>) {
        if (node.IsNull()) return value.reset();
        if (!value) value = typename T::value_type{};
        Read(*value, node, reader);
    } else if constexpr (isA<T, std::pair>) {
        if (!node.IsList() || node.items.size() != 2) return reader.Fail(node, "expected a pair");
        Read(value.first, node.items[0], reader);
        Read(value.second, node.items[1], reader);
    } else if constexpr (isA<T, std::map>) {
        ReadMap(value, node, reader);
    } else if constexpr (Sequence<T>) {
        ReadSequence(value, node, reader);
    } else {
        ReadLeaf(value, node, reader);
    }
}

/// Floats keep every bit. A Ref to an asset is written as its id, and a handle as its object's path.
template <class T>
Node Write(const T& value) {
    using namespace reflection;
    if constexpr (OwnNotation<T>) {
        return value.ToNode();
    } else if constexpr (Listed<T>) {
        return WriteFields(FieldsOf(value));
    } else if constexpr (NamedEnum<T>) {
        return WriteEnum(TableOf(value), static_cast<int>(value));
    } else if constexpr (std::is_enum_v<T>) {
        return Write(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T> && !std::same_as<T, bool>) {
        return Node::Scalar(std::to_string(value));
    } else if constexpr (isA<T, Handle>) {
        return WriteTarget(value.Get());
    } else if constexpr (isA<T, std::shared_ptr>) {
        if (!value) return {};
        if constexpr (std::is_base_of_v<Asset, typename T::element_type>) {
            return Node::Scalar(value->assetId.empty() ? value->name : value->assetId);
        } else {
            return Write(*value);
        }
    } else if constexpr (isA<T, std::optional>) {
        return value ? Write(*value) : Node();
    } else if constexpr (isA<T, std::pair>) {
        Node pair;
        pair.Append(Write(value.first));
        pair.Append(Write(value.second));
        return pair;
    } else if constexpr (isA<T, std::map>) {
        Node map = Node::Map();
        for (const auto& entry : value) map.Set(Write(entry.first).text, Write(entry.second));
        return map;
    } else if constexpr (Sequence<T>) {
        Node list = Node::List();
        for (const auto& item : value) list.Append(Write<typename T::value_type>(item));
        return list;
    } else {
        return WriteLeaf(value);
    }
}

/// Points the handles in a copied value at the copies of their targets.
template <class T>
void Relink(T& value, const CloneMap& clones) {
    using namespace reflection;
    if constexpr (Listed<T>) {
        for (const Field& field : FieldsOf(value)) field.type->relink(field.address, clones);
    } else if constexpr (isA<T, Handle>) {
        const auto clone = clones.find(value.Get());
        if (clone != clones.end()) value = static_cast<decltype(value.Get())>(clone->second);
    } else if constexpr (std::same_as<T, Call>) {
        Relink(value.target, clones);
    } else if constexpr (isA<T, std::optional>) {
        if (value) Relink(*value, clones);
    } else if constexpr (isA<T, std::pair>) {
        if constexpr (!std::is_const_v<typename T::first_type>) Relink(value.first, clones);
        Relink(value.second, clones);
    } else if constexpr (Sequence<T> && !OwnNotation<T> && !isA<T, std::set>) {
        if constexpr (std::is_class_v<typename T::value_type>) {
            for (auto& item : value) Relink(item, clones);
        }
    }
}
