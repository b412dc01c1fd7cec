/// The game's secondary bones: spring chains that a fight can step itself, with a weight for each animation.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/spring_chain.h"

struct DynamicBoneData {
    std::string AniName;
    float Weight = 0;
    KORDO_FIELDS(AniName, Weight)
};

class DynamicBone : public SpringChain {
public:
    /// Of two entries with one name, the first counts.
    std::vector<DynamicBoneData> DynamicBoneDatas;
    KORDO_FIELDS_WITH_BASE(SpringChain, DynamicBoneDatas)

    /// The fight steps it through DoFixedUpdate; frames then only draw it.
    bool IsDoFixedUpdate = false;

    /// Remembers the authored weight, reads the weight table and builds the chains.
    void Init();
    /// Puts the chains at rest.
    void SetInit() { SetUpParticles(); }
    /// Takes the weight that the table gives that animation, in any letter case, or else the authored one.
    void AniPlay(std::string_view aniName);
    void DoFixedUpdate();

    static void ObjDynamicBoneInit(SceneObject& object);
    static void ObjAniPlay(SceneObject& object, std::string_view aniName);
    /// The reflection of `v` in the plane with that normal.
    static Vector3 MirrorVector(Vector3 v, Vector3 normal) { return v - 2 * glm::dot(v, normal) * normal; }

    void OnLateFrame() override;

private:
    float FOrgWeigth = 1;
    /// By lower-cased animation name.
    std::map<std::string, DynamicBoneData> FDynamicBone;
};
