/// The JSON form of listed records: an object with a member for each field. Absent members keep their defaults.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/base/enum.h"
#include "platform/base/strings.h"

namespace wire {

/// Calls `visit(name, field)` for each listed field.
template <class Visit>
struct FieldWalker {
    Visit visit;

    template <class... T>
    void operator()(const char* nameList, T&... fields) {
        const std::vector<std::string> names = Split(nameList, ',');
        [[maybe_unused]] auto name = names.begin();
        (visit(std::string(Trim(*name++)), fields), ...);
    }
};
template <class Visit>
FieldWalker(Visit) -> FieldWalker<Visit>;

template <class T>
concept Listed = requires(T& record, FieldWalker<void (*)()>& walker) {
    record.ListFields(walker);
};

template <Listed Record>
std::string ToJson(const Record& record) {
    return nlohmann::json(record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// Nothing for text that is no JSON, or has a member of the wrong kind.
template <Listed Record>
std::optional<Record> FromJson(std::string_view text) {
    try {
        return nlohmann::json::parse(text).get<Record>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace wire

template <wire::Listed Record>
struct nlohmann::adl_serializer<Record> {
    static void to_json(nlohmann::json& object, const Record& record) {
        object = nlohmann::json::object();
        wire::FieldWalker walker{[&object](const std::string& name, const auto& field) { object[name] = field; }};
        const_cast<Record&>(record).ListFields(walker);
    }
    static void from_json(const nlohmann::json& object, Record& record) {
        const auto& members = object.get_ref<const nlohmann::json::object_t&>();
        wire::FieldWalker walker{[&members](const std::string& name, auto& field) {
            if (const auto member = members.find(name); member != members.end()) member->second.get_to(field);
        }};
        record.ListFields(walker);
    }
};

/// Nothing is null.
template <class T>
struct nlohmann::adl_serializer<std::optional<T>> {
    static void to_json(nlohmann::json& json, const std::optional<T>& value) {
        json = value ? nlohmann::json(*value) : nlohmann::json();
    }
    static void from_json(const nlohmann::json& json, std::optional<T>& value) {
        value = json.is_null() ? std::nullopt : std::optional<T>(json.get<T>());
    }
};

/// By name; an unknown one reads as the default.
template <NamedEnum E>
struct nlohmann::adl_serializer<E> {
    static void to_json(nlohmann::json& text, E value) { text = std::string(Name(value)); }
    static void from_json(const nlohmann::json& text, E& value) {
        value = EnumFromName<E>(text.get<std::string>()).value_or(E{});
    }
};
