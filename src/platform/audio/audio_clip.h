/// A sound or a piece of music.
#pragma once

#include "platform/content/asset.h"

class AudioClip : public MediaAsset {
public:
    /// Seconds. Known without decoding, so that a silent run times its sounds like an audible one.
    float length = 0;
    KORDO_FIELDS_WITH_BASE(MediaAsset, length)
};
