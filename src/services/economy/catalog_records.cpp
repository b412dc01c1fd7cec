/*
 * Checks costumes and move sets against the limits the caller passes; a null slot has no kind or
 * input code to check.
 */
#include "services/economy/catalog_records.h"

#include <algorithm>
#include <set>

namespace PlayFabIntegration::DataModel {

bool CostumeSet::IsValid(int maxBaseModels, int maxHairStyles, int maxAttachments) const {
    const auto count = [this](CostumeSlot kind) {
        return std::count_if(Slots.begin(), Slots.end(),
                             [kind](const auto& item) { return item && item->CostumeSlot == kind; });
    };
    return count(CostumeSlot::BaseModel) <= maxBaseModels && count(CostumeSlot::HairStyle) <= maxHairStyles &&
           count(CostumeSlot::Attachment) <= maxAttachments;
}

bool MoveSet::IsValid(int maxSlots) const {
    // Null slots count towards the size here, so seven entries break a limit of six even if one of
    // them is null.
    if (std::ssize(Slots) > maxSlots) return false;
    std::set<std::string> codes;
    return std::all_of(Slots.begin(), Slots.end(), [&codes](const auto& card) {
        // A repeated code makes insert report false.
        return !card || (!card->ValidationInputCode.empty() && codes.insert(card->ValidationInputCode).second);
    });
}

}  // namespace PlayFabIntegration::DataModel
