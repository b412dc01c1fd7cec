/// The player's options together with the sound volumes, as the option screens show and hand them back.
#pragma once

#include "foundation/option_helper.h"

namespace OptionHelper {

/// The resolution index is always one of the lists of its mode: the stored one, or the largest that fits.
OutputData GetOptionData();
/// Stores, applies and saves a screen's values.
void Handle(const InputData& data);
/// Stores the default resolution, quality and volumes.
void ReSetData();

}  // namespace OptionHelper
