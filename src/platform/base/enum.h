/// Enumerations that know their members' names, for content files, dumps and range checks.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// The members of one enumeration, in declaration order.
class EnumTable {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    /// `declaration` is the text between the enumeration's braces; explicit values are integer literals.
    explicit EnumTable(std::string_view declaration);

    std::span<const Member> Members() const { return members; }
    /// Empty when no member has that value.
    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Member> members;
};

#define KORDO_ENUM_WITH_LINKAGE(linkage, Type, ...) \
    enum class Type { __VA_ARGS__ };                \
    linkage const EnumTable& TableOf(Type) {        \
        static const EnumTable table(#__VA_ARGS__); \
        return table;                               \
    }                                               \
    static_assert(true)

/// Declares `enum class Type` with its name table: `KORDO_ENUM(Side, Left, Right = 5);`
#define KORDO_ENUM(Type, ...) KORDO_ENUM_WITH_LINKAGE([[maybe_unused]] inline, Type, __VA_ARGS__)
/// The same inside a class.
#define KORDO_NESTED_ENUM(Type, ...) KORDO_ENUM_WITH_LINKAGE(friend, Type, __VA_ARGS__)

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    TableOf(value);
};

/// The member's name; empty for a value that is no member.
template <NamedEnum E>
std::string_view Name(E value) {
    return TableOf(value).NameOf(static_cast<int>(value));
}

/// The member with that number, if there is one: the check for stored and received values.
template <NamedEnum E>
std::optional<E> EnumFromInt(int value) {
    if (TableOf(E{}).NameOf(value).empty()) return std::nullopt;
    return static_cast<E>(value);
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    const std::optional<int> value = TableOf(E{}).ValueOf(name);
    if (!value) return std::nullopt;
    return static_cast<E>(*value);
}

/// Every member, in declaration order.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : TableOf(E{}).Members()) values.push_back(static_cast<E>(member.value));
    return values;
}
