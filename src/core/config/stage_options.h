/// One place to fight in.
#pragma once

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/scene/template.h"

class Texture;

struct StageOptions {
    /// "Random" marks the entry that stands for a random stage.
    std::string stageName;
    Ref<Texture> stageNameImage;
    /// The identifier of its name in the text table; 0 for none.
    int languageIndex = 0;
    std::string stageSceneName;
    Ref<Texture> screenshot;
    Template<> prefab;
    Ref<AudioClip> music;
    float groundFriction = 100;
    float leftBoundary = -38;
    float rightBoundary = 38;

    KORDO_FIELDS(stageName, stageNameImage, languageIndex, stageSceneName, screenshot, prefab, music, groundFriction,
                 leftBoundary, rightBoundary)
};
