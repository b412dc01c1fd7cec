/*
 * A move listed in ExcludeMoves activates the items, or deactivates them with Inverse.
 */
#include "fighters/effects/item_enable.h"

#include "platform/base/lists.h"

void ItemEnable::CheckItemForMove(const std::string& moveName) {
    if (!HasItem(ExcludeMoves, moveName)) return;
    for (SceneObject* item : Items) {
        if (item) item->SetActive(!Inverse);
    }
}
