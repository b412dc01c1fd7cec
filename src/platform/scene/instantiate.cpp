/*
 * Copies a tree in stages, so that callbacks meet a finished copy. World::Copy builds loose
 * objects from the top down while the copier notes which copy stands for which original, then
 * Relink turns the handles. Entering the scene and, where asked for, placing the copy come next;
 * RefreshActivity comes last, because it is what sets off the callbacks.
 */
#include "platform/scene/instantiate.h"

#include "platform/base/log.h"
#include "platform/content/type_table.h"
#include "platform/scene/world.h"

namespace {

/// Copies a tree's components, and afterwards points their handles at the copies.
class ComponentCopier {
public:
    void Copy(const SceneObject& original, SceneObject& copy) {
        clones[&original] = &copy;
        for (const auto& component : original.Components()) {
            const TypeTable::ComponentType* type = TypeTable::Instance().FindComponent(*component);
            if (type) {
                Copy(*component, *type, copy);
            } else {
                Log::ErrorOnce("{} has a component that cannot be copied: it is not in the type table.", original.name);
            }
        }
    }

    void Relink() const {
        // Has to wait for the whole tree, since a handle may point to an object that is copied
        // later than its holder. The noted addresses stay good because components sit on the heap
        // and do not move.
        for (const Field& field : copiedFields) field.type->relink(field.address, clones);
    }

private:
    void Copy(const Component& original, const TypeTable::ComponentType& type, SceneObject& owner) {
        Component* copy = owner.Attach(type.make());
        // The copy's object is not active yet, so this just stores the flag.
        copy->SetEnabled(original.IsEnabled());
        clones[&original] = copy;
        const Fields from = type.fieldsOf(original);
        const Fields to = type.fieldsOf(*copy);
        // Both lists come from the same type entry, so equal indices mean the same field.
        for (std::size_t i = 0; i < to.size(); ++i) to[i].type->assign(to[i].address, from[i].address);
        copiedFields.insert(copiedFields.end(), to.begin(), to.end());
    }

    CloneMap clones;
    Fields copiedFields;
};

SceneObject* EnterCopy(const SceneObject& original, SceneObject* parent) {
    SceneObject* copy = World::Copy(original);
    World::Instance().Enter(*copy, parent);
    return copy;
}

}  // namespace

SceneObject* World::Copy(const SceneObject& original) {
    ComponentCopier copier;
    const auto copyTree = [&copier](const auto& self, const SceneObject& from) -> SceneObject* {
        SceneObject* copy = MakeLoose(from.name, false);
        copy->tag = from.tag;
        copy->layer = from.layer;
        // Written directly, not through SetActive, which would refresh activity on a half-built
        // copy.
        copy->activeSelf = from.activeSelf;
        copy->SetLocalPlace(from.localPosition, from.localRotation, from.localScale);
        copier.Copy(from, *copy);
        for (const SceneObject* child : from.children) {
            // A child that is itself marked for destruction is left out with everything below it.
            if (!child->doomedSelf) Instance().Enter(*self(self, *child), copy);
        }
        return copy;
    };
    SceneObject* copy = copyTree(copyTree, original);
    copier.Relink();
    return copy;
}

SceneObject* Instantiate(const SceneObject* original, SceneObject* parent) {
    if (!original) return nullptr;
    SceneObject* copy = EnterCopy(*original, parent);
    World::Instance().RefreshActivity(*copy);
    return copy;
}

SceneObject* Instantiate(const SceneObject* original, Vector3 position, Quaternion rotation, SceneObject* parent) {
    if (!original) return nullptr;
    SceneObject* copy = EnterCopy(*original, parent);
    // Needs the parent to be set, as the world place is turned into a local one: below a plain
    // parent at x = 10, x = 12 is stored as 2.
    copy->SetPosition(position);
    copy->SetRotation(rotation);
    World::Instance().RefreshActivity(*copy);
    return copy;
}
