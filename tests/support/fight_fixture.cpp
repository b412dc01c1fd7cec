/*
 * Drives a whole game for the fight tests. Launch starts the battle and hooks up the records of
 * alerts and moves, and Start also gets past the intros. Play turns scripts into key states
 * through Hold and advances the game with Step, so input takes the same way as from a keyboard.
 * Reset brings a running fight back to an even state between the cases of a table.
 */
#include "support/fight_fixture.h"

#include "core/match_events.h"
#include "netcode/flux_capacitor.h"
#include "platform/base/lists.h"
#include "platform/base/strings.h"
#include "platform/devices/feed.h"

namespace {

struct Keys {
    KeyCode left, right, up, down, light, medium, heavy, grab, start;
};

constexpr Keys DefaultKeys[] = {
    {KeyCode::A, KeyCode::D, KeyCode::W, KeyCode::S, KeyCode::T, KeyCode::H, KeyCode::Y, KeyCode::G, KeyCode::Q},
    {KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::Alpha8, KeyCode::O,
     KeyCode::Alpha9, KeyCode::I, KeyCode::Space},
};

/// One input for each frame of the script.
std::vector<std::string> Frames(std::string_view script) {
    std::vector<std::string> frames;
    for (const std::string& word : Split(script, ' ')) {
        if (word.empty()) continue;
        const std::vector<std::string> parts = Split(word, '*');
        frames.insert(frames.end(), parts.size() > 1 ? ParseInt(parts[1]).value() : 1, parts[0]);
    }
    return frames;
}

}  // namespace

void FightTest::Launch(const FightSetup& setup) {
    DriverOptions options;
    options.drawn = setup.drawn;
    options.settings = {setup.training ? "debug.start=training" : "debug.start=versus",
                        fmt::format("debug.p1={}", setup.p1), fmt::format("debug.p2={}", setup.p2),
                        fmt::format("debug.stage={}", setup.stage)};
    options.settings.insert(options.settings.end(), setup.settings.begin(), setup.settings.end());
    game.emplace(options);
    // The fighters must exist before the test touches them, since Fighter dereferences what the
    // game returns.
    if (!game->RunUntil([] { return Kordo::p2ControlsScript && P2().FIsStart; })) {
        throw std::runtime_error("The battle did not start");
    }

    Kordo::OnNewAlert.Subscribe(&listener, [this](const std::string& text, Kordo::CharacterArg player) {
        alerts.push_back(player ? fmt::format("{}:{}", text, player->playerNum) : text);
    });
    Kordo::fluxCapacitor->OnFightFrame().Subscribe(&listener, [this](std::int64_t) { NoteStartedMoves(); });
}

void FightTest::Start(const FightSetup& setup) {
    Launch(setup);
    // Two frames with nothing held, then Start pressed for one frame and let go, which skips the
    // intros.
    Play("5*2 S");
    if (!StepUntil(IsFighting)) throw std::runtime_error("The round did not start");
    // Whatever the intros announced or played is dropped, so the records begin with the test's own
    // actions.
    alerts.clear();
    for (auto& moves : movesPlayed) moves.clear();
}

void FightTest::NoteStartedMoves() {
    for (const int player : {1, 2}) {
        const Ref<MoveInfo>& move = Fighter(player).state.currentMove;
        // A move lasts many frames but is noted only on the first, when it differs from the one
        // before. The same MoveInfo following itself without a free frame in between is not noted
        // again.
        if (move && move != lastMoves[player - 1]) movesPlayed[player - 1].push_back(move->name);
        lastMoves[player - 1] = move;
    }
}

void FightTest::Reset(float p1X, float p2X) {
    Hold(1, "5");
    Hold(2, "5");
    EXPECT_TRUE(StepUntil([] { return IsIdle(1) && IsIdle(2); })) << Animation(1) << ", " << Animation(2);
    // Placed twice: here so that the fighters settle at the right distance, and again after the
    // wait in case they have shifted.
    Place(p1X, p2X);
    // Long enough for the poses to settle and for earlier presses to drop out of any motion.
    Step(Kordo::config->fps / 2);
    Place(p1X, p2X);
    for (const int player : {1, 2}) {
        // Done after the wait, so nothing that happens while the fighters settle can change the
        // values or add to the records.
        Fighter(player).RefillLife();
        Gauge(player) = 0;
        Rage(player) = 0;
        movesPlayed[player - 1].clear();
    }
    Kordo::ResetTimer();
    alerts.clear();
}

void FightTest::Place(float p1X, float p2X) {
    P1().SetTPosition({p1X, 0, 0});
    P2().SetTPosition({p2X, 0, 0});
    // Both fighters are in position before either turns, because the way to face depends on where
    // the other one stands.
    for (const int player : {1, 2}) {
        Fighter(player).Physics().ForceGrounded();
        Fighter(player).testCharacterRotation(ControlsScript::InstantTurn);
    }
}

void FightTest::Hold(int player, std::string_view input) {
    const bool hasDirection = !input.empty() && input[0] >= '1' && input[0] <= '9';
    // Without a digit the pad index is 4, the neutral middle. "6" gives 5, so x = 5 % 3 - 1 = 1
    // and y = 5 / 3 - 1 = 0, which is forward; "2" gives 1, so x = 0 and y = -1, which is down.
    const int pad = hasDirection ? input[0] - '1' : 4;
    // Goes by position, not by the way the fighter is turned. After a change of sides the same
    // digit presses the opposite key. At equal x both count as facing right.
    const bool facesRight = Fighter(player).TPosition().x <= Fighter(3 - player).TPosition().x;
    const int x = (pad % 3 - 1) * (facesRight ? 1 : -1);
    const int y = pad / 3 - 1;

    const Keys& keys = DefaultKeys[player - 1];
    const std::pair<KeyCode, bool> states[] = {
        {keys.left, x < 0},
        {keys.right, x > 0},
        {keys.up, y > 0},
        {keys.down, y < 0},
        {keys.light, Contains(input, "L")},
        {keys.medium, Contains(input, "M")},
        {keys.heavy, Contains(input, "H")},
        {keys.grab, Contains(input, "T")},
        {keys.start, Contains(input, "S")},
    };
    // Every key is reported, released ones too, so the new input replaces the old one completely.
    for (const auto& [key, isDown] : states) Devices::Feed::Key(key, isDown);
}

void FightTest::Play(std::string_view p1Script, std::string_view p2Script) {
    const std::vector<std::string> scripts[] = {Frames(p1Script), Frames(p2Script)};
    const int length = std::max(Count(scripts[0]), Count(scripts[1]));
    // Runs one pass more than there are frames. That last pass steps nothing and only lets go of
    // the keys, which the game sees in its next step. A shorter script holds "5" while the longer
    // one finishes.
    for (int frame = 0; frame <= length; ++frame) {
        for (const int player : {1, 2}) {
            const std::vector<std::string>& script = scripts[player - 1];
            if (!script.empty()) Hold(player, HasIndex(script, frame) ? script[frame] : "5");
        }
        if (frame < length) Step();
    }
}

bool FightTest::StepUntil(const std::function<bool()>& condition, int frames) {
    // Asked before each step, so a condition that already holds costs no frame. It is asked once
    // more at the end and should therefore have no side effects.
    for (; frames > 0 && !condition(); --frames) Step();
    return condition();
}

float FightTest::DamageTaken(int player) {
    return static_cast<float>(Fighter(player).myInfo->lifePoints) - Life(player);
}

std::string FightTest::MoveName(int player) {
    const Ref<MoveInfo>& move = Fighter(player).state.currentMove;
    return move ? move->name : "";
}

std::string FightTest::Animation(int player) { return std::string(Fighter(player).MoveSet().CurrentAnimationName()); }

bool FightTest::IsIdle(int player) {
    const ControlsScript& fighter = Fighter(player);
    // The animation alone is not enough: a stored move, a stun, a freeze or remaining sideways
    // force would still affect what the fighter does next.
    return Animation(player).starts_with("idle") && !fighter.state.currentMove && !fighter.state.storedMove &&
           !fighter.IsHeldByStun() && !fighter.Physics().state.freeze && fighter.Physics().state.horizontalForce == 0;
}

bool FightTest::IsFighting() { return !Kordo::IsGameEnd && !Kordo::config->lockInputs && !Kordo::isPauseTimer(); }
