/// The configuration of the whole game. Two exist at run time: a small one for the notice and title screens, and the
/// full one.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/config/ai_options.h"
#include "core/config/camera_options.h"
#include "core/config/combat_options.h"
#include "core/config/debug_options.h"
#include "core/config/fight_options.h"
#include "core/config/game_gui.h"
#include "core/config/hit_options.h"
#include "core/config/input_references.h"
#include "core/config/language_options.h"
#include "core/config/network_options.h"
#include "core/config/round_options.h"
#include "core/config/stage_options.h"
#include "core/config/story_mode.h"
#include "core/fight/move_enums.h"

class BuffInfo;
class CharacterInfo;

/// Where the volumes come from at start-up: the configuration's scales, or the player's stored values.
KORDO_ENUM(AudioDataType, Kordo, UserData);
KORDO_ENUM(UnluckSkinDataType, Kordo, UserData);

/// The fields of the configuration that a fight changes. Snapshots copy them whole.
struct RoundState {
    /// From 1.
    int currentRound = 0;
    bool lockInputs = false;
    bool lockMovements = false;
    KORDO_FIELDS(currentRound, lockInputs, lockMovements)
};

class GlobalInfo : public Asset, public RoundState {
public:
    static constexpr int DefaultFps = 60;

    float version = 0;
    Ref<LanguageOptions> selectedLanguage;
    /// The characters of the next battle; during one, the fighters' own copies.
    Ref<CharacterInfo> player1Character;
    Ref<CharacterInfo> player2Character;
    /// The characters of the debug start.
    Ref<CharacterInfo> p1CharStorage;
    Ref<CharacterInfo> p2CharStorage;
    Ref<StageOptions> selectedStage;
    bool p1CPUControl = false;
    bool p2CPUControl = false;
    std::string gameName;
    GameGUI gameGUI;
    StoryMode storyMode;

    /// Fixed steps per second.
    int fps = DefaultFps;
    /// The time scale while not paused.
    float gameSpeed = 1;
    float LightingScale = 1;
    AudioDataType AudioData_Type = AudioDataType::Kordo;
    float SoundScale = 1;
    float MusicScale = 1;
    UnluckSkinDataType UnluckSkinData_Type = UnluckSkinDataType::UserData;
    int executionBufferTime = 10;
    ExecutionBufferType executionBufferType = ExecutionBufferType::OnlyMoveLinks;
    int plinkingDelay = 1;

    /// Seconds that a preloaded copy lives.
    float preloadingTime = 1;
    bool preloadCharacter1 = true;
    bool preloadCharacter2 = true;
    bool preloadStage = true;
    bool preloadHitEffects = true;
    bool warmAllShaders = true;

    float gravity = 0.37f;
    bool detect3D_Hits = false;
    bool runInBackground = false;
    float VerticalPush = 5;

    std::vector<Ref<LanguageOptions>> languages{std::make_shared<LanguageOptions>()};
    LanguageType languageType = LanguageType::Taiwan;
    /// Takes the interface language from the player's options instead of `languageType`.
    bool usingDataLanguageSetting = true;

    CameraOptions cameraOptions;
    CharacterRotationOptions characterRotationOptions;
    RoundOptions roundOptions;
    BounceOptions groundBounceOptions;
    BounceOptions wallBounceOptions;
    CounterHitOptions counterHitOptions;
    ComboOptions comboOptions;
    BlockOptions blockOptions;
    KnockDownOptions knockDownOptions;
    HitOptions hitOptions;

    std::vector<Ref<InputReferences>> player1_Inputs;
    std::vector<Ref<InputReferences>> player2_Inputs;
    std::array<Ref<Texture>, 4> BevelButtonIcons;
    InputOptions inputOptions;

    std::vector<Ref<StageOptions>> stages;
    /// An index into this list is a character's number everywhere.
    std::vector<Ref<CharacterInfo>> characters;
    std::vector<int> showButCannotSelect;
    /// Factors.
    float bossBattleStartLife = 1;
    float bossBattleStartDamage = 1;

    DebugOptions debugOptions;
    TrainingModeOptions trainingModeOptions;
    AIOptions aiOptions;
    NetworkOptions networkOptions;
    /// The menu flow object.
    Template<> processFSMObj;
    Ref<BuffInfo> buffInfo;

    bool music = true;
    bool soundfx = true;
    float musicVolume = 1;
    float soundfxVolume = 1;

    KORDO_FIELDS(version, selectedLanguage, player1Character, player2Character, p1CharStorage, p2CharStorage,
                 selectedStage, p1CPUControl, p2CPUControl, gameName, gameGUI, storyMode, fps, gameSpeed, LightingScale,
                 AudioData_Type, SoundScale, MusicScale, UnluckSkinData_Type, executionBufferTime, executionBufferType,
                 plinkingDelay, preloadingTime, preloadCharacter1, preloadCharacter2, preloadStage, preloadHitEffects,
                 warmAllShaders, gravity, detect3D_Hits, runInBackground, VerticalPush, languages, languageType,
                 usingDataLanguageSetting, cameraOptions, characterRotationOptions, roundOptions, groundBounceOptions,
                 wallBounceOptions, counterHitOptions, comboOptions, blockOptions, knockDownOptions, hitOptions,
                 player1_Inputs, player2_Inputs, BevelButtonIcons, inputOptions, stages, characters,
                 showButCannotSelect, bossBattleStartLife, bossBattleStartDamage, debugOptions, trainingModeOptions,
                 aiOptions, networkOptions, processFSMObj, buffInfo, music, soundfx, musicVolume, soundfxVolume)

    /// Drops every story index that points at no character or stage, and gives each character that is selectable in
    /// story mode a story, if only an empty one.
    void ValidateStoryModeInformation();
    /// Drops battles against unknown characters, and gives a stage to those that are left without one.
    void ValidateCharacterStory(CharacterStory* story) const;
};
