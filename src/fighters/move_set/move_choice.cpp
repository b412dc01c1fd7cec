// Choosing a move: the press buffer, motions, buttons and links.
#include <algorithm>

#include "core/config.h"
#include "core/match_events.h"
#include "fighters/controls_script.h"
#include "fighters/move_set_script.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/math/random.h"

namespace {

// ChkAddLastButtonPresses drops the oldest entry once the buffer exceeds this.
constexpr std::size_t MaxBufferedPresses = 50;
/// Seconds for which a charge lasts after its direction is let go.
constexpr float ChargeGrace = 0.5f;
constexpr int RandomMoveDraws = 100;

// Relies on the twelve button values being consecutive, as does the subtraction in IsChosenButton.
bool IsNumberedButton(ButtonPress button) { return button >= ButtonPress::Button1 && button <= ButtonPress::Button12; }

/// Whether the button has the number of `choice` among the twelve choices that start at `first`.
template <class Choice>
bool IsChosenButton(ButtonPress button, Choice choice, Choice first) {
    // Turns the button into a distance from Button1 and compares it with the distance of `choice`
    // from `first`. Button3 has distance 2, so it matches the choice two places after `first`.
    // Choices outside the twelve match no button.
    const int number = static_cast<int>(button) - static_cast<int>(ButtonPress::Button1);
    return IsNumberedButton(button) && number == static_cast<int>(choice) - static_cast<int>(first);
}

bool IsJumping(PossibleStates state) {
    return state == PossibleStates::StraightJump || state == PossibleStates::ForwardJump ||
           state == PossibleStates::BackJump;
}

/// The entry that a draw picks, or null.
const RandomMove* DrawRandomMove(const std::vector<RandomMove>& choices) {
    // Each call takes one number from the fight's random source, even when no entry is picked.
    // Rates act as rising thresholds, not separate weights: with 30, 70 and 100 a draw of 45 picks
    // the second entry. An entry that follows one with an equal or higher rate can never be
    // picked, and a draw above all the rates gives null.
    const auto draw = static_cast<float>(Random::Fight().Range(0, RandomMoveDraws));
    const auto found =
        std::find_if(choices.begin(), choices.end(), [draw](const RandomMove& choice) { return draw <= choice.Rate; });
    return found == choices.end() ? nullptr : &*found;
}

}  // namespace

// Each execution gets its own copy, so the frame counters and other state of a running move do not
// change the definition in the move list.
Ref<MoveInfo> MoveSetScript::InstantiateMove(const MoveInfo* move) {
    return move ? std::make_shared<MoveInfo>(*move) : nullptr;
}

// Tries moves with a motion first, while the last recorded press is recent enough, and then moves
// without one. This order lets a motion win over the plain move on the same button. A motion that
// matches empties the buffer and returns at once, so its button is not recorded.
Ref<MoveInfo> MoveSetScript::GetMove(ButtonPresses buttonPress, float charge, const MoveInfo* currentMove, bool inputUp,
                                     bool forceExecution, bool isAddLastButtonPresses) {
    // The recording step below reads the first press, so an empty list must end here.
    if (buttonPress.empty()) return nullptr;
    const CharacterInfo& character = *controlsScript->myInfo;
    const float window = controlsScript->IsCPU ? character.executionTiming : character.ButtonExecutionTiming;
    if (state.time - state.lastTimePress <= window) {
        LogSequence(buttonPress);
        ButtonPresses filtered = buttonPress;
        // Works on a copy, so the second pass still sees the directions. Foward with Button1 is
        // reduced to Button1 and can finish a motion, while a lone direction is kept.
        if (filtered.size() > 1) std::erase_if(filtered, [](ButtonPress press) { return !IsNumberedButton(press); });
        if (Ref<MoveInfo> move = FirstExecutable(currentMove, filtered, inputUp, true, false)) {
            ClearLastButtonSequence();
            return move;
        }
    }
    Ref<MoveInfo> move = FirstExecutable(currentMove, buttonPress, inputUp, false, forceExecution);
    // Recorded after both passes, so the motion test sees only earlier presses and not the one
    // that triggers the move.
    if (isAddLastButtonPresses) ChkAddLastButtonPresses(buttonPress.front(), forceExecution, inputUp, charge);
    return move;
}

Ref<MoveInfo> MoveSetScript::FirstExecutable(const MoveInfo* currentMove, ButtonPresses& buttonPress, bool inputUp,
                                             bool fromSequence, bool forceExecution) {
    // The order of `moves` is the priority: the first move that passes wins, even if a later one
    // would fit too.
    for (const Ref<MoveInfo>& move : moves) {
        Ref<MoveInfo> found = TestMoveExecution(*move, currentMove, buttonPress, inputUp, fromSequence, forceExecution);
        if (found) return found;
    }
    return nullptr;
}

void MoveSetScript::LogSequence(const ButtonPresses& buttonPress) const {
    const DebugOptions& debug = Kordo::config->debugOptions;
    if (!(controlsScript->playerNum == 1 ? debug.p1DebugInfo : debug.p2DebugInfo).buttonSequence) return;
    std::string sequence;
    for (const ButtonSequenceRecord& record : state.lastButtonPresses) {
        sequence += fmt::format("{} ({})  ", Name(record.buttonPress), record.chargeTime);
    }
    std::string execution;
    for (const ButtonPress press : buttonPress) execution += fmt::format("{} ", Name(press));
    Log::Info("Sequence: ( {}) | Execution: ( {})", sequence, execution);
}

// Runs the checks for one move and returns a copy ready to play, the move already stored, or null.
// It also sorts the caller's presses in place.
Ref<MoveInfo> MoveSetScript::TestMoveExecution(const MoveInfo& move, const MoveInfo* currentMove,
                                               ButtonPresses& buttonPress, bool inputUp, bool fromSequence,
                                               bool forceExecution) {
    if (!IsAllowed(move, currentMove)) return nullptr;
    // The order matters to the caller, who records the first press.
    std::sort(buttonPress.begin(), buttonPress.end());
    // Splits the moves between the two passes: with `fromSequence` a move needs a motion, without
    // it a move must have none. It also ensures that MatchesMotion can read the first entry of the
    // sequence.
    if (move.buttonSequence.empty() == fromSequence) return nullptr;
    if (!MatchesButtons(move, buttonPress, inputUp) || (fromSequence && !MatchesMotion(move))) return nullptr;

    ControlsScript& fighter = *controlsScript;
    const Ref<MoveInfo>& stored = fighter.state.storedMove;
    // A move that is already waiting is handed back as the same object, before the link test and
    // without another FireMove.
    if (stored && stored->moveName == move.moveName) return stored;
    // During another move, a new one needs a frame link that lists it and is open on the current
    // frame. Forced execution and the AnyMove setting lift this condition.
    if (currentMove && !forceExecution && Kordo::config->executionBufferType != ExecutionBufferType::AnyMove &&
        !searchMove(move.moveName, currentMove->frameLinks, currentMove->state.currentFrame)) {
        return nullptr;
    }

    Ref<MoveInfo> copy = InstantiateMove(&move);
    Kordo::FireMove(copy, fighter.myInfo);
    // With one possible air move, a fighter whose counter already stands at 1 is refused.
    if (IsJumping(fighter.state.currentState) && state.totalAirMoves >= fighter.myInfo->possibleAirMoves)
        return nullptr;
    // Spends the charge: with the hold record gone, MatchesMotion fails for this direction until a
    // new one is stored.
    if (move.chargeMove && !move.buttonSequence.empty())
        fighter.state.ButtonHoldDown.erase(move.buttonSequence.front());
    return copy;
}

bool MoveSetScript::MatchesButtons(const MoveInfo& move, const ButtonPresses& buttonPress, bool inputUp) const {
    if (!(inputUp ? move.onReleaseExecution : move.onPressExecution)) return false;
    // This form of is_permutation reads as many presses as there are wanted buttons, so the sizes
    // must agree first. ExecutionButtons keeps the size, since it replaces just one entry.
    if (buttonPress.size() != move.buttonExecution.size()) return false;
    const auto matches = [&](const ButtonPresses& buttons) {
        // Buttons pressed together may arrive in any order, so only the set and the number of each
        // count.
        return std::is_permutation(buttons.begin(), buttons.end(), buttonPress.begin());
    };
    return Contains(move.moveName, "FastRecovery_") ? matches(ExecutionButtons(move)) : matches(move.buttonExecution);
}

// Rewrites the direction of a directional recovery to suit the side on which the opponent now
// stands; other moves keep their authored buttons. The direction is expected in the first place of
// the list.
ButtonPresses MoveSetScript::ExecutionButtons(const MoveInfo& move) const {
    ButtonPresses buttons = move.buttonExecution;
    const bool backward = Contains(move.moveName, "FastRecovery_Backward");
    const bool forward = Contains(move.moveName, "FastRecovery_Forward");
    const ControlsScript& fighter = *controlsScript;
    if (buttons.empty() || !(backward || forward) || !fighter.opponent) return buttons;

    // A fighter who lies on the floor does not turn when the opponent crosses over it.
    const float lead = fighter.TPosition().x - fighter.opponent->Position().x;
    // With `mirror` -1, a fighter at x 3 and an opponent at x 1, the lead is 2 and the sides count
    // as reversed. A backward recovery then asks for Foward and a forward one for Back.
    const bool reversed = (fighter.state.mirror == -1 && lead > 0) || (fighter.state.mirror == 1 && lead < 0);
    buttons.front() = backward == reversed ? ButtonPress::Foward : ButtonPress::Back;
    return buttons;
}

bool MoveSetScript::MatchesMotion(const MoveInfo& move) const {
    const ButtonPress first = move.buttonSequence.front();
    if (move.chargeMove) {
        const auto& holds = controlsScript->state.ButtonHoldDown;
        const auto hold = holds.find(first);
        // A charge needs a hold of at least `chargeTiming`, and the test after it requires that
        // the hold was last seen less than ChargeGrace ago.
        if (hold == holds.end() || hold->second.HoldDown < move.chargeTiming) return false;
        if (Math::Abs(state.time - hold->second.LastTime) >= ChargeGrace) return false;
    }
    ButtonPresses presses;
    presses.reserve(state.lastButtonPresses.size());
    for (const ButtonSequenceRecord& record : state.lastButtonPresses) {
        // Entries with a charge time are normally left out of the motion. A move that allows the
        // negative edge accepts them too, but only for the first input of its sequence.
        const bool isNegativeEdge = move.allowNegativeEdge && record.buttonPress == first;
        if (record.chargeTime == 0 || isNegativeEdge) presses.push_back(record.buttonPress);
    }
    if (move.chargeMove) return ChkButtonSequence(move, presses, move.buttonSequenceChargeMove());
    return ChkButtonSequence(move, presses, move.buttonSequence) ||
           (!move.buttonSequence2.empty() && ChkButtonSequence(move, presses, move.buttonSequence2));
}

bool MoveSetScript::ChkButtonSequence(const MoveInfo& move, std::span<const ButtonPress> buttonPressesList,
                                      std::span<const ButtonPress> buttonSequence) {
    // Protects the comparison below, which walks back through the presses for the full length of
    // the sequence.
    if (buttonPressesList.size() < buttonSequence.size()) return false;
    if (!move.allowInputLeniency) {
        // The strict form wants the newest presses to equal the sequence without gaps. Back,
        // Foward fits Button1, Back, Foward but not Back, Button1, Foward.
        return std::equal(buttonSequence.rbegin(), buttonSequence.rend(), buttonPressesList.rbegin());
    }
    // The lenient form looks at the newest presses, with room for extra ones. A sequence of 3 with
    // a buffer of 2 searches the last 5, or all 4 if no more are there. A negative buffer counts
    // as 0.
    const std::size_t reach = buttonSequence.size() + static_cast<std::size_t>(std::max(move.leniencyBuffer, 0));
    const auto window = buttonPressesList.last(std::min(reach, buttonPressesList.size()));
    // The cursor stays on a match, so that one press serves equal entries in a row.
    auto cursor = window.begin();
    for (const ButtonPress wanted : buttonSequence) {
        // Searching onward from the last match keeps the order and skips unrelated presses, so
        // Back, Button1, Foward satisfies Back, Foward.
        cursor = std::find(cursor, window.end(), wanted);
        if (cursor == window.end()) return false;
    }
    return true;
}

void MoveSetScript::ChkAddLastButtonPresses(ButtonPress aButtonPress, bool forceExecution, bool inputUp, float charge) {
    const float executionTiming = controlsScript->myInfo->executionTiming;
    // A pause longer than the timing breaks the motion, so old presses go before the new one is
    // judged, even if that one is not recorded.
    if (state.time - state.lastTimePress > executionTiming) ClearLastButtonSequence();
    // Short releases are ignored; without this, each tap would enter the buffer twice.
    if (forceExecution || (inputUp && charge <= executionTiming)) return;

    state.lastTimePress = state.time;
    std::vector<ButtonSequenceRecord>& buffer = state.lastButtonPresses;
    const ButtonPress held = controlsScript->state.AxisHeldDownButton;
    // A direction held since before the buffer was emptied sends no new press, so it is put in
    // front: Button1 while Back is held gives Back, Button1. The last test avoids entering the
    // same press twice.
    if (buffer.empty() && held != NoDirection && held != aButtonPress) buffer.push_back({held, charge});
    buffer.push_back({aButtonPress, charge});
    // One removal is enough, because two entries are added in one call only when the buffer was
    // empty.
    if (buffer.size() > MaxBufferedPresses) buffer.erase(buffer.begin());
}

void MoveSetScript::ClearLastButtonSequence() {
    state.lastButtonPresses.clear();
    state.lastTimePress = 0;
}

// Keeps the newest press so that it can begin another motion. The time of the last press is
// unchanged.
void MoveSetScript::ClearLastOneButtonSequence() {
    std::vector<ButtonSequenceRecord>& buffer = state.lastButtonPresses;
    if (!buffer.empty()) buffer.erase(buffer.begin(), buffer.end() - 1);
}

bool MoveSetScript::CompareBlockButtons(ButtonPress button) {
    return IsChosenButton(button, Kordo::config->blockOptions.blockType, BlockType::HoldButton1);
}

bool MoveSetScript::CompareParryButtons(ButtonPress button) {
    return IsChosenButton(button, Kordo::config->blockOptions.parryType, ParryType::TapButton1);
}

bool MoveSetScript::searchMove(std::string_view moveName, std::span<const Ref<MoveInfo>> candidates) {
    return std::any_of(candidates.begin(), candidates.end(),
                       [moveName](const Ref<MoveInfo>& move) { return move && move->moveName == moveName; });
}

// Looks only at cancelable links, whatever the current frame. With `ignoreConditions` a link must
// also be marked to ignore the player conditions.
bool MoveSetScript::searchMove(std::string_view moveName, std::span<const FrameLink> frameLinks,
                               bool ignoreConditions) {
    return std::any_of(frameLinks.begin(), frameLinks.end(), [&](const FrameLink& link) {
        return link.cancelable && (!ignoreConditions || link.ignorePlayerConditions) &&
               searchMove(moveName, link.linkableMoves);
    });
}

bool MoveSetScript::searchMove(std::string_view moveName, std::span<const FrameLink> frameLinks, int currentFrame) {
    return std::any_of(frameLinks.begin(), frameLinks.end(), [&](const FrameLink& link) {
        // Buffering opens the link early but does not extend its end. A link over frames 10 to 15
        // with a buffer time of 5 accepts frames 5 to 15, both ends included.
        const int lead = link.allowBuffer ? std::max(Kordo::config->executionBufferTime, 0) : 0;
        return currentFrame >= link.activeFramesBegins - lead && currentFrame <= link.activeFramesEnds &&
               searchMove(moveName, link.linkableMoves);
    });
}

// Finds the follow-up that a move starts without a button press. Links are tried in list order,
// and the caller gets a fresh copy or null.
Ref<MoveInfo> MoveSetScript::GetNextMove(const MoveInfo& currentMove) const {
    for (const FrameLink& link : currentMove.frameLinks) {
        if (link.IsUseRandomForChainMove && link.ignoreInputs && !currentMove.RandomMoves.empty()) {
            // When the draw picks nothing, the same link is still tried as an ordinary one below.
            if (const RandomMove* choice = DrawRandomMove(currentMove.RandomMoves)) {
                // An entry that was picked but names no move stands for the default random move.
                return InstantiateMove(choice->Move ? choice->Move : currentMove.DefaultRandomMove);
            }
        }
        if (!link.cancelable && !link.counterCancelable) continue;
        for (const Ref<MoveInfo>& move : link.linkableMoves) {
            // A link that ignores inputs takes its first non-null move; otherwise the move itself
            // must need no buttons.
            if (move && (link.ignoreInputs || move->buttonExecution.empty())) return InstantiateMove(move);
        }
    }
    return nullptr;
}
