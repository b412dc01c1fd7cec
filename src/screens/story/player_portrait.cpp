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
    if (auto* image = Object().Get<Image>()) {
        const int index = Kordo::RosterIndexOf(fighter.get());
        image->sprite = HasIndex(pictures, index) ? pictures[index] : fighter->profilePictureBig;
    }
}
