// Reads each fighter's moves from its data, enters them on the keyboard from either side, and lands every attack.
#include <map>
#include <set>

#include "platform/base/lists.h"
#include "support/fight_fixture.h"

namespace {

// Must equal the number of characters in the config: the test asserts this, so a fighter added
// there fails it until this constant, which also sets the parameter range, follows.
constexpr int RosterSize = 11;

using enum ButtonPress;

/// The fixture's notation.
const std::map<ButtonPress, char> Notation = {{DownBack, '1'}, {Down, '2'},    {DownForward, '3'}, {Back, '4'},
                                              {Foward, '6'},   {UpBack, '7'},  {Up, '8'},          {UpForward, '9'},
                                              {Button1, 'L'},  {Button5, 'M'}, {Button2, 'H'},     {Button4, 'T'}};

// The range takes in '5', the neutral stick, which ScriptFor uses though Notation has no entry for
// it.
bool IsDirection(char symbol) { return symbol >= '1' && symbol <= '9'; }

// An empty list of states means no restriction, so such a move is allowed in every state.
bool Allows(const MoveInfo& move, PossibleStates state) {
    const auto& allowed = move.selfConditions.possibleMoveStates;
    return allowed.empty() || std::any_of(allowed.begin(), allowed.end(),
                                          [state](const auto& entry) { return entry.possibleState == state; });
}

/// What a player presses for the move, motion and buttons.
std::string ScriptFor(const MoveInfo& move) {
    // Only a move barred from standing is entered from a crouch; one that allows both starts from
    // neutral.
    const bool crouches = Allows(move, PossibleStates::Crouch) && !Allows(move, PossibleStates::Stand);
    std::string held = crouches ? "2" : "5";
    std::string script = crouches ? "2*3 " : "";
    const auto enter = [&](char symbol, int frames) {
        // Repeating the held direction would look like one long press, so the stick passes through
        // neutral first: Down twice gives "2*2 5*2 2*2 ".
        if (held.back() == symbol) script += "5*2 ";
        held = std::string(1, symbol);
        script += fmt::format("{}*{} ", symbol, frames);
    };
    for (int i = 0; i < Count(move.buttonSequence); ++i) {
        // Charge time is in seconds and rounds up to whole frames: 0.75 at 60 fps is 45, so a
        // charged Back becomes "1*47 ". Only the first input of a motion is held this way.
        const int chargeFrames = Math::CeilToInt(move.chargeTiming * static_cast<float>(move.fps));
        const bool charges = move.chargeMove && i == 0;
        // Charging in a crouch keeps the fighter from walking out of range.
        const ButtonPress press = charges && move.buttonSequence[i] == Back ? DownBack : move.buttonSequence[i];
        enter(Notation.at(press), 2 + (charges ? chargeFrames : 0));
    }
    std::string buttons;
    for (const ButtonPress press : move.buttonExecution) {
        const char symbol = Notation.at(press);
        if (IsDirection(symbol)) {
            enter(symbol, 1);
        } else {
            buttons += symbol;
        }
    }
    // The buttons go down together with the last direction held. Down, DownForward, Foward with
    // Button1 gives "2*2 3*2 6*2 6L*2". If the motion ended on a button, held is no direction and
    // neutral takes its place.
    return script + (IsDirection(held[0]) ? held : "5") + buttons + "*2";
}

// A move counts as an attack if it has a hit of its own or at least one projectile that can
// strike.
bool IsAttack(const MoveInfo& move) {
    const auto strikes = [](const Projectile& projectile) { return !projectile.DoNotHit; };
    return !move.hits.empty() || std::any_of(move.projectiles.begin(), move.projectiles.end(), strikes);
}

/// One way to try a move. They are tried in turn until the move has hit.
struct Attempt {
    float distance = 2.6f;
    /// Frames between the jump and an air move.
    int airDelay = 32;
    /// What the opponent does once the move is out: for counters and anti-airs.
    const char* answer = "";
};
// The order matters: the defaults come first, and the later entries with more distance, other jump
// timings or an opponent's action run only for moves that have not yet succeeded.
constexpr Attempt Attempts[] = {{},
                                {.distance = 5, .airDelay = 24},
                                {.answer = "5*2 M"},
                                {.airDelay = 12, .answer = "8*2"},
                                {.distance = 9},
                                {.distance = 14},
                                {.distance = 9, .answer = "8*2"}};

class EveryMove : public FightTest, public testing::WithParamInterface<int> {
protected:
    ControlsScript& Me() const { return Fighter(player); }
    int Other() const { return 3 - player; }

    // Every attempt starts from the same state, so nothing left by the previous one, such as rage
    // or position, decides the result. The fighters stand evenly about zero, at -1.3 and 1.3 for
    // the default distance.
    void Prepare(const Attempt& attempt, bool raging) {
        Me().SkipIntrolClear();
        Rage(player) = 0;
        Reset(-attempt.distance / 2, attempt.distance / 2);
        for (const int who : {1, 2}) Fighter(who).MoveSet().ChangeMoveStances(stance);
        for (auto& counter : Me().state.DynamicCountSet) counter.second.Re();
        Me().RefillGauge();
        Me().RefillRage();
        if (raging) Me().StartRageMode();
        Step();
    }

    /// Brings the fighter to where the move can start: into the air, onto the floor or into the move before it.
    void LeadUpTo(const MoveInfo& move, const Attempt& attempt) {
        // A follow-up needs its predecessor running. Only the first predecessor is used, and
        // LeadUpToLink calls back here for it, so a chain is walked to its opening move.
        if (!move.previousMoves.empty()) return LeadUpToLink(move, *move.previousMoves.front(), attempt);
        if (Allows(move, PossibleStates::Stand) || Allows(move, PossibleStates::Crouch)) return;
        if (Allows(move, PossibleStates::Down)) {
            PlayAs(Other(), "T");
            StepUntil([this] { return Me().state.currentState == PossibleStates::Down; });
        } else {
            // Each motion input takes two frames, taken off the delay so that the button falls at
            // about the same point of the jump: with a delay of 32 and three inputs, the wait is
            // 26.
            const int motionFrames = 2 * Count(move.buttonSequence);
            const char jump = Allows(move, PossibleStates::StraightJump) ? '8' : '9';
            PlayAs(player, fmt::format("{}*6 5*{}", jump, attempt.airDelay - motionFrames));
        }
    }

    void LeadUpToLink(const MoveInfo& move, const MoveInfo& previous, const Attempt& attempt) {
        if (previous.name == "ThrowReaction") {
            PlayAs(Other(), "T");
        } else if (previous.buttonExecution.empty()) {
            // A predecessor without buttons cannot be entered on the keyboard, so it is cast
            // directly.
            Me().CastMove(MoveSetScript::InstantiateMove(&previous), true);
        } else {
            LeadUpTo(previous, attempt);
            PlayAs(player, ScriptFor(previous));
        }
        // Waits until the running move has a link to the wanted one, for which the input would
        // otherwise come too early; 90 bounds the wait.
        StepUntil(
            [&] {
                return Me().state.currentMove &&
                       MoveSetScript::searchMove(move.moveName, Me().state.currentMove->frameLinks);
            },
            90);
    }

    /// Notes each move that came out, and whether the opponent was hurt.
    void Try(const MoveInfo& move, const Attempt& attempt, bool raging) {
        Prepare(attempt, raging);
        LeadUpTo(move, attempt);
        // Life is read and the list of played moves cleared only after the lead-up, so that damage
        // and moves from a predecessor are not credited to this one.
        const float life = Life(Other());
        movesPlayed[player - 1].clear();
        PlayAs(player, ScriptFor(move));
        PlayAs(Other(), attempt.answer);
        Step();
        StepUntil([this] { return !Me().state.currentMove; });
        // A projectile can outlive its move, so the wait goes on until none is left or the
        // opponent is hurt.
        StepUntil([&] { return Me().projectiles.empty() || Life(Other()) < life; }, 240);
        for (const std::string& name : movesPlayed[player - 1]) {
            // Everything that came out is credited, not just the move under test, so a follow-up
            // or replacement is recorded too. Damage marks all of them as landed.
            performed.insert(name);
            if (Life(Other()) < life) landed.insert(name);
        }
    }

    /// `outcome` is what the input should give: the move itself, or its replacement in rage mode.
    void Exercise(const MoveInfo& move, const MoveInfo& outcome, bool raging) {
        // Decides when to stop trying. A move that hits, or leads on to one that may, needs a
        // landed hit; for others, coming out is enough.
        const bool leadsToAttack =
            IsAttack(outcome) || !outcome.RandomMoves.empty() || outcome.armorOptions.CounterattackMove ||
            std::any_of(outcome.frameLinks.begin(), outcome.frameLinks.end(), [](const FrameLink& link) {
                return link.ignoreInputs || link.linkType == LinkType::CounterMove;
            });
        for (const Attempt& attempt : Attempts) {
            Try(move, attempt, raging);
            if ((leadsToAttack ? landed : performed).contains(outcome.name)) return;
        }
    }

    void CheckStance(const MoveSetData& moveSet) {
        stance = moveSet.combatStance;
        performed.clear();
        landed.clear();
        for (const Ref<MoveInfo>& move : moveSet.attackMoves) {
            // Moves without buttons are not tried by themselves; they can only appear through
            // others, yet the attacks among them must still land.
            if (move->buttonExecution.empty()) continue;
            Exercise(*move, *move, move->TriggerOnRage);
            if (move->OverrideMoveOnRaged) Exercise(*move, *move->MoveOnRaged, true);
        }
        // Judged in a second pass, because a move may come out or hit while a later one is being
        // tried.
        for (const Ref<MoveInfo>& move : moveSet.attackMoves) {
            SCOPED_TRACE(fmt::format("{} of player {} in {}", move->name, player, Name(stance)));
            if (!move->buttonExecution.empty() && !performed.contains(move->name)) {
                ADD_FAILURE() << "did not come out of " << ScriptFor(*move);
            } else if (IsAttack(*move)) {
                EXPECT_TRUE(landed.contains(move->name)) << "never hit";
            }
        }
    }

    // Either 1 or 2; Me, Other and the index into movesPlayed depend on it.
    int player = 1;
    CombatStances stance = CombatStances::Stance1;
    std::set<std::string> performed, landed;
};

TEST_P(EveryMove, ComesOutFromEitherSideAndCanHit) {
    Start({.p1 = GetParam(), .p2 = GetParam()});
    // Capturing begins after Start, so only warnings logged during the moves themselves fail the
    // test.
    const Log::Capture log;
    ASSERT_EQ(Count(Kordo::config->characters), RosterSize);
    for (const int side : {1, 2}) {
        player = side;
        for (const MoveSetData& moveSet : Me().myInfo->moves) CheckStance(moveSet);
    }
    EXPECT_EQ(log.Lines(Log::Level::Warning), std::vector<std::string>());
}

// The end of the range is exclusive, giving indices 0 to 10, and each fighter meets its own
// double.
INSTANTIATE_TEST_SUITE_P(Roster, EveryMove, testing::Range(0, RosterSize));

}  // namespace
