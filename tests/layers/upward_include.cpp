// A file of the lowest game layer that names a header of a higher one. The test beside it holds that it does not
// compile: the layer's include root has no such folder.
#include "screens/screen_switch.h"
