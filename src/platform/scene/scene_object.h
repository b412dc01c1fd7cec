/// A node of the scene: a name, a place in space, children and components.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

class SceneObject final : public Tracked {
public:
    /// A new active object in the current scene.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    /// The first active object of that name, or at the end of a path such as "Canvas/Title", anywhere in the scene.
    /// Objects awaiting destruction are skipped.
    static SceneObject* Find(std::string_view path);

    ~SceneObject() override;

    std::string name;
    std::string tag;
    Layer layer = Layer::Default;

    // Activity and lifetime

    /// The object's own switch.
    bool IsActiveSelf() const { return activeSelf; }
    /// True when it and everything above it is switched on. Never true in a template.
    bool IsActive() const { return activeInHierarchy; }
    void SetActive(bool active);
    /// Destroys it and its children at the end of the frame. They get no more steps or frames, but stay usable.
    void Destroy();
    /// The same after a delay in game time.
    void DestroyAfter(float seconds);
    bool IsBeingDestroyed() const { return doomed; }
    /// Lets this object's root outlive scene loads.
    void KeepAcrossScenes();

    // Hierarchy

    SceneObject* Parent() const { return parent; }
    SceneObject& Root();
    /// Invalidated by any change to the children; copy it before re-parenting or adding while walking.
    std::span<SceneObject* const> Children() const { return children; }
    /// Becomes the last child. Keeps its place in the world, or else its local values.
    void SetParent(SceneObject* newParent, bool keepWorldPlace = true);
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    /// Also true for the object itself.
    bool IsWithin(const SceneObject& ancestor) const;
    /// A child by name or by a path such as "Panel/Title", active or not.
    SceneObject* FindChild(std::string_view path) const;
    /// The first object of that name at any depth below, active or not.
    SceneObject* FindDescendant(std::string_view descendantName) const;
    /// The names from the root down, joined by "/".
    std::string Path() const;
    void SetLayerRecursively(Layer newLayer);

    // Place. World values are current right after any write.

    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalPlace(Vector3 position, Quaternion rotation, Vector3 scale);

    Vector3 Position() const { return Vector3(WorldMatrix()[3]); }
    Quaternion Rotation() const;
    /// The product of the scales above it: exact unless a rotation lies below an uneven scale.
    Vector3 WorldScale() const;
    const Matrix4& WorldMatrix() const {
        if (worldIsStale) UpdateWorldMatrix();
        return worldMatrix;
    }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    Vector3 Right() const { return Rotation() * Math::Right; }
    Vector3 Up() const { return Rotation() * Math::Up; }
    Vector3 Forward() const { return Rotation() * Math::Forward; }
    Vector3 LocalToWorld(Vector3 point) const;
    Vector3 WorldToLocal(Vector3 point) const;
    /// Moves along its own axes.
    void Translate(Vector3 offset);
    /// Turns about its own axes, in degrees.
    void Rotate(Vector3 eulerDegrees);
    void LookAt(Vector3 target, Vector3 up = Math::Up);

    // Components. Look-ups match derived classes too.

    /// On an active object the new component gets OnCreate and OnEnable before this returns.
    template <class T>
    T* Add() {
        return static_cast<T*>(Attach(std::make_unique<T>()));
    }
    Component* Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T* GetOrAdd() {
        T* found = Get<T>();
        return found ? found : Add<T>();
    }
    /// On this object or the nearest one above it.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    /// On this object or below it, depth first. Children that are switched off are skipped unless asked for.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (T* found = Get<T>()) return found;
        for (const SceneObject* child : children) {
            if (!includeInactive && !child->activeSelf) continue;
            if (T* found = child->GetInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

private:
    friend class World;
    SceneObject() = default;

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const SceneObject* child : children) {
            if (includeInactive || child->activeSelf) child->CollectInChildren(found, includeInactive);
        }
    }
    void MarkWorldStale();
    void UpdateWorldMatrix() const;

    SceneObject* parent = nullptr;
    /// Owned.
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    Vector3 localPosition{0};
    Quaternion localRotation{1, 0, 0, 0};
    Vector3 localScale{1};
    mutable Matrix4 worldMatrix{1};
    mutable bool worldIsStale = true;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool inTemplate = false;
    bool kept = false;
    bool doomedSelf = false;
    bool doomed = false;
};
