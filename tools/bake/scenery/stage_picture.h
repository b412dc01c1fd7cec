/// The picture of a stage that the selection screens show.
#pragma once

#include "bake/scenery/assembly.h"
#include "platform/render/bitmap.h"

namespace bake::scenery {

Bitmap TakePicture(const Description& description, const Assembly& assembly);

}  // namespace bake::scenery
