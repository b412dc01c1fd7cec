/// The presentation of a round that ends with a super. It sits on the stage's object "KoCamera".
#pragma once

#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"

class KoEffectController : public Component {
public:
    /// A canvas, which is drawn by the KO camera.
    Template<> KoPrefab;
    Handle<SceneObject> KoParticle;
    KORDO_FIELDS(KoPrefab, KoParticle)

    Handle<SceneObject> m_KoCamera;
    Handle<SceneObject> m_KoCanvas;
    Handle<SceneObject> m_KoRenderCamera;

    void Display() { Show(true); }
    void Disappear() { Show(false); }

    void OnStart() override;
    void OnDestroy() override;

private:
    void Show(bool shown);
};
