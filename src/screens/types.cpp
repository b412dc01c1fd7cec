#include "screens/types.h"

#include "platform/content/type_table.h"
#include "screens/widgets/types.h"

void RegisterScreenTypes(TypeTable& types) { RegisterScreenFrameworkTypes(types); }
