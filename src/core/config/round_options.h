/// The rules of a round, of counter hits and of training. Times are in seconds.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/base/enum.h"

struct RoundOptions {
    /// Best of this many.
    int totalRounds = 3;
    bool hasTimer = true;
    /// Infinity for no limit.
    float timer = 99;
    /// Percent.
    float timerSpeed = 100;
    float p1XPosition = -5;
    float p2XPosition = 5;
    float endGameDelay = 4;
    float newRoundDelay = 1;
    Ref<AudioClip> victoryMusic;
    Ref<AudioClip> loseMusic;
    bool resetLifePoints = true;
    bool resetPositions = true;
    bool resetRagePower = true;
    bool allowMovement = true;
    bool slowMotionKO = true;
    float SlowMotionKOScale = 0.2f;
    float SlowMotionKODelayTime = 0.5f;
    bool cameraZoomKO = true;
    bool freezeCamAfterOutro = true;
    /// From the round's cast to the fight.
    float roundStartDelay = 2;
    float roundDisplayTime = 2;
    float fightDisplayTime = 1;
    float koDisplayTime = 2;
    float drawGameDisplayTime = 2;
    float timeOverDisplayTime = 10;
    float perfectDisplayTime = 2;
    float playerWinDisplayDelay = 3;
    float playerWinDisplayTime = 60;
    float afterBattleGUIDisplayDelay = 6;
    /// Start positions on the left and on the right part of a stage.
    float p1XPositionL = -35;
    float p2XPositionL = -25;
    float p1XPositionR = 25;
    float p2XPositionR = 35;
    /// The stage area in use.
    int AreaID = 1;

    KORDO_FIELDS(totalRounds, hasTimer, timer, timerSpeed, p1XPosition, p2XPosition, endGameDelay, newRoundDelay,
                 victoryMusic, loseMusic, resetLifePoints, resetPositions, resetRagePower, allowMovement, slowMotionKO,
                 SlowMotionKOScale, SlowMotionKODelayTime, cameraZoomKO, freezeCamAfterOutro, roundStartDelay,
                 roundDisplayTime, fightDisplayTime, koDisplayTime, drawGameDisplayTime, timeOverDisplayTime,
                 perfectDisplayTime, playerWinDisplayDelay, playerWinDisplayTime, afterBattleGUIDisplayDelay,
                 p1XPositionL, p2XPositionL, p1XPositionR, p2XPositionR, AreaID)
};

struct CounterHitOptions {
    /// The phases of a move in which a hit on it counts as a counter hit.
    bool startUpFrames = true;
    bool activeFrames = false;
    bool recoveryFrames = false;
    /// Percent.
    float damageIncrease = 10;
    float hitStunIncrease = 50;
    Ref<AudioClip> sound;

    KORDO_FIELDS(startUpFrames, activeFrames, recoveryFrames, damageIncrease, hitStunIncrease, sound)
};

KORDO_ENUM(LifeBarTrainingMode, Refill, Infinite, Normal);

struct TrainingModeOptions {
    bool inputInfo = false;
    bool freezeTime = false;
    /// Percent.
    float p1StartingLife = 100;
    float p2StartingLife = 100;
    LifeBarTrainingMode p1Life = LifeBarTrainingMode::Refill;
    LifeBarTrainingMode p1Gauge = LifeBarTrainingMode::Refill;
    LifeBarTrainingMode p2Life = LifeBarTrainingMode::Refill;
    LifeBarTrainingMode p2Gauge = LifeBarTrainingMode::Refill;
    float refillTime = 3;
    LifeBarTrainingMode p1Rage = LifeBarTrainingMode::Refill;
    LifeBarTrainingMode p2Rage = LifeBarTrainingMode::Refill;

    KORDO_FIELDS(inputInfo, freezeTime, p1StartingLife, p2StartingLife, p1Life, p1Gauge, p2Life, p2Gauge, refillTime,
                 p1Rage, p2Rage)
};
