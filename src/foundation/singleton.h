/// The base of a component of which there is only one.
#pragma once

#include "platform/scene/scenes.h"

/// T derives from it and has `static constexpr const char* TypeName`, the name of the object that is made for it.
template <class T>
class Singleton : public Component {
public:
    /// Outlives scene loads.
    bool dontDestroy = false;
    KORDO_FIELDS(dontDestroy)

    /// The one in the scene, or else a new one.
    static T& Instance() {
        if (!m_instance) m_instance = Scenes::FindFirst<T>();
        if (!m_instance) m_instance = SceneObject::Create(T::TypeName)->template Add<T>();
        return *m_instance;
    }

    /// A second one destroys its own object.
    void OnCreate() override {
        if (m_instance && m_instance.Get() != this) return Object().Destroy();
        m_instance = static_cast<T*>(this);
        if (!dontDestroy) return;
        Object().SetParent(nullptr);
        Object().KeepAcrossScenes();
    }

private:
    static inline Handle<T> m_instance;
};
