/*
 * Plays a match with a child process for each peer, while a hub in the calling process stands
 * between them. In every tick a peer writes what its game sent and then waits for the hub's
 * answer; the hub reads all peers that have joined before it answers the first. Messages wait in a
 * queue per receiver, with a delay drawn from the match's seed, so timing follows the tick count
 * and not the machine's speed. After its last tick a peer writes its testimony into the pipe that
 * carried its messages, and the caller collects these once the hub's loop is over.
 */
#include "netcode/simulated_match.h"

#include <list>

#include "core/battle_flow.h"
#include "core/config.h"
#include "core/players.h"
#include "fighters/character_info.h"
#include "netcode/flux_capacitor.h"
#include "netcode/protocol/send_rev_message.h"
#include "online/network_mgr.h"
#include "platform/base/lists.h"
#include "platform/base/strings.h"
#include "sim/child_process.h"
#include "sim/text_pipe.h"
#include "support/fake_room.h"

namespace {

constexpr double TicksPerSecond = 60;
/// Seconds, by when the other fighter has begun the match too.
constexpr float IntroSkipTime = 2;

// Between a peer and the hub goes one text per tick, with a line of numbers for each event.
// From a peer:  the count of targets, the targets, the message's bytes.
// From the hub: the actor, then the bytes of its message; with none, that actor has joined.
using Line = std::vector<int>;

// A line must hold at least one number, because its last blank is what becomes the newline. {{1,
// 3, 10}, {2}} gives "1 3 10\n2\n"; no lines give an empty text, which is still sent, as the other
// end waits for one text per tick.
std::string ToText(const std::vector<Line>& lines) {
    std::string text;
    for (const Line& line : lines) {
        for (const int number : line) text += fmt::format("{} ", number);
        text.back() = '\n';
    }
    return text;
}

std::vector<Line> FromText(const std::string& text) {
    std::vector<Line> lines;
    for (const std::string& lineText : Split(text, '\n')) {
        if (lineText.empty()) continue;
        Line& line = lines.emplace_back();
        for (const std::string& number : Split(lineText, ' ')) line.push_back(ParseInt(number).value_or(0));
    }
    return lines;
}

// Rounds down, so 0.99 seconds is tick 59. Peer and hub both convert join time and length with it;
// if they disagreed by a tick, one would wait for a text that the other does not send.
int TickOf(double seconds) { return static_cast<int>(seconds * TicksPerSecond); }

/// Before then, the other fighter may not have begun, and the intro plays on.
void SkipIntroInTime() {
    if (Time::Now() > IntroSkipTime) {
        Kordo::fluxCapacitor->RequestIntroSkip();
    } else {
        Kordo::fluxCapacitor->ForgetIntroSkip();
    }
}

struct Link {
    TextPipe toHub;
    TextPipe toPeer;
};

class Peer {
public:
    Peer(const SimulatedMatch& match, int index, Link& link)
        : match(match), plan(match.peers[index]), index(index), link(link), driver(LaunchOptions()) {}

    bool Run() {
        if (!driver.RunUntil([] { return Kordo::p1ControlsScript != nullptr; })) return false;
        // Actors are numbered from 1 and peers from 0, a shift that the hub makes as well.
        room = &FakeRoom::Install(index + 1);
        FightWitness witness(match.dumpFolder.empty() ? "" : fmt::format("{}/{}", match.dumpFolder, index));
        // Doubling keeps the scripts of neighbouring seeds apart: seed 7 gives the fighters 14 and
        // 15, seed 8 gives 16 and 17.
        if (NetworkMgr::IsFighterSlot(index)) ScriptedController::Install(1, match.battle.driver.seed * 2 + index);
        SteppedFight::FillGauges();

        for (int tick = TickOf(plan.joinTime); tick < TickOf(match.seconds); ++tick) {
            // Comes before the stall check, since the hub waits for this peer's text in a stalled
            // tick too.
            if (!Exchange()) return false;
            if (tick >= TickOf(plan.stallStart) && tick < TickOf(plan.stallEnd)) continue;
            // Carries the fraction over. At 50 frames per second a tick adds 0.83: the first runs
            // no frame, the second reaches 1.67, runs one and keeps 0.67. A stall adds nothing, so
            // its frames are not made up afterwards.
            for (framesDue += plan.framesPerSecond / TicksPerSecond; framesDue >= 1; --framesDue) RunFrame();
        }
        return link.toHub.Write(witness.Testify().ToText());
    }

private:
    // Runs while the constructor initialises the driver, so it may use only members declared
    // before it: match, plan and index.
    DriverOptions LaunchOptions() const {
        DriverOptions options = match.battle.Launch({"debug.rounds=7"});
        options.framesPerSecond = plan.framesPerSecond;
        options.seed += index;
        return options;
    }

    bool Exchange() {
        std::vector<Line> outgoing;
        for (const FakeRoom::Sent& message : std::exchange(room->sent, {})) {
            // One number, the count of targets, and not two: emplace_back calls the constructor
            // that takes a size and a value. A message of byte 10 for actor 3 becomes 1, 3, 10,
            // and one for everybody 0, 10.
            Line& line = outgoing.emplace_back(1, Count(message.targets));
            line.insert(line.end(), message.targets.begin(), message.targets.end());
            line.insert(line.end(), message.bytes.begin(), message.bytes.end());
        }
        const std::optional<std::string> incoming =
            link.toHub.Write(ToText(outgoing)) ? link.toPeer.Read() : std::nullopt;
        if (!incoming) return false;
        for (const Line& line : FromText(*incoming)) {
            if (line.size() > 1) {
                room->Deliver(line[0], Bytes(line.begin() + 1, line.end()));
            } else if (line[0] != index + 1) {
                room->Arrive(line[0]);
            } else {
                index == 0 ? room->Create() : room->Join();
            }
        }
        return true;
    }

    void RunFrame() {
        // A fighter waits for two players, a later peer until it is counted itself: index 2 needs
        // three.
        if (!hasBegun && NetworkMgr::Ins().PlayerCount() > std::max(index, 1)) Begin();
        if (plan.skipsIntro && !Kordo::isIntroPlayed()) SkipIntroInTime();
        // As the character selection does on a spectator.
        Kordo::P1SelectStance = std::max(NetworkMgr::Ins().PlayerSelectStance[0], 0);
        Kordo::P2SelectStance = std::max(NetworkMgr::Ins().PlayerSelectStance[1], 0);
        driver.RunFrames();
    }

    void Begin() {
        hasBegun = true;
        FakeRoom::BeginMatch();
        NetworkMgr& state = NetworkMgr::Ins();
        state.PlayerCharacterIndex = {match.battle.p1, match.battle.p2};
        state.PlayerColorSelect = {0, match.battle.p1 == match.battle.p2 ? 1 : 0};
        state.PlayerSelectStance = {0, 0};
        state.SelectStageIndex = match.battle.stage;
        SendRevMessage::SendGetStageInfo(SendTarget::Fighters);
    }

    const SimulatedMatch& match;
    const SimulatedPeer& plan;
    const int index;
    Link& link;
    GameDriver driver;
    FakeRoom* room = nullptr;
    double framesDue = 0;
    bool hasBegun = false;
};

/// Stands for the server and the network behind it. Each peer gets its events in the order in which they were posted.
class Hub {
public:
    Hub(const SimulatedMatch& match, std::deque<Link>& links)
        : match(match), links(links), queues(links.size()), random(match.battle.driver.seed) {}

    bool RunTick(int tick) {
        // Stops at the first peer that is not due, so the peers must be listed by join time. The
        // newcomer is told of its own number too, which makes it create or join the room.
        for (; present < Count(links) && TickOf(match.peers[present].joinTime) <= tick; ++present) {
            for (int peer = 0; peer <= present; ++peer) Post(peer, tick, {present + 1});
        }
        for (int peer = 0; peer < present; ++peer) {
            const std::optional<std::string> outgoing = links[peer].toHub.Read();
            if (!outgoing) return false;
            for (const Line& line : FromText(*outgoing)) Relay(peer, tick, line);
        }
        for (int peer = 0; peer < present; ++peer) links[peer].toPeer.Write(ToText(TakeDue(peer, tick)));
        return true;
    }

private:
    void Post(int peer, int tick, Line event) {
        queues[peer].emplace_back(tick + match.delay + random.Range(-match.jitter, match.jitter + 1), std::move(event));
    }

    void Relay(int sender, int tick, const Line& line) {
        const std::span<const int> targets = std::span(line).subspan(1, line[0]);
        Line event{sender + 1};
        event.insert(event.end(), line.begin() + 1 + line[0], line.end());
        for (int peer = 0; peer < present; ++peer) {
            if (peer != sender && (targets.empty() || HasItem(targets, peer + 1))) Post(peer, tick, event);
        }
    }

    // Looks no further than the first event that is not due. If one is due in tick 108 and the
    // next in 103, both are handed over in 108, so jitter never changes the order.
    std::vector<Line> TakeDue(int peer, int tick) {
        std::vector<Line> due;
        for (auto& queue = queues[peer]; !queue.empty() && queue.front().first <= tick; queue.pop_front()) {
            due.push_back(std::move(queue.front().second));
        }
        return due;
    }

    const SimulatedMatch& match;
    std::deque<Link>& links;
    std::vector<std::deque<std::pair<int, Line>>> queues;
    Random random;
    int present = 0;
};

}  // namespace

std::vector<Testimony> Play(const SimulatedMatch& match) {
    // Neither container moves its elements as it grows, so references to a link stay valid.
    std::deque<Link> links;
    std::list<ChildProcess> processes;
    for (int index = 0; index < Count(match.peers); ++index) {
        Link& link = links.emplace_back();
        processes.emplace_back([&] { return Peer(match, index, link).Run(); });
        // A pipe's reader sees the end only when no writer is left; with this end open, a peer
        // that quits would leave the hub waiting.
        link.toHub.CloseWritingEnd();
    }
    Hub hub(match, links);
    for (int tick = 0; tick < TickOf(match.seconds); ++tick) {
        if (!hub.RunTick(tick)) return {};
    }
    std::vector<Testimony> testimonies;
    for (Link& link : links) {
        if (const std::optional<std::string> text = link.toHub.Read())
            testimonies.push_back(Testimony::FromText(*text));
    }
    return testimonies;
}
