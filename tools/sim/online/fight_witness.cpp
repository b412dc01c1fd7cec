/*
 * Hashes the state dump after each fight frame of a network game, counts sounds and round endings
 * beside it, and later holds the accounts of several participants against each other. FightWitness
 * fills one Testimony through its subscriptions; Testify hands out a copy, which travels as JSON
 * text, and Compare measures each account against the first. The name of the running round ties
 * the callbacks together: while it is empty, neither hashes nor doubled sounds are recorded.
 */
#include "sim/online/fight_witness.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "core/battle_flow.h"
#include "core/config.h"
#include "core/match_events.h"
#include "core/subsystems.h"
#include "fighters/buffs/buff_manager.h"
#include "fighters/controls_script.h"
#include "moves/move_info.h"
#include "netcode/flux_capacitor.h"
#include "netcode/rollback/rollback_mgr.h"
#include "netcode/state_dump.h"
#include "online/network_mgr.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"

// The field names become the JSON keys. A field that is missing from this list is silently lost in
// the text, and reading throws when a listed key is absent.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Testimony, rounds, rollbacks, doubledSounds, endingsShown, roundsEnded, sights)

namespace {

// Only frames that both lists hold are compared, so a participant who stopped earlier is not
// blamed for the rest. Each differing frame counts as a mismatch, but only the first one in the
// round gives a complaint: with 5 mismatches before, the test is 5 > 5 and then 6 > 5, which skips
// the line.
void CompareRound(const std::string& name, const std::vector<std::uint64_t>& expected,
                  const std::vector<std::uint64_t>& seen, Verdict& verdict) {
    const std::size_t participant = verdict.framesCompared.size() - 1;
    const int mismatchesBefore = verdict.mismatches;
    for (std::size_t frame = 0; frame < std::min(expected.size(), seen.size()); ++frame) {
        ++verdict.framesCompared.back();
        if (expected[frame] == seen[frame] || verdict.mismatches++ > mismatchesBefore) continue;
        verdict.complaints.push_back(fmt::format("Participant {} differs in {} at frame {}", participant, name, frame));
    }
}

}  // namespace

std::string Testimony::ToText() const { return nlohmann::json(*this).dump(); }

Testimony Testimony::FromText(const std::string& text) { return nlohmann::json::parse(text).get<Testimony>(); }

// The first account is also compared with itself, so its entry in framesCompared is its own number
// of frames. A round that the first account lacks is skipped.
Verdict Compare(const std::vector<Testimony>& testimonies) {
    Verdict verdict;
    for (const Testimony& testimony : testimonies) {
        verdict.framesCompared.push_back(0);
        verdict.rollbacks += testimony.rollbacks;
        for (const auto& [name, hashes] : testimony.rounds) {
            const auto expected = testimonies.front().rounds.find(name);
            if (expected != testimonies.front().rounds.end()) CompareRound(name, expected->second, hashes, verdict);
        }
        // Three endings shown for two rounds ended make one false ending. A negative difference
        // adds no mismatch.
        const int falseEndings = testimony.endingsShown - testimony.roundsEnded;
        if (testimony.doubledSounds == 0 && falseEndings <= 0) continue;
        verdict.mismatches += testimony.doubledSounds + std::max(falseEndings, 0);
        verdict.complaints.push_back(fmt::format("Participant {} heard {} sounds twice and saw {} false endings",
                                                 verdict.framesCompared.size() - 1, testimony.doubledSounds,
                                                 falseEndings));
    }
    // The second entry is the overlap of the two fighters; with fewer than two accounts there is
    // no overlap to report.
    verdict.frames = verdict.framesCompared.size() > 1 ? verdict.framesCompared[1] : 0;
    return verdict;
}

FightWitness::FightWitness(std::string dumpPrefix) : dumpPrefix(std::move(dumpPrefix)) {
    Kordo::fluxCapacitor->OnFightFrame().Subscribe(this, &FightWitness::OnFightFrame);
    Audio::OnVoiceStarted.Subscribe(this, [this](const AudioClip& clip, Voice) {
        const FluxCapacitor& loop = *Kordo::fluxCapacitor;
        if (round.empty() || !loop.UsesRollback()) return;
        // A frame that is simulated again must not start its sounds again. The set refuses a pair
        // of frame and clip that it already holds, and that refusal is what counts.
        if (!soundsOfRound.emplace(loop.GetNowApplyFrame(), clip.name).second) ++testimony.doubledSounds;
    });
    Kordo::OnTimeOver.Subscribe(this, [this] { ++testimony.endingsShown; });
    Kordo::OnNewAlert.Subscribe(this, [this](const std::string& alert, Kordo::CharacterArg) {
        if (alert == Kordo::config->selectedLanguage->ko) ++testimony.endingsShown;
    });
}

void FightWitness::OnFightFrame(std::int64_t frame) {
    const FluxCapacitor& loop = *Kordo::fluxCapacitor;
    if (!loop.IsNetworkGame()) return;
    // A round opens only at frame 0 with no round open, so simulating frame 0 again keeps the name
    // and the sounds heard so far.
    if (frame == 0 && round.empty() && !Kordo::IsGameEnd) {
        const std::array<int, 2>& wins = NetworkMgr::Ins().PlayerWinNum;
        // With wins of 1 and 0 in round 2 this gives "battle2-round2". Participants must arrive at
        // equal names, since Compare matches rounds by them.
        round = fmt::format("battle{}-round{}", wins[0] + wins[1] + 1, Kordo::config->currentRound);
        soundsOfRound.clear();
    }
    if (round.empty()) return;

    const std::string dump = StateDump::Take(StateDump::Depth::State);
    if (!dumpPrefix.empty()) std::ofstream(fmt::format("{}-{}-{}.txt", dumpPrefix, round, frame)) << dump;
    // The last simulation of a frame is the one that stands.
    std::vector<std::uint64_t>& hashes = testimony.rounds[round];
    // Puts the hash at the index of its frame and drops what an undone simulation left behind:
    // with 10 hashes and a return to frame 7, the list is cut to 7 and then grows to 8.
    hashes.resize(static_cast<std::size_t>(frame));
    hashes.push_back(HashBytes(dump));
    // Predicted frames are left out, as a wrong guess could show a move that never took place.
    if (!loop.IsPredictedFrame()) NoteSights(frame == 0);
    if (!Kordo::IsGameEnd) return;
    // Clearing the name makes later frames return early, so one ending is counted once.
    round.clear();
    ++testimony.roundsEnded;
}

void FightWitness::NoteSights(bool isRoundStart) {
    std::set<std::string>& sights = testimony.sights;
    if (!Kordo::IsGameEnd && Kordo::timeScale() < Kordo::config->gameSpeed) sights.insert("slow motion");
    for (const int player : {1, 2}) {
        const ControlsScript& fighter = *Kordo::GetControlsScript(player);
        if (fighter.state.currentMove) sights.insert(fighter.state.currentMove->moveName);
        if (!fighter.projectiles.empty()) sights.insert("projectile");
        // At frame 0 no move of this round can have changed the stance yet, so another one than
        // the first was brought along.
        if (fighter.myInfo->state.currentCombatStance != CombatStances::Stance1) {
            sights.insert(isRoundStart ? "stance carried over" : "stance");
        }
        if (!Kordo::GetBuffManager()->GetBuffEffectControllerByNum(player)->state.AllBuffEffect.empty()) {
            sights.insert("buff");
        }
    }
}

Testimony FightWitness::Testify() const {
    Testimony account = testimony;
    account.rollbacks = RollbackMgr::Ins().restoreCount;
    if (!round.empty()) {
        std::vector<std::uint64_t>& hashes = account.rounds[round];
        // Cuts the running round back to the play frame, in the copy only: 120 hashes at play
        // frame 115 leave 115. The minimum keeps the list from being padded with zeros.
        hashes.resize(std::min(hashes.size(), static_cast<std::size_t>(Kordo::fluxCapacitor->GetPlayFrame())));
    }
    return account;
}
