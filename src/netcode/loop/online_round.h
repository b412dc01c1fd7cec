/// The start of an online round. Intros and whatever follows a KO run unsynchronised, and a spectator may not have seen
/// the earlier rounds at all, so a round begins from the few values that can be sent and from nothing else.
#pragma once

namespace OnlineRound {

/// Before a battle's first step, when its state is the same everywhere.
void RememberBattleStart();
/// The most gauge that a message can carry.
inline constexpr float MaxSentGauge = 255;

/// The gauge as it carries over into a round and is sent for it: in whole points, as far as a message can carry.
float SendableGauge(float gauge);
/// Casts the round, with all else in the fight as it was at the battle's start.
void Cast();

}  // namespace OnlineRound
