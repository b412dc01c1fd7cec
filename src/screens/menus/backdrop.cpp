/*
 * Creates the scenery on enable, and hides and destroys it on disable.
 */
#include "screens/menus/backdrop.h"

#include "platform/scene/instantiate.h"

void Backdrop::OnEnable() { shown = Instantiate(scenery.Get()); }

void Backdrop::OnDisable() {
    if (!shown) return;
    shown->SetActive(false);
    shown->Destroy();
}
