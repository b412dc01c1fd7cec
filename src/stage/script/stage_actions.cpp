/*
 * Implements the actions that a stage script's orders call by name. StageAction::Update moves an
 * order through its states by calling OnStart, OnUpdate and OnEnd, and the progress is stored in
 * the order. The registry holds one action object for each name, shared by all orders of that
 * name, so a field such as m_EndTime must be set anew in OnStart. Parameters are read as text when
 * they are needed, which lets SetStageActionOrderParameter release an order that is already
 * waiting.
 */
#include "stage/script/stage_actions.h"

#include <cmath>
#include <optional>

#include "core/battle_flow.h"
#include "core/overlay.h"
#include "fighters/controls_script.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/content/content.h"
#include "platform/graph/state_graph.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "stage/script/stage_controller.h"

namespace {

std::optional<float> Number(ActionOrder& order, const std::string& key) {
    const std::optional<float> number = ParseFloat(StageAction::Text(order, key));
    // Infinity and NaN count as bad: a wait with such an end would never be over.
    if (number && std::isfinite(*number)) return number;
    StageAction::ReportBadParameter(order, key);
    return std::nullopt;
}

ControlsScript* SelectedFighter(ActionOrder& order) {
    const std::string name = StageAction::Text(order, "PlayerName");
    // Any name but "Player1" selects the second fighter. A fighter that does not exist gives null
    // without a report.
    if (!name.empty()) return Kordo::GetControlsScript(name == "Player1" ? 1 : 2);
    StageAction::ReportBadParameter(order, "PlayerName");
    return nullptr;
}

void Switch(ActionOrder& order, SceneObject& object) {
    if (const std::optional<int> tag = ParseInt(StageAction::Text(order, "SwitchTag"))) {
        // "0" switches the object off and any other whole number switches it on.
        object.SetActive(*tag != 0);
    } else {
        StageAction::ReportBadParameter(order, "SwitchTag");
    }
}

/// Does one thing to the fighter that "PlayerName" selects, if it exists.
class FighterAction : public StageAction {
    bool OnStart(ActionOrder& order) final {
        if (ControlsScript* fighter = SelectedFighter(order)) Apply(*fighter);
        return true;
    }
    virtual void Apply(ControlsScript& fighter) = 0;
};

class KillCurrentMove : public FighterAction {
    void Apply(ControlsScript& fighter) override { fighter.KillCurrentMove(); }
};

class PlayIntroAction : public FighterAction {
    void Apply(ControlsScript& fighter) override {
        if (const Ref<MoveInfo> intro = fighter.GetIntro()) {
            fighter.CastMove(intro, true, true);
        } else {
            // With no intro to cast, it counts as played at once, so that a "WaitPlayIntro" order
            // for this fighter can finish.
            fighter.state.introPlayed = true;
        }
    }
};

class PlayStandardStatus : public FighterAction {
    void Apply(ControlsScript& fighter) override {
        fighter.PlayStandardStatus(true);
        fighter.state.introPlayed = true;
    }
};

class NewRoundAction : public StageAction {
    bool OnStart(ActionOrder&) override {
        Kordo::CastNewRound(false);
        return true;
    }
};

class SendEventForFSMAction : public StageAction {
    bool OnStart(ActionOrder& order) override {
        auto* graph = NamedComponent<StateGraph>(order, "FSMObj");
        // Read before the check below, so that a bad object and a bad value are both reported in
        // one go.
        const std::optional<float> value = Number(order, "FSMVersibleValue");
        if (!graph || !value) return true;
        // The number is set before the event is sent, so that whatever the event triggers finds
        // the new value. An unknown variable is reported, but the event still goes out.
        if (!graph->SetNumber(Text(order, "FSMVersibleName"), *value)) ReportBadParameter(order, "FSMVersibleName");
        graph->SendEvent(Text(order, "FSMEvents"));
        return true;
    }
};

class SwitchPlayerAction : public StageAction {
    bool OnStart(ActionOrder& order) override {
        // With no first fighter yet the order becomes invalid, unlike a bad parameter, which is
        // reported and lets the script go on.
        if (!Kordo::GetPlayer1ControlsScript()) return false;
        if (const ControlsScript* fighter = SelectedFighter(order)) Switch(order, fighter->Object());
        return true;
    }
};

class SwitchStageUIAction : public StageAction {
    bool OnStart(ActionOrder& order) override {
        const std::string name = Text(order, "UIName");
        // An empty name is ruled out before the search, and a missing canvas ends up in the same
        // report as a missing panel.
        SceneObject* panel = Kordo::canvas && !name.empty() ? Kordo::canvas->Object().FindChild(name) : nullptr;
        if (panel) {
            Switch(order, *panel);
        } else {
            ReportBadParameter(order, "UIName");
        }
        return true;
    }
};

class WaitForFSMAction : public StageAction {
    bool OnUpdate(ActionOrder& order) override {
        const std::string tag = Text(order, "Tag");
        if (tag.empty()) ReportBadParameter(order, "Tag");
        // Read again in each step: "0" holds the script here and any other text releases it. A
        // missing tag is reported and releases it too.
        return tag != "0";
    }
};

/// Waits in game time, not in frames.
class WaitForTimeACtion : public StageAction {
    bool OnStart(ActionOrder& order) override {
        const std::optional<float> seconds = Number(order, "WaitTime");
        // A bad time gives minus infinity, so the wait is over in this same step. A "2.5" read at
        // 10 seconds ends in the first step later than 12.5.
        m_EndTime = seconds ? Time::Now() + *seconds : -Math::Infinity;
        return true;
    }
    bool OnUpdate(ActionOrder&) override { return Time::Now() > m_EndTime; }

    float m_EndTime = 0;
};

class WaitPlayIntroAction : public StageAction {
    bool OnStart(ActionOrder& order) override {
        // Here "PlayerName" is the name of a scene object, not the "Player1" choice that
        // SelectedFighter makes.
        m_ControlsScrtipt = NamedComponent<ControlsScript>(order, "PlayerName");
        return true;
    }
    // A fighter that was not found, already reported in OnStart, ends the wait instead of blocking
    // the script.
    bool OnUpdate(ActionOrder&) override { return !m_ControlsScrtipt || m_ControlsScrtipt->state.introPlayed; }

    Handle<ControlsScript> m_ControlsScrtipt;
};

}  // namespace

void StageAction::ReportBadParameter(const ActionOrder& order, const std::string& key) {
    Log::WarningOnce("Stage action {} (order {}) has a missing or bad {}", order.ActionName, order.ID, key);
}

std::string StageAction::Text(ActionOrder& order, const std::string& key) {
    const ActionParametersDictionary& parameters = order.ActionParameters();
    // Looked up with find, because operator[] would add an empty entry for a missing key.
    const auto found = parameters.find(key);
    return found == parameters.end() ? std::string() : found->second;
}

void StageAction::Update(ActionOrder& order) {
    using State = ActionOrder::ActionState;
    State& state = order.CurrentState;
    // The tests follow one another without else, so an order can pass from start to complete in
    // one call, as "NewRound" does. A waiting order stays in ActionWork, and OnStart is not called
    // for it again. Complete and invalid orders match none of the tests and are left alone.
    if (state == State::ACtionStart) state = OnStart(order) ? State::ActionWork : State::ActionInviald;
    if (state == State::ActionWork && OnUpdate(order)) state = State::ActionEnd;
    if (state == State::ActionEnd) state = OnEnd() ? State::ActionComplete : State::ActionInviald;
}

// Runs while the StageController is still being constructed, since the builder is its member, so
// nothing here may call StageController::Instance(). The keys must match the ActionName of the
// orders exactly.
void StageBuilder::RegisterAllAction() {
    StageActions["KillCurrentMove"] = std::make_unique<KillCurrentMove>();
    StageActions["NewRound"] = std::make_unique<NewRoundAction>();
    StageActions["PlayIntro"] = std::make_unique<PlayIntroAction>();
    StageActions["PlayStandardStatus"] = std::make_unique<PlayStandardStatus>();
    StageActions["SendEventForFSM"] = std::make_unique<SendEventForFSMAction>();
    StageActions["SwitchPlayer"] = std::make_unique<SwitchPlayerAction>();
    StageActions["SwitchStageUI"] = std::make_unique<SwitchStageUIAction>();
    StageActions["WaitForFSM"] = std::make_unique<WaitForFSMAction>();
    StageActions["WaitForTime"] = std::make_unique<WaitForTimeACtion>();
    StageActions["WaitPlayIntro"] = std::make_unique<WaitPlayIntroAction>();
}

void StageBuilder::ReadData() {
    const auto info = Content::LoadResource<StageScriptInfo>("StageScript/VersusStageScript");
    if (!info) return Log::ErrorOnce("The stage scripts are missing.");
    // A script of the same name is replaced, and other registered scripts stay. If the resource is
    // missing, the earlier ones all remain.
    for (const auto& [name, script] : info->StageScripts) StageController::Instance().RegisterStageScript(name, script);
}

void SetStageActionOrderParameter::OnEnter() {
    StageController& stage = StageController::Instance();
    if (IsUseCurrActionOrder) {
        // "1" is what ends a "WaitForFSM" order, whose tag holds it at "0". An order addressed by
        // its id may be released before the script reaches it, and then completes in the step it
        // starts.
        stage.SetActionParameterByScripName(StageScriptName, "Tag", "1");
    } else {
        stage.SetActionParameterByScripNameAndID(StageScriptName, StageActionOrderID, "Tag", "1");
    }
}
