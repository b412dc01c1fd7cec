/// The names under which content refers to code: component types, asset types and callable operations.
#pragma once

#include <deque>
#include <functional>
#include <typeindex>

#include "platform/content/reflection.h"

class TypeTable {
public:
    struct ComponentType {
        std::string name;
        std::unique_ptr<Component> (*make)();
        Fields (*fieldsOf)(const Component&);
    };
    struct AssetType {
        std::string name;
        Ref<Asset> (*make)();
        void (*read)(Asset&, const Node&, Reader&);
    };
    struct Operation {
        std::string name;
        bool (*accepts)(const Component&);
        /// Reads the argument, if the operation takes one, and calls it on the component. With no component it only
        /// checks the argument.
        std::function<void(Component*, const Node& argument, Reader&)> invoke;
    };
    /// Fills an object from the value of its `model` key, before its authored children and components are read.
    using ModelBuilder = void (*)(SceneObject& object, const Node& value, Reader& reader);

    /// The process-wide table.
    static TypeTable& Instance();

    /// A component that templates can carry and Instantiate can copy. Its name starts with a capital letter.
    template <class T>
    void AddComponent(std::string name) {
        Add(typeid(T), {std::move(name), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                        [](const Component& component) { return FieldsOf(static_cast<const T&>(component)); }});
    }

    /// A type that a document can name under its `asset` key.
    template <class T>
    void AddAsset(std::string name) {
        assets.push_back(
            {std::move(name), []() -> Ref<Asset> { return std::make_shared<T>(); },
             [](Asset& asset, const Node& node, Reader& reader) { Read(static_cast<T&>(asset), node, reader); }});
    }

    /// A member function with no or one parameter that a Call can name, also on classes derived from T.
    template <class T, class Result, class... Parameter>
    requires(sizeof...(Parameter) <= 1) void AddOperation(std::string name, Result (T::*member)(Parameter...)) {
        auto invoke = [member](Component* component, [[maybe_unused]] const Node& argument, Reader& reader) {
            const auto call = [&](auto... values) {
                (Read(values, argument, reader), ...);
                if (component && reader.Faults().empty()) (static_cast<T*>(component)->*member)(values...);
            };
            call(std::decay_t<Parameter>{}...);
        };
        operations.push_back({std::move(name),
                              [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; },
                              std::move(invoke)});
    }

    ModelBuilder modelBuilder = nullptr;

    const ComponentType* FindComponent(std::string_view name) const;
    const ComponentType* FindComponent(const Component& component) const;
    const AssetType* FindAsset(std::string_view name) const;
    /// The first component of the object that has an operation of that name, with that operation.
    std::pair<Component*, const Operation*> FindOperation(const SceneObject& object, std::string_view name) const;

    /// A listed field of a component by name; null when there is none of that type.
    template <class T>
    T* FindField(Component& component, std::string_view name) const {
        return static_cast<T*>(FindField(component, name, typeid(T)));
    }

private:
    void Add(std::type_index type, ComponentType component);
    void* FindField(Component& component, std::string_view name, const std::type_info& type) const;

    std::deque<ComponentType> components;
    std::map<std::string, const ComponentType*, std::less<>> componentsByName;
    std::unordered_map<std::type_index, const ComponentType*> componentsByType;
    std::vector<AssetType> assets;
    std::vector<Operation> operations;
};
