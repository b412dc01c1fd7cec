#include "screens/types.h"

#include "screens/battle/types.h"
#include "screens/selection/types.h"
#include "screens/widgets/types.h"

void RegisterScreenTypes(TypeTable& types) {
    RegisterScreenFrameworkTypes(types);
    RegisterSelectionTypes(types);
    RegisterBattleScreenTypes(types);
}
