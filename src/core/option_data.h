/// The player's options together with the sound volumes, as the option screens show and hand them back.
#pragma once

#include "foundation/option_helper.h"

namespace OptionHelper {

OutputData GetOptionData();
/// Stores, applies and saves a screen's values.
void Handle(const InputData& data);
/// Stores the default resolution, quality and volumes.
void ReSetData();

}  // namespace OptionHelper
