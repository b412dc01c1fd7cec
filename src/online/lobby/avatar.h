/// Players' avatars, which travel between peers as small JPEG files.
#pragma once

#include "netcode/protocol/wire.h"
#include "platform/render/texture.h"

inline constexpr int AvatarW = 64;

/// Samples the source bilinearly.
Bitmap ScaleTexture(const Bitmap& source, int targetWidth, int targetHeight);
Bytes EncodeAvatar(const Bitmap& picture);
/// Null for anything but a sound JPEG file of at most the avatars' size.
Ref<Texture> DecodeAvatar(const Bytes& data);
