/*
 * Implements the scene tree's searches, links and places. Changes of activity, parent and lifetime
 * go through the World, while local places are stored here. World matrices are worked out on
 * demand: a write marks the object and those below it stale, and the next read recomputes what it
 * needs.
 */
#include "platform/scene/scene_object.h"

#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/scene/timeline.h"
#include "platform/scene/world.h"

namespace {

using Objects = std::span<SceneObject* const>;

/// Follows a path that starts with the name of one of the objects.
SceneObject* FollowPath(Objects objects, std::string_view path, bool liveOnly) {
    const std::size_t slash = path.find('/');
    for (SceneObject* object : objects) {
        if (object->name != path.substr(0, slash)) continue;
        // When doomed objects are allowed, one is still skipped if its parent lives on; in a tree
        // that is going as a whole, children can be found to the end. Parent() is not null here,
        // because roots are searched with `liveOnly` set, which decides first.
        if (object->IsBeingDestroyed() && (liveOnly || !object->Parent()->IsBeingDestroyed())) continue;
        if (liveOnly && !object->IsActive()) continue;
        if (slash == std::string_view::npos) return object;
        // If the rest of the path fails, the next sibling of the same name gets its turn.
        if (SceneObject* found = FollowPath(object->Children(), path.substr(slash + 1), liveOnly)) return found;
    }
    return nullptr;
}

// Tries this level first, then finishes each object's subtree before the next. With objects A and
// B, a match at A/X/Title wins over B/Title.
SceneObject* SearchPath(Objects objects, std::string_view path, bool liveOnly) {
    if (SceneObject* found = FollowPath(objects, path, liveOnly)) return found;
    for (const SceneObject* object : objects) {
        if (liveOnly && !object->IsActive()) continue;
        if (SceneObject* found = SearchPath(object->Children(), path, liveOnly)) return found;
    }
    return nullptr;
}

// A zero scale cannot be undone, so the value is kept instead of becoming infinite.
float DivideScale(float scale, float by) { return by == 0 ? scale : scale / by; }

Vector3 DivideScale(Vector3 scale, Vector3 by) {
    return {DivideScale(scale.x, by.x), DivideScale(scale.y, by.y), DivideScale(scale.z, by.z)};
}

}  // namespace

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject* object = World::MakeLoose(std::move(name), false);
    World::Instance().Enter(*object, parent);
    World::Instance().RefreshActivity(*object);
    return object;
}

SceneObject* SceneObject::Find(std::string_view path) {
    const Objects roots = World::Instance().Roots();
    // A leading "/" ties the path to the roots; without it the path may start at any depth.
    return path.starts_with('/') ? FollowPath(roots, path.substr(1), true) : SearchPath(roots, path, true);
}

SceneObject::~SceneObject() {
    for (SceneObject* child : std::exchange(children, {})) delete child;
    // Last added goes first, and each component has left the list before its destructor runs.
    while (!components.empty()) {
        const std::unique_ptr<Component> last = std::move(components.back());
        components.pop_back();
    }
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(activeSelf, active) != active) World::Instance().RefreshActivity(*this);
}

void SceneObject::Destroy() { World::Instance().Doom(*this); }

void SceneObject::DestroyAfter(float seconds) {
    if (seconds <= 0) return Destroy();
    World::Instance().DoomLater(*this, Timeline::Instance().Game() + seconds);
}

void SceneObject::KeepAcrossScenes() { Root().kept = true; }

SceneObject& SceneObject::Root() { return parent ? parent->Root() : *this; }

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPlace) {
    if (newParent == parent) return;
    // Without a new parent the object would become a root, which is refused for a part of a
    // template.
    if (newParent ? newParent->IsWithin(*this) || newParent->inTemplate != inTemplate : inTemplate) {
        Log::ErrorOnce("{} cannot be moved below itself, or into or out of a template.", Path());
        return;
    }
    // Read before the move, which changes the chain of parents that these values come from.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    World::Instance().Move(*this, newParent);
    if (keepWorldPlace) {
        SetPosition(position);
        SetRotation(rotation);
        // `parent` is the new one by now: a world scale of 2 below a parent of scale 4 becomes
        // 0.5.
        SetLocalScale(parent ? DivideScale(scale, parent->WorldScale()) : scale);
    }
    World::Instance().RefreshActivity(*this);
}

int SceneObject::SiblingIndex() const { return IndexOf(World::Instance().SiblingsOf(*this), this); }

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = World::Instance().SiblingsOf(*this);
    // The index counts among the other siblings, as the object is taken out first: in A B C D,
    // moving A to 2 gives B C A D.
    if (std::erase(siblings, this) > 0) siblings.insert(siblings.begin() + std::clamp(index, 0, Count(siblings)), this);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

SceneObject* SceneObject::FindChild(std::string_view path) const { return FollowPath(children, path, false); }

SceneObject* SceneObject::FindDescendant(std::string_view descendantName) const {
    return SearchPath(children, descendantName, false);
}

std::string SceneObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

void SceneObject::SetLayerRecursively(Layer newLayer) {
    layer = newLayer;
    for (SceneObject* child : children) child->SetLayerRecursively(newLayer);
}

void SceneObject::SetLocalPosition(Vector3 position) {
    localPosition = position;
    MarkWorldStale();
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    localRotation = rotation;
    MarkWorldStale();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    localScale = scale;
    MarkWorldStale();
}

void SceneObject::SetLocalPlace(Vector3 position, Quaternion rotation, Vector3 scale) {
    localPosition = position;
    localRotation = rotation;
    localScale = scale;
    MarkWorldStale();
}

Quaternion SceneObject::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }

Vector3 SceneObject::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(parent ? parent->WorldToLocal(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
    // The conjugate of a unit quaternion is its inverse, so this takes the parent's turn out.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

Vector3 SceneObject::LocalToWorld(Vector3 point) const { return Vector3(WorldMatrix() * Vector4(point, 1)); }

Vector3 SceneObject::WorldToLocal(Vector3 point) const {
    // Undoes the outermost place first, then this object's move, turn and scale in that order. At
    // position 10 and scale 2, the world's 14 becomes 2.
    if (parent) point = parent->WorldToLocal(point);
    return DivideScale(glm::conjugate(localRotation) * (point - localPosition), localScale);
}

// The offset is turned but not scaled, so its length is in world units.
void SceneObject::Translate(Vector3 offset) { SetPosition(Position() + Rotation() * offset); }

void SceneObject::Rotate(Vector3 eulerDegrees) {
    // Multiplying on the right turns about the object's own axes; normalizing keeps rounding
    // errors from adding up over many calls.
    SetLocalRotation(glm::normalize(localRotation * Math::Euler(eulerDegrees)));
}

void SceneObject::LookAt(Vector3 target, Vector3 up) {
    // A target at the object's own position gives no direction, so the rotation stays.
    if (target != Position()) SetRotation(Math::LookRotation(target - Position(), up));
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* attached = components.emplace_back(std::move(component)).get();
    // Must precede Refresh, which may run callbacks that call Object().
    attached->object = this;
    World::Instance().Refresh(*attached);
    return attached;
}

void SceneObject::MarkWorldStale() {
    // Below a stale object everything is stale already.
    if (std::exchange(worldIsStale, true)) return;
    for (SceneObject* child : children) child->MarkWorldStale();
}

void SceneObject::UpdateWorldMatrix() const {
    worldMatrix = Math::Compose(localPosition, localRotation, localScale);
    // Asking the parent brings the whole chain above up to date, so no current object is left
    // below a stale one. MarkWorldStale depends on that when it stops early.
    if (parent) worldMatrix = parent->WorldMatrix() * worldMatrix;
    worldIsStale = false;
}
