/*
 * Keeps the registered component types, asset types and operations, and looks them up by name or
 * by the type of a live object. Components are stored once and indexed twice, by name and by C++
 * type; assets and operations are searched in the order they were added.
 */
#include "platform/content/type_table.h"

#include "platform/base/log.h"

TypeTable& TypeTable::Instance() {
    // Never deleted, so pointers into the table stay good even while other statics are destroyed
    // at exit.
    static auto* const table = new TypeTable;
    return *table;
}

void TypeTable::Add(std::type_index type, ComponentType component) {
    // Both maps point at this element, which works because a deque never moves its elements when
    // it grows at the end.
    const ComponentType& added = components.emplace_back(std::move(component));
    // The first component keeps a name that is used twice; the later one can still be found by its
    // type.
    if (!componentsByName.emplace(added.name, &added).second) Log::Error("Two components are named {}.", added.name);
    componentsByType.emplace(type, &added);
}

const TypeTable::ComponentType* TypeTable::FindComponent(std::string_view name) const {
    const auto found = componentsByName.find(name);
    return found == componentsByName.end() ? nullptr : found->second;
}

const TypeTable::ComponentType* TypeTable::FindComponent(const Component& component) const {
    // Matches the exact dynamic type: an object of an unregistered derived class is not found
    // through its base.
    const auto found = componentsByType.find(typeid(component));
    return found == componentsByType.end() ? nullptr : found->second;
}

const TypeTable::AssetType* TypeTable::FindAsset(std::string_view name) const {
    for (const AssetType& type : assets) {
        if (type.name == name) return &type;
    }
    return nullptr;
}

std::pair<Component*, const TypeTable::Operation*> TypeTable::FindOperation(const SceneObject& object,
                                                                            std::string_view name) const {
    for (const auto& component : object.Components()) {
        for (const Operation& operation : operations) {
            if (operation.name == name && operation.accepts(*component)) return {component.get(), &operation};
        }
    }
    return {};
}

void* TypeTable::FindField(Component& component, std::string_view name, const std::type_info& type) const {
    const ComponentType* componentType = FindComponent(component);
    if (!componentType) return nullptr;
    for (const Field& field : componentType->fieldsOf(component)) {
        if (field.name == name && field.type->info == type) return field.address;
    }
    return nullptr;
}
