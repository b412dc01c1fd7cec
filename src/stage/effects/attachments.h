/// Components that keep an effect, a weapon or a shadow with its fighter.
#pragma once

#include "platform/animation/animator_controller.h"
#include "platform/scene/scene_object.h"

class ControlsScript;

class EffectFollowBone : public Component {
public:
    Handle<SceneObject> Bone;
    /// Factors for the components of the bone's rotation.
    float x = 1;
    float y = 1;
    float z = 1;
    float w = 1;
    bool IsUpdatePos = true;
    KORDO_FIELDS(Bone, x, y, z, w, IsUpdatePos)

    void OnFrame() override;
};

/// Moves a weapon to the other hand when its fighter turns.
class WeaponSwapper : public Component {
public:
    struct OffsetData {
        Vector3 Pos{0};
        /// Euler degrees.
        Vector3 Angels{0};
        KORDO_FIELDS(Pos, Angels)
    };

    /// The holders for a fighter on the left and on the right.
    Handle<SceneObject> StartSide;
    Handle<SceneObject> OtherSide;
    bool EnableMirrorZ = true;
    OffsetData OtherSideOffset;
    KORDO_FIELDS(StartSide, OtherSide, EnableMirrorZ, OtherSideOffset)

    void OnStart() override;
    void OnFrame() override;

private:
    Quaternion m_OrigRot;
    Vector3 m_OrigLocal{1};
    Handle<ControlsScript> m_MyCS;
    /// The facing that was last applied; 0 before the first.
    int m_Mirror = 0;
};

/// A blob on the floor that shrinks as what it follows rises.
class FakeShadow : public Component {
public:
    Handle<SceneObject> follow;
    Vector3 baseScale{0.3f, 0.3f, 0};
    /// Towards where the parent faces.
    float offsetX = 0;
    KORDO_FIELDS(follow, baseScale, offsetX)
    float ShadowScale = 0;

    void OnFrame() override;
};

/// Clears the animator's "PlayHurt" when its state is entered.
class SwitchBool : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) override;
};

/// Marks an object that would spray when it is touched. It hears of its collisions, and names the two objects of each.
class SprayTrigger : public Component {
public:
    /// The names of the two objects of a collision.
    std::string CollisionText(const SceneObject& other) const { return Object().name + " " + other.name; }

    void OnCollision(SceneObject& other) override { lastCollision = CollisionText(other); }

private:
    /// Nothing reads it.
    std::string lastCollision;
};
