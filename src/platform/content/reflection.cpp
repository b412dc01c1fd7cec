/*
 * Moves values between nodes and fields whose C++ type is known only through a FieldType.
 * Collector pairs names with addresses; ReadFields and WriteFields go through those pairs and call
 * each type's function pointers, which lead back to the Read and Write templates and from there to
 * the ReadLeaf and WriteLeaf overloads. Faults go to the Reader and do not stop the reading, so
 * one pass can report several.
 */
#include "platform/content/reflection.h"

#include <fmt/core.h>

#include <charconv>

#include "platform/base/strings.h"

namespace {

/// Reads a list of exactly that many numbers, or where allowed one number for all.
template <int Size>
bool ReadNumbers(std::array<float, Size>& numbers, const Node& node, Reader& reader, bool allowOne) {
    // With allowOne, a scalar serves for each number: 2 reads into a Vector3 as (2, 2, 2).
    const bool isOne = allowOne && node.IsScalar();
    if (!isOne && (!node.IsList() || node.items.size() != Size)) {
        reader.Fail(node, fmt::format("expected a list of {} numbers", Size));
        return false;
    }
    // True means that the shape fitted. An item that is no number adds its own fault and leaves
    // its number unchanged.
    for (int i = 0; i < Size; ++i) reflection::ReadLeaf(numbers[i], isOne ? node : node.items[i], reader);
    return true;
}

template <int Size>
void ReadVector(glm::vec<Size, float>& value, const Node& node, Reader& reader) {
    std::array<float, Size> numbers{};
    if (!ReadNumbers<Size>(numbers, node, reader, true)) return;
    for (int i = 0; i < Size; ++i) value[i] = numbers[i];
}

Node WriteNumbers(std::initializer_list<float> numbers) {
    Node list;
    for (const float number : numbers) list.Append(reflection::WriteLeaf(number));
    return list;
}

}  // namespace

void ReadFields(const Fields& fields, const Node& node, Reader& reader) {
    // An empty node leaves the record's present values alone.
    if (node.IsNull()) return;
    if (!node.IsMap()) return reader.Fail(node, "expected a map of fields");
    for (const Node& member : node.items) {
        const auto field =
            std::find_if(fields.begin(), fields.end(), [&member](const Field& f) { return f.name == member.key; });
        if (field == fields.end()) {
            reader.Fail(member, "unknown field");
        } else {
            // The address has lost its type; the function behind read casts it back, so type and
            // address must come from the same member.
            field->type->read(field->address, member, reader);
        }
    }
}

Node WriteFields(const Fields& fields) {
    Node map = Node::Map();
    map.items.reserve(fields.size());
    // The written value comes without a key, so the key is set on the node once it is in the map.
    for (const Field& field : fields) map.items.emplace_back(field.type->write(field.address)).key = field.name;
    return map;
}

namespace reflection {

// Cuts one text of names at its commas, in step with the members. For "x, y" the first pass takes
// "x" and leaves " y"; the second finds no comma and takes the rest, and both std::min calls keep
// the cut within the text. Field::name is a view, so the text must outlive the fields.
void Collector::Add(std::string_view names, std::initializer_list<Field> members) {
    for (Field field : members) {
        const std::size_t comma = std::min(names.find(','), names.size());
        field.name = Trim(names.substr(0, comma));
        names.remove_prefix(std::min(comma + 1, names.size()));
        fields.push_back(field);
    }
}

void ReadLeaf(bool& value, const Node& node, Reader& reader) {
    // The match is exact: "True" or "yes" is a fault, and the old value stays.
    if (node.text != "true" && node.text != "false") return reader.Fail(node, "expected true or false");
    value = node.text == "true";
}

void ReadLeaf(float& value, const Node& node, Reader& reader) {
    const std::optional<float> number = ParseFloat(node.text);
    if (!number) return reader.Fail(node, fmt::format("expected a number, not \"{}\"", node.text));
    value = *number;
}

void ReadLeaf(double& value, const Node& node, Reader& reader) {
    const char* const end = node.text.data() + node.text.size();
    const auto [stop, error] = std::from_chars(node.text.data(), end, value);
    // from_chars stops at the first character that is not part of the number, so success alone is
    // not enough: "1.5x" stops before the x and is a fault.
    if (error != std::errc() || stop != end) reader.Fail(node, "expected a number");
}

void ReadLeaf(std::string& value, const Node& node, Reader& reader) {
    if (node.IsList() || node.IsMap()) return reader.Fail(node, "expected a text");
    value = node.text;
}

void ReadLeaf(Vector2& value, const Node& node, Reader& reader) { ReadVector(value, node, reader); }

void ReadLeaf(Vector3& value, const Node& node, Reader& reader) { ReadVector(value, node, reader); }

void ReadLeaf(Vector4& value, const Node& node, Reader& reader) { ReadVector(value, node, reader); }

void ReadLeaf(Quaternion& value, const Node& node, Reader& reader) {
    // Content gives three angles; four numbers are what WriteLeaf gives, and keep every bit.
    std::array<float, 3> degrees{};
    std::array<float, 4> xyzw{};
    // The number of items picks the notation. Four are stored as x, y, z, w while the constructor
    // takes w first, so [0, 0, 0, 1] gives no rotation.
    if (node.items.size() == xyzw.size()) {
        if (ReadNumbers<4>(xyzw, node, reader, false)) value = {xyzw[3], xyzw[0], xyzw[1], xyzw[2]};
    } else if (ReadNumbers<3>(degrees, node, reader, false)) {
        value = Math::Euler(degrees[0], degrees[1], degrees[2]);
    }
}

void ReadLeaf(Color& value, const Node& node, Reader& reader) {
    std::array<float, 4> channels{};
    // A list holds the four channels as WriteLeaf gives them; anything else is tried as hex text.
    if (node.IsList()) {
        if (ReadNumbers<4>(channels, node, reader, false)) value = {channels[0], channels[1], channels[2], channels[3]};
    } else if (const std::optional<Color> color = Color::FromHex(node.text)) {
        value = *color;
    } else {
        reader.Fail(node, "expected a colour such as \"#ff8800\"");
    }
}

void ReadLeaf(Rect& value, const Node& node, Reader& reader) {
    std::array<float, 4> numbers{};
    if (ReadNumbers<4>(numbers, node, reader, false)) value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ReadLeaf(LayerMask& value, const Node& node, Reader& reader) {
    // Starts from an empty mask, so only the layers named here are set and a null node clears it.
    // ItemsOf lets a single name stand for a list of one; a layer with the value 3 sets bit 3,
    // which is 8.
    value = {};
    for (const Node& item : ItemsOf(node)) {
        if (const std::optional<int> layer = ReadEnum(TableOf(Layer{}), item, reader)) value.bits |= 1u << *layer;
    }
}

void ReadLeaf(Action& /*value*/, const Node& node, Reader& reader) { reader.Fail(node, "only code can set this"); }

std::optional<std::int64_t> ReadInteger(const Node& node, Reader& reader, std::int64_t low, std::uint64_t high) {
    const std::optional<std::int64_t> number = ParseInt64(node.text);
    // The high limit is unsigned so that it can hold the largest uint64_t. A plain <= would turn
    // -5 into a huge unsigned number and refuse it for an int8_t; std::cmp_less_equal compares the
    // true values.
    if (number && *number >= low && std::cmp_less_equal(*number, high)) return number;
    reader.Fail(node, number ? fmt::format("{} is not within {} to {}", *number, low, high)
                             : fmt::format("expected a whole number, not \"{}\"", node.text));
    return std::nullopt;
}

std::optional<int> ReadEnum(const EnumTable& table, const Node& node, Reader& reader) {
    if (const std::optional<int> value = table.ValueOf(node.text)) return value;
    // The fault lists the names that would fit, so a misspelt one can be put right from the
    // message.
    std::vector<std::string> names;
    for (const EnumTable::Member& member : table.Members()) names.emplace_back(member.name);
    reader.Fail(node, fmt::format("\"{}\" is none of {}", node.text, Join(names, ", ")));
    return std::nullopt;
}

std::span<const Node> ItemsOf(const Node& node) {
    if (node.IsList()) return node.items;
    // The span points at the node itself, not at a copy, so it holds only as long as the node
    // does. A map counts as one item.
    return {&node, node.IsNull() ? 0u : 1u};
}

Node WriteLeaf(bool value) { return Node::Scalar(value ? "true" : "false"); }

// Without a precision, fmt gives the shortest text that reads back as the same float: 0.1f becomes
// "0.1".
Node WriteLeaf(float value) { return Node::Scalar(fmt::format("{}", value)); }

Node WriteLeaf(double value) { return Node::Scalar(fmt::format("{}", value)); }

Node WriteLeaf(const std::string& value) { return Node::Scalar(value); }

Node WriteLeaf(Vector2 value) { return WriteNumbers({value.x, value.y}); }

Node WriteLeaf(Vector3 value) { return WriteNumbers({value.x, value.y, value.z}); }

Node WriteLeaf(Vector4 value) { return WriteNumbers({value.x, value.y, value.z, value.w}); }

// The order must stay the one that ReadLeaf expects of four numbers.
Node WriteLeaf(Quaternion value) { return WriteNumbers({value.x, value.y, value.z, value.w}); }

Node WriteLeaf(const Color& value) { return WriteNumbers({value.r, value.g, value.b, value.a}); }

Node WriteLeaf(const Rect& value) { return WriteNumbers({value.x, value.y, value.width, value.height}); }

Node WriteLeaf(LayerMask value) {
    // Made a list from the start, so an empty mask is written as an empty list and not as null.
    Node list = Node::List();
    for (const Layer layer : EnumValues<Layer>()) {
        if (value.Has(layer)) list.Append(Write(layer));
    }
    return list;
}

// Tells only whether an action is set; ReadLeaf refuses to read one back.
Node WriteLeaf(const Action& value) { return value ? Node::Scalar("action") : Node(); }

Node WriteEnum(const EnumTable& table, int value) {
    const std::string_view name = table.NameOf(value);
    // A value without a name is written as its number, so it still shows.
    return Node::Scalar(name.empty() ? std::to_string(value) : std::string(name));
}

Node WriteTarget(const Tracked* target) {
    if (!target) return {};
    // Only the object's path is written for a component. ReadHandle finds the component again from
    // the handle's own type.
    if (const auto* component = dynamic_cast<const Component*>(target)) return Node::Scalar(component->Object().Path());
    const auto* object = dynamic_cast<const SceneObject*>(target);
    return Node::Scalar(object ? object->Path() : "set");
}

}  // namespace reflection
