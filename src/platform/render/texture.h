/// Pictures for materials and the interface. Texture coordinates start at the top left corner.
#pragma once

#include "platform/base/enum.h"
#include "platform/content/asset.h"
#include "platform/render/bitmap.h"
#include "platform/render/gpu_slot.h"

/// `Mipmapped` is for pictures that are drawn much smaller than they are.
KORDO_ENUM(TextureFilter, Point, Bilinear, Mipmapped);
KORDO_ENUM(TextureWrap, Clamp, Repeat);

/// The asset type "Texture": a PNG file, read when it is first drawn. Code can also make one from pixels.
class Texture : public MediaAsset {
public:
    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;
    KORDO_FIELDS_WITH_BASE(MediaAsset, filter, wrap)

    static Ref<Texture> FromBitmap(Bitmap bitmap);

    /// A damaged file is logged by name and stands as one clear pixel.
    virtual int Width() const;
    virtual int Height() const;
    const Bitmap& Pixels() const;

    /// Replaces the pixels, at any size.
    void SetPixels(Bitmap bitmap);
    /// Overwrites a part, as a glyph cache does. What falls outside is dropped.
    void Write(int x, int y, const Bitmap& patch);

    /// The rows that changed since the last call, for the backend; `first >= end` when none did.
    struct Rows {
        int first = 0;
        int end = 0;
    };
    Rows TakeChangedRows() const;
    mutable GpuSlot gpu;

private:
    void ReadSize() const;

    mutable Bitmap bitmap;
    mutable int width = 0;
    mutable int height = 0;
    mutable Rows changed;
};

KORDO_ENUM(TargetFormat, Color, HalfFloatColor, SingleFloat);

/// The asset type "RenderTexture": a texture that cameras and image effects draw into.
class RenderTexture : public Texture {
public:
    int targetWidth = 256;
    int targetHeight = 256;
    TargetFormat format = TargetFormat::Color;
    KORDO_FIELDS(targetWidth, targetHeight, format, filter, wrap)

    int Width() const override { return targetWidth; }
    int Height() const override { return targetHeight; }
};
