/*
 * Parses an enumeration's source text into names and values, and looks them up by linear search.
 * The names are views into that text, so it must outlive the table.
 */
#include "platform/base/enum.h"

#include <string>

#include "platform/base/strings.h"

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    while (!declaration.empty()) {
        const std::string_view member = declaration.substr(0, declaration.find(','));
        // The last member has no comma after it, hence the min.
        declaration.remove_prefix(std::min(declaration.size(), member.size() + 1));

        const std::size_t equals = member.find('=');
        if (equals != std::string_view::npos) next = std::stoi(std::string(member.substr(equals + 1)), nullptr, 0);
        const std::string_view name = Trim(member.substr(0, equals));
        // "Left, Right = 5, Up" gives 0, 5 and 6. A trailing comma adds no member.
        if (!name.empty()) members.push_back({name, next++});
    }
}

std::string_view EnumTable::NameOf(int value) const {
    for (const Member& member : members) {
        if (member.value == value) return member.name;
    }
    return {};
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    for (const Member& member : members) {
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}
