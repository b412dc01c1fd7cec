/// One player's half of the battle HUD: the life bar and its trail, the gauge, the round markers and the alerts.
#pragma once

#include <optional>
#include <vector>

#include "platform/base/enum.h"
#include "platform/base/fields.h"
#include "platform/content/asset.h"
#include "platform/scene/scene_object.h"

class Animator;
class CharacterInfo;
class Image;
class PlayerAlertControl;
class Text;
class Texture;

/// A line of text that slides to its place.
struct AlertGUI {
    Handle<Text> text;
    Vector3 initialPosition{0};
    Vector3 finalPosition{0};
    float movementSpeed = 15;
    KORDO_FIELDS(text, initialPosition, finalPosition, movementSpeed)
};

/// `WonRounds` is one marker for each round that it takes to win, `AllRounds` one for each round of the match.
KORDO_ENUM(VisibleRoundImages, WonRounds, AllRounds);

struct WonRoundsGUI {
    Ref<Texture> NotFinishedRounds, WonRounds, LostRounds;
    VisibleRoundImages VisibleImages = VisibleRoundImages::WonRounds;
    KORDO_FIELDS(NotFinishedRounds, WonRounds, LostRounds, VisibleImages)

    int GetNumberOfRoundsImages() const;
    /// Logs each picture that is needed and missing.
    bool HasSprites() const;
};

struct PlayerGUI {
    /// Everything a frame can change. Snapshots copy it whole.
    struct State {
        /// The fill of the life bar, and of the trail behind it.
        float TargetLifeBarAmount = 1;
        float trailAmount = 1;
        /// Seconds for which the trail waits. It shrinks only once this is below 0.
        float LifeBarDelayTimer = 0;
        /// The gauge points that the meter has risen to, and those that it shows.
        float DisplayGauge = 0;
        float TempGauge = 0;
        bool isPlayingEnergyAnime = false;
        /// Seconds left for the sliding text.
        float alertTimer = 0;
        KORDO_STATE_FIELDS(TargetLifeBarAmount, trailAmount, LifeBarDelayTimer, DisplayGauge, TempGauge,
                           isPlayingEnergyAnime, alertTimer)
    };
    State state;

    Handle<Text> name;
    /// Who plays: the side, the computer or a name from the room.
    Handle<Text> PlayerText;
    Handle<Image> portrait, lifeBar, LifeBarDelay, gaugeMeter;
    float LifeBarDelayTime = 0;
    /// The further the life bar is below this, the faster its trail shrinks.
    float NowLifeBarAmount = 1;
    Handle<SceneObject> FullGaugeFx;
    Handle<Animator> GetHurtFx;
    AlertGUI alert;
    Handle<PlayerAlertControl> playerAlert;
    /// Each glow is a child of its marker.
    std::vector<Handle<Image>> wonRoundsImages;
    std::vector<Handle<SceneObject>> roundGlows;
    KORDO_FIELDS(name, PlayerText, portrait, lifeBar, LifeBarDelay, gaugeMeter, LifeBarDelayTime, NowLifeBarAmount,
                 FullGaugeFx, GetHurtFx, alert, playerAlert, wonRoundsImages, roundGlows)

    /// The points of a full gauge.
    float _FillAmount = 0;

    /// `color` is the fighter's skin, which picks the portrait.
    void ShowCharacter(const CharacterInfo& character, int color, bool hasGauge);
    /// Removes markers or adds some, which go on outwards: `side` is -1 on the left and 1 on the right.
    void SetMarkerCount(int count, float side);
    /// An index without a marker changes nothing.
    void SetMarker(int index, const Ref<Texture>& sprite, bool glows);

    // One step each.
    void StepAlertText();
    void ShowLife(float share, float trailSpeed);
    /// Whether the full-gauge glow is to go on or off, when that changes: on once the meter has settled at the full
    /// value, off once meter and gauge are both empty.
    std::optional<bool> StepGauge(float points);

private:
    void SmoothLifeBarReducing(float speed);
    void AddMarker(Vector2 position);
};
