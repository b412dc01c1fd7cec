/// Which screens are shown: the one main screen and the extra screens beside it. Only the screen switch
/// (screens/screen_switch.h) changes them; anything may look.
#pragma once

#include <vector>

#include "platform/base/handle.h"

class KordoScreen;

namespace Kordo {

inline Handle<KordoScreen> currentScreen;
/// The screens that get input in every step beside the current one.
inline std::vector<Handle<KordoScreen>> ShowScreenList;

}  // namespace Kordo
