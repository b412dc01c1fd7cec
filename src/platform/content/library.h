/// The documents and loaded assets behind Content, Reader and BundleRequest.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/content/content.h"
#include "platform/content/node.h"

class Library {
public:
    struct Entry {
        /// Dropped once the asset is loaded.
        Node document;
        /// The bundle that holds the document, while that is not yet read.
        std::string home;
        Ref<Asset> asset;
    };

    static Library& Instance();

    /// Takes in a package's documents, but for those that are loaded already.
    void AddPackage(Node& package);
    Ref<Asset> Load(std::string_view id);
    /// Loads an asset that another refers to.
    Ref<Asset> Follow(const std::string& fromId, const std::string& toId);

    std::map<std::string, Entry, std::less<>> entries;
    std::map<std::string, std::string, std::less<>> resources;
    Content::Observer observer;

private:
    void ReadAsset(const std::string& id, Entry& entry);
};

/// Nothing when the file is missing or damaged.
std::optional<Node> ReadPackage(const std::string& path);
