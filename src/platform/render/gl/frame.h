/// Draws one picture: every camera with its effects and canvases, then the overlay.
#pragma once

#include "platform/render/gl/device.h"

namespace gl {

/// `screen` has the display's size.
void DrawFrame(Device& device, const Ref<RenderTexture>& screen);

}  // namespace gl
