/// Shorthands for the configuration, which all fighter code reads.
#pragma once

#include <string_view>

#include "core/config.h"
#include "platform/base/log.h"
#include "platform/scene/time.h"

inline constexpr float Percent = 0.01f;

/// The configuration of the running fight.
inline GlobalInfo& Rules() { return *Kordo::config; }

/// The texts of the fight's alerts.
inline const LanguageOptions& Words() {
    static const LanguageOptions fallback;
    return Rules().selectedLanguage ? *Rules().selectedLanguage : fallback;
}

inline float FramesToSeconds(int frames) { return static_cast<float>(frames) / static_cast<float>(Rules().fps); }

/// The frames in a time that was counted step by step. Such a sum can miss FramesToSeconds by a rounding error.
inline int WholeFrames(float seconds) { return Math::RoundToInt(seconds * static_cast<float>(Rules().fps)); }

/// The speed at which a clip of that length fills that time; normal speed when there is no time to fill.
inline float SpeedToFill(float clipLength, float seconds) { return seconds > 0 ? clipLength / seconds : 1; }

/// One value for each of the sizes that do something.
struct BySize {
    float small;
    float medium;
    float high;

    constexpr float Or(float none, Sizes size) const {
        return size == Sizes::Small ? small : size == Sizes::Medium ? medium : size == Sizes::High ? high : none;
    }
};

/// How a basic move is called in the message for its missing clip, and where it is authored.
struct AnimationLabel {
    std::string_view title;
    std::string_view place;
    std::string_view noun = "animation";
};

inline void ReportMissing(const AnimationLabel& label, std::string_view prefix = {}) {
    Log::ErrorOnce("{}{} {} not found! Make sure you have it set on Character -> Basic Moves -> {}", prefix,
                   label.title, label.noun, label.place);
}
