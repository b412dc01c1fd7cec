/*
 * Carries out the commands that animation events call by name. Commands lists them, and each takes
 * its parameters as texts: the fighter's name first, then the index of the event in the running
 * move, then the command's own values. Several commands end in SwitchObjects, which shows or hides
 * objects of the fighter's model; others change the shake state, the cameras or the materials of a
 * mesh. What is lacking is logged, and a command that could do nothing returns false.
 */
#include "fighters/animation/animation_event_pool.h"

#include <initializer_list>

#include "core/battle_flow.h"
#include "core/delayed_actions.h"
#include "fighters/animation/animation_events.h"
#include "fighters/controls_script.h"
#include "foundation/debug/debug_utils.h"
#include "moves/move_info.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/content/content.h"
#include "platform/render/camera.h"
#include "platform/render/image_effect.h"
#include "platform/render/renderer.h"

namespace {

// These are positions in the parameter list, so their order is part of the event data. A command
// with one value of its own needs three parameters even when it does not read the index, as with
// PradanSuperStart.
enum Parameter { FighterName, EventIndex, FirstOwn, SecondOwn };

constexpr const char* WeaponMethod = "SuperStartL";
constexpr const char* CrossMethod = "DisplayBackCross";

/// Passes the pointer on, and logs the message when it is null.
template <class T>
T* Require(T* found, std::string_view message) {
    if (!found) Log::WriteOnce(Log::Level::Warning, message);
    return found;
}

// If the last position exists, so do those before it, and callers test just the highest that they
// need. The message gives a count: FirstOwn is position 2 and is reported as 3 parameters.
bool HasParameter(const CommandParameters& parameters, Parameter last, const char* method) {
    if (HasIndex(parameters, last)) return true;
    Log::WarningOnce("The {} Method must has {} parameters", method, last + 1);
    return false;
}

template <class Number>
std::optional<Number> RequireNumber(std::optional<Number> parsed, const std::string& text) {
    // The cast lets one test serve both number types. It turns away infinity and NaN, which would
    // otherwise reach a delay or the shake density.
    if (parsed && std::isfinite(static_cast<float>(*parsed))) return parsed;
    Log::WarningOnce("The animation event parameter \"{}\" is not a number", text);
    return std::nullopt;
}
std::optional<int> IntOf(const std::string& text) { return RequireNumber(ParseInt(text), text); }
std::optional<float> FloatOf(const std::string& text) { return RequireNumber(ParseFloat(text), text); }

// Reads the first parameter untested, so callers go through HasParameter beforehand. "Player1" and
// "Player2" mean the fighters with those numbers; failing that, the name is looked up in the
// scene.
SceneObject* FindFighter(const CommandParameters& parameters) {
    const std::string& name = parameters[FighterName];
    SceneObject* player = AnimationEventPool::GetPlayer(name);
    return Require(player ? player : SceneObject::Find(name), "Should be found gameObject of player");
}

ControlsScript* FindControls(const SceneObject& fighter) {
    return Require(fighter.Get<ControlsScript>(), "The method uses ControlsScript of component");
}

/// What the keys of the event's objects start with; empty when the running move has no such event.
std::string BaseKey(const MoveInfo* move, const std::string& indexText) {
    const std::optional<int> index = IntOf(indexText);
    if (!move || !index || !HasIndex(move->MoveAnimationEvents, *index)) {
        Log::WarningOnce("The running move has no animation event {}", indexText);
        return {};
    }
    // A move "Super Start" whose event has the function SwitchStand gives
    // "SuperStartSwitchStand_", and its first object is then "SuperStartSwitchStand_0". The keys
    // in the model's AnimationEventReference must follow suit when a move is renamed.
    return ReplaceAll(move->moveName, " ", "") + move->MoveAnimationEvents[*index].AniEventInfo.FunctionName + '_';
}

/// Switches the event's objects "0", "1" and so on, each to its entry of `shown`.
bool SwitchObjects(const CommandParameters& parameters, std::initializer_list<bool> shown) {
    const SceneObject* fighter = FindFighter(parameters);
    if (!fighter) return false;
    const auto* reference = Require(fighter->GetInChildren<AnimationEventReference>(),
                                    "The method uses AnimationEventReference of component");
    const ControlsScript* controls = reference ? FindControls(*fighter) : nullptr;
    if (!controls) return false;
    const std::string baseKey = BaseKey(controls->state.currentMove.get(), parameters[EventIndex]);
    if (baseKey.empty()) return false;

    bool acted = false;
    int number = 0;
    for (const bool show : shown) {
        // The number advances even when an object is missing, so the later ones keep their own
        // entries: without object "1", object "2" still gets the third value.
        const std::string key = baseKey + std::to_string(number++);
        const auto entry = reference->GameObjParameters.find(key);
        if (entry == reference->GameObjParameters.end() || !entry->second) {
            Log::WarningOnce("The model has no animation event object {}", key);
            continue;
        }
        entry->second->SetActive(show);
        acted = true;
    }
    // True as soon as one object was switched, even if others were missing.
    return acted;
}

// Zero hides the object and another number shows it. The list has a single entry, so object "0" is
// the one switched. A text that is not a number changes nothing, rather than counting as zero.
bool Toggle(const CommandParameters& parameters, const char* method) {
    if (!HasParameter(parameters, FirstOwn, method)) return false;
    const std::optional<int> on = IntOf(parameters[FirstOwn]);
    return on && SwitchObjects(parameters, {*on != 0});
}

// Asks for the fourth parameter although it reads the third, because both callers read the fourth
// once they have a mesh. The mesh is sought below the fighter's first child.
SkinnedMeshRenderer* FindMesh(const CommandParameters& parameters) {
    if (!HasParameter(parameters, SecondOwn, WeaponMethod)) return nullptr;
    const SceneObject* fighter = FindFighter(parameters);
    if (!fighter) return nullptr;
    const auto models = fighter->Children();
    const SceneObject* mesh = Require(models.empty() ? nullptr : models.front()->FindChild(parameters[FirstOwn]),
                                      "Should be found gameObject of mesh");
    return mesh ? Require(mesh->Get<SkinnedMeshRenderer>(), "Should be found renderer") : nullptr;
}

}  // namespace

std::vector<AnimationEventPool::AnimationEventAttribute> AnimationEventPool::Commands() {
    using Pool = AnimationEventPool;
    // Neither text identifies a row alone: "Intro" and "SwitchStand" both stand in several. The
    // pair does, so a new row needs a pair that is not taken yet.
    return {
        {"LightPunch", "Test", &Pool::Test},
        {"Rage", "GrayscaleEffect", &Pool::GrayscaleEffect},
        {"CommandEvent_1", "AddMaterialToMesh", &Pool::AddMaterialToMesh},
        {"CommandEvent_2", "ReMaterialToMesh", &Pool::ReMaterialToMesh},
        {"PradanSuperStart", "PradanSuperStart", &Pool::PradanSuperStart},

        // Props
        {"Intro", "DisappearArrow", &Pool::IlmaraIntroEvent},
        {"Intro", "DisappearCup", &Pool::HaldrikIntroEvent},
        {"Intro", "DisplayBackCross", &Pool::DisplayBackCross},
        {"Intro", "SwitchCross", &Pool::SwitchCross},
        {"Intro", "DisappearCross", &Pool::DisappearCross},
        {"GoAndBackL", "SwitchCrossForTag", &Pool::SwitchCrossForTag},
        {"skill", "DisappearCard", &Pool::QuessaEvent},

        // Weapons
        {"SuperStart", "SwitchWeaponForName", &Pool::SwitchWeaponForName},
        {"PradanSkill01", "PradanSkill01", &Pool::PradanSkill01},
        {"VethraSuperStartL", "VethraSuperStartL", &Pool::VethraSuperStartL},
        {"VethraSuperStartL", "VethraSuperStartExL", &Pool::VethraSuperStartExL},
        {"VethraSuperStartM", "VethraSuperStartM", &Pool::VethraSuperStartM},
        {"VethraSuperStartM", "VethraSuperStartExM", &Pool::VethraSuperStartExM},
        {"VethraSuperStartH", "VethraSuperStartH", &Pool::VethraSuperStartH},
        {"VethraSuperStartH", "VethraSuperStartExH", &Pool::VethraSuperStartExH},

        // Companions
        {"GrimpupStand", "SwitchStand", &Pool::SwitchGrimpupStand},
        {"GrimpupSecondStand", "SwitchSecondStand", &Pool::SwitchGrimpupSecondStand},
        {"ShellpupStand", "SwitchStand", &Pool::SwitchShellpupStand},
        {"ShellpupSecondStand", "SwitchSecondStand", &Pool::SwitchShellpupSecondStand},
        {"ShellpupThirdStand", "SwitchThirdStand", &Pool::SwitchShellpupThirdStand},
        {"FenwynStand", "SwitchStand", &Pool::SwitchFenwynStand},
        {"NeyraStand", "SwitchStand", &Pool::SwitchNeyraStand},
        {"NeyraThrowStand", "SwitchThrowStand", &Pool::SwitchThrowStand},
        {"KorrinStand", "SwitchStand", &Pool::SwitchKorrinStand},
        {"KorrinSecondStand", "SwitchSecondStand", &Pool::SwitchKorrinSecondStand},
        {"LankpawStand", "SwitchStand", &Pool::SwitchLankpawStand},
        {"LankpawSecondStand", "SwitchSecondStand", &Pool::SwitchLankpawSecondStand},
        {"RavostStand", "SwitchStand", &Pool::SwitchRavostStand},
        {"RavostSecondStand", "SwitchSecondStand", &Pool::SwitchRavostSecondStand},
    };
}

SceneObject* AnimationEventPool::GetPlayer(const std::string& name) {
    // Other names ask for number 0. When no fighter comes back, FindFighter searches the scene
    // instead.
    const ControlsScript* fighter = Kordo::GetControlsScript(name == "Player1" ? 1 : name == "Player2" ? 2 : 0);
    return fighter ? &fighter->Object() : nullptr;
}

bool AnimationEventPool::Test(const CommandParameters&) {
    DebugUtils::Log("The fuction is tested for AnimationEvent");
    return true;
}

bool AnimationEventPool::SwitchWeaponForName(const CommandParameters& parameters) {
    return Toggle(parameters, WeaponMethod);
}

bool AnimationEventPool::SwitchCrossForTag(const CommandParameters& parameters) {
    return Toggle(parameters, CrossMethod);
}

bool AnimationEventPool::DisappearCross(const CommandParameters& parameters) {
    return HasParameter(parameters, EventIndex, CrossMethod) && SwitchObjects(parameters, {false});
}

bool AnimationEventPool::DisplayBackCross(const CommandParameters& parameters) {
    return HasParameter(parameters, EventIndex, CrossMethod) && SwitchObjects(parameters, {true, true, true});
}

bool AnimationEventPool::SwitchCross(const CommandParameters& parameters) {
    // Hides objects "0" and "1" and shows "2" and "3", so the model has to number them in that
    // order.
    return HasParameter(parameters, EventIndex, CrossMethod) && SwitchObjects(parameters, {false, false, true, true});
}

bool AnimationEventPool::PradanSuperStart(const CommandParameters& parameters) {
    if (!HasParameter(parameters, FirstOwn, WeaponMethod)) return false;
    const SceneObject* fighter = FindFighter(parameters);
    ControlsScript* controls = fighter ? FindControls(*fighter) : nullptr;
    const std::optional<float> density = FloatOf(parameters[FirstOwn]);
    // Both are checked before the state is written, so a bad number does not start a shake with
    // the old density.
    if (!controls || !density) return false;
    controls->state.shakeDensity = *density;
    controls->state.ShakeAnimation = true;
    return true;
}

bool AnimationEventPool::GrayscaleEffect(const CommandParameters& parameters) {
    if (!HasParameter(parameters, FirstOwn, WeaponMethod)) return false;
    Camera* main = Require(Camera::Main(), "Should be found Main Camera");
    if (!main) return false;
    const SceneObject* child = main->Object().FindChild("Camera");
    Camera* inColour = Require(child ? child->Get<Camera>() : nullptr, "Should be found Camera of player");
    if (!inColour) return false;
    Grayscale* grey = Require(main->Object().Get<Grayscale>(), "The method uses Grayscale of component");
    const std::optional<int> tag = IntOf(parameters[FirstOwn]);
    if (!grey || !tag) return false;

    // While the effect is on, the main camera is grey and leaves these two layers out, so that its
    // child camera can show them in colour.
    constexpr LayerMask Coloured = LayerMask::Of({Layer::Player, Layer::Effect});
    const bool on = *tag != 0;
    grey->SetEnabled(on);
    inColour->SetEnabled(on);
    if (on) {
        // Copied once, at switching on, so that both cameras start with the same scale.
        inColour->fieldOfView = main->fieldOfView;
        main->cullingMask.bits &= ~Coloured.bits;
    } else {
        // Turns both layers on whatever they were before the effect; a repeated call changes
        // nothing more.
        main->cullingMask.bits |= Coloured.bits;
    }
    return true;
}

bool AnimationEventPool::AddMaterialToMesh(const CommandParameters& parameters) {
    SkinnedMeshRenderer* mesh = FindMesh(parameters);
    if (!mesh) return false;
    const Ref<Material> material = Content::LoadResource<Material>(parameters[SecondOwn]);
    if (!Require(material.get(), "Should be found Material of rim")) return false;
    // Replaces the whole list, so a second call swaps the added material instead of stacking a
    // third.
    mesh->materials = {mesh->SharedMaterial(), material};
    return true;
}

bool AnimationEventPool::ReMaterialToMesh(const CommandParameters& parameters) {
    SkinnedMeshRenderer* mesh = FindMesh(parameters);
    // The fourth parameter is a delay here, whereas AddMaterialToMesh reads the name of a material
    // from it.
    const std::optional<float> delay = mesh ? FloatOf(parameters[SecondOwn]) : std::nullopt;
    if (!delay) return false;
    Kordo::DelaySynchronizedAction({mesh, [mesh] { mesh->materials = {mesh->SharedMaterial()}; }}, *delay);
    // True means that the change is scheduled, not that it has happened.
    return true;
}
