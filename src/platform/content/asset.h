/// Assets: authored things that are loaded once and shared, such as records, pictures, clips and sounds.
#pragma once

#include <memory>
#include <string>

#include "platform/base/fields.h"

/// A shared reference to an asset. Content writes it as the asset's id.
template <class T>
using Ref = std::shared_ptr<T>;

class Asset {
public:
    Asset() = default;
    Asset(const Asset&) = default;
    Asset& operator=(const Asset&) = default;
    virtual ~Asset() = default;

    /// The authored `name`, or else the last piece of the id.
    std::string name;
    /// The path under content/ without its extension; empty for an asset made by code.
    std::string assetId;

    KORDO_FIELDS()

    /// Called after the listed fields are read. Keep it cheap: decode media when it is first used.
    virtual void OnLoaded() {}
};

/// An asset whose substance is a baked file: a picture, sound, model or font.
class MediaAsset : public Asset {
public:
    /// Relative to the media folder.
    std::string file;
    KORDO_FIELDS(file)

    std::string FilePath() const;
};

class TextAsset : public Asset {
public:
    std::string text;
    KORDO_FIELDS(text)
};
