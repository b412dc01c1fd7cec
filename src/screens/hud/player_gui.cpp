/*
 * Draws one player's half of the HUD from fight values that the caller passes in. ShowCharacter
 * has to come before StepGauge, since it stores the full gauge in `_FillAmount`, which scales both
 * the meter and its speed. SetMarkerCount clones or destroys round markers and lets the glow list
 * grow and shrink with them. StepAlertText, ShowLife and StepGauge each advance by one fixed step
 * and keep their progress in `state`, so calling one twice in a step doubles its speed.
 */
#include "screens/hud/player_gui.h"

#include "core/config.h"
#include "fighters/character_info.h"
#include "fighters/roster.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "screens/widgets/show.h"

namespace {

/// Where the second marker is, and how far apart the others follow, in their parent's units.
constexpr float SecondMarkerX = 118;
constexpr float MarkerY = -91.9f;
constexpr float MarkerSpacing = 120;

constexpr char BlankInName[] = "!!!!!!!!";

// `advice` opens the second sentence of the log line, right before "sure", so a longer one has to
// end in "make".
bool IsSet(const Ref<Texture>& sprite, std::string_view title, std::string_view advice = "Make") {
    if (!sprite) {
        Log::Error("\"{}\" Sprite not found! {} sure you have set the sprite correctly in the Editor", title, advice);
    }
    return sprite != nullptr;
}

// A color outside the skin list, or a skin without a picture of its own, falls back to the
// character's picture.
Ref<Texture> BattlePictureOf(const CharacterInfo& character, int color) {
    const std::vector<SkinGroup>& skins = character.customSkin.CharacherSkins;
    if (HasIndex(skins, color) && skins[color].BattlePicture) return skins[color].BattlePicture;
    return character.BattlePicture;
}

}  // namespace

// For a match of 3 rounds, `AllRounds` gives 3 markers and `WonRounds` gives (3 + 1) / 2 = 2.
int WonRoundsGUI::GetNumberOfRoundsImages() const {
    const int totalRounds = Kordo::config->roundOptions.totalRounds;
    return VisibleImages == VisibleRoundImages::AllRounds ? totalRounds : (totalRounds + 1) / 2;
}

bool WonRoundsGUI::HasSprites() const {
    // Each check has its own variable so that every missing picture is logged; one chain of &&
    // would stop at the first.
    const bool hasOpen = IsSet(NotFinishedRounds, "Not Finished Rounds");
    const bool hasWon = IsSet(WonRounds, "Won Rounds");
    const bool hasLost = VisibleImages != VisibleRoundImages::AllRounds ||
                         IsSet(LostRounds, "Lost Rounds", "If you want to display Lost Rounds, make");
    return hasOpen && hasWon && hasLost;
}

// Sets the images directly and leaves `state` as it is, so the life and gauge steps go on from
// whatever the state holds.
void PlayerGUI::ShowCharacter(const CharacterInfo& character, int color, bool hasGauge) {
    SetText(name, Kordo::ShownName(character, BlankInName));
    if (portrait) portrait->sprite = BattlePictureOf(character, color);
    if (lifeBar) lifeBar->fillAmount = 1;
    _FillAmount = static_cast<float>(character.maxGaugePoints);
    SetShown(gaugeMeter, hasGauge);
    if (gaugeMeter) gaugeMeter->fillAmount = Math::InverseLerp(0, _FillAmount, character.state.currentGaugePoints);
}

void PlayerGUI::SetMarkerCount(int count, float side) {
    // Empty slots go first: the code below clones the front marker and destroys the back one
    // without testing either.
    std::erase(wonRoundsImages, nullptr);
    roundGlows.resize(wonRoundsImages.size());
    if (wonRoundsImages.empty()) return;
    // One marker stays even for a count of 0, as it is the template for any that are added later.
    while (Count(wonRoundsImages) > std::max(count, 1)) {
        wonRoundsImages.back()->Object().Destroy();
        wonRoundsImages.pop_back();
        roundGlows.pop_back();
    }
    for (int index = Count(wonRoundsImages); index < count; ++index) {
        // On the right, index 1 lands at 118 and index 2 at 118 + 120 = 238; on the left the same
        // values are negative.
        AddMarker({side * (SecondMarkerX + MarkerSpacing * static_cast<float>(index - 1)), MarkerY});
    }
}

void PlayerGUI::AddMarker(Vector2 position) {
    const Image* first = wonRoundsImages.front();
    Image* marker = Instantiate(first, first->Object().Parent());
    marker->Object().SetLocalScale(Vector3(1));
    marker->Object().SetLocalPosition({position, 0});
    wonRoundsImages.emplace_back(marker);
    // The clone has its own copy of the glow, which is found by the name of the first one. Without
    // a glow to copy, a null is added so that both lists still grow together.
    roundGlows.emplace_back(roundGlows.front() ? marker->Object().FindChild(roundGlows.front()->name) : nullptr);
}

void PlayerGUI::SetMarker(int index, const Ref<Texture>& sprite, bool glows) {
    if (HasIndex(wonRoundsImages, index) && wonRoundsImages[index]) wonRoundsImages[index]->sprite = sprite;
    if (HasIndex(roundGlows, index)) SetShown(roundGlows[index], glows);
}

void PlayerGUI::StepAlertText() {
    if (!alert.text) return;
    if (auto* rect = alert.text->Object().Get<UiRect>()) {
        // The text covers a share of the remaining way, so it slows down as it arrives. With a
        // step of 1/60 second and the default speed of 15, that is a quarter each time. The clamp
        // keeps a high speed from overshooting.
        const float share = Math::Clamp01(Time::FixedStep() * alert.movementSpeed);
        rect->SetAnchoredPosition(glm::mix(rect->AnchoredPosition(), Vector2(alert.finalPosition), share));
    }
    if (state.alertTimer > 0) {
        state.alertTimer -= Time::FixedStep();
    } else {
        alert.text->text.clear();
    }
}

void PlayerGUI::ShowLife(float share, float trailSpeed) {
    if (!lifeBar) return;
    // The bar itself jumps to the new life at once; only the trail takes time.
    lifeBar->fillAmount = state.TargetLifeBarAmount = share;
    SmoothLifeBarReducing(trailSpeed);
    if (LifeBarDelay) LifeBarDelay->fillAmount = state.trailAmount;
}

void PlayerGUI::SmoothLifeBarReducing(float speed) {
    const float life = state.TargetLifeBarAmount;
    float& trail = state.trailAmount;
    if (life < trail && state.LifeBarDelayTimer > 0) state.LifeBarDelayTimer -= Time::FixedStep();
    // The trail may end a step below the bar, which hides it, and catches up in the next.
    if (life > trail) {
        trail = life;
    } else if (state.LifeBarDelayTimer < 0) {
        // The speed depends on the life and not on how far the trail still has to go. With
        // NowLifeBarAmount at 1, life at 0.6 and a speed of 2, it loses 0.8 per second until it
        // has passed the bar.
        trail -= (NowLifeBarAmount - life) * Time::FixedStep() * speed;
    }
    trail = Math::Clamp01(trail);
}

std::optional<bool> PlayerGUI::StepGauge(float points) {
    // Spending gauge takes the effect down at once. Nothing here turns it on; the caller gets only
    // the glow's answer.
    if (points < _FillAmount) SetShown(FullGaugeFx, false);
    std::optional<bool> glows;
    // `isPlayingEnergyAnime` is only read here, so the same answer comes back in each step until
    // the caller has updated it.
    if (state.DisplayGauge == points && points == 0 && state.isPlayingEnergyAnime) glows = false;
    // It rises by one full gauge in a second, and drops at once. A rise may overshoot, and the next step settles it.
    if (state.DisplayGauge < points) {
        // With a full gauge of 100 and a step of 0.02 seconds this adds 2 points. From 99 it goes
        // to 101, and the next step sets it to 100.
        state.DisplayGauge += _FillAmount * Time::FixedStep();
        state.TempGauge = state.DisplayGauge;
    } else {
        state.DisplayGauge = state.TempGauge = points;
        // A gauge with no capacity would count as full at 0 points; the first test keeps it from
        // glowing. As this branch runs only once the rise is over, the glow waits for the meter.
        if (_FillAmount > 0 && points == _FillAmount && !state.isPlayingEnergyAnime) glows = true;
    }
    if (gaugeMeter) gaugeMeter->fillAmount = Math::InverseLerp(0, _FillAmount, state.TempGauge);
    return glows;
}
