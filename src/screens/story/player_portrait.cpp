/*
 * When enabled, looks up player 1's fighter and fills in whichever of a text and an image sits on
 * the same object.
 */
#include "screens/story/player_portrait.h"

#include "core/players.h"
#include "fighters/character_info.h"
#include "fighters/roster.h"
#include "platform/base/lists.h"
#include "platform/ui/image.h"
#include "screens/widgets/show.h"

void PlayerPortrait::OnEnable() {
    const Ref<CharacterInfo> fighter = Kordo::GetPlayer1();
    if (!fighter) return;
    SetText(Object().Get<Text>(), fighter->characterName);
    if (auto* image = Object().Get<Image>()) image->sprite = PictureOf(*fighter, Kordo::P1SelectColor);
}

Ref<Texture> PlayerPortrait::PictureOf(const CharacterInfo& fighter, int color) const {
    const int index = Kordo::RosterIndexOf(&fighter);
    // The chosen colour is tried before the first one. With colour 3 and roster index 5 that means
    // pictures[3][5], then pictures[0][5], then the fighter's own profile picture. Both list
    // lengths are checked, so short or empty lists simply fall through.
    for (const int shown : {color, 0}) {
        if (HasIndex(pictures, shown) && HasIndex(pictures[shown], index) && pictures[shown][index]) {
            return pictures[shown][index];
        }
    }
    return PictureInColor(fighter.customSkin, color, &SkinGroup::ProfilePictureBig, fighter.profilePictureBig);
}
