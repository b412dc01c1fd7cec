/// Sorting finished documents into bundles, and writing the output folder.
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/content/node.h"

namespace bake {

using Documents = std::map<std::string, Node>;
/// From each asset to those that it refers to.
using References = std::map<std::string, std::set<std::string>>;
/// Bytes by path.
using FileSet = std::map<std::string, std::string>;

/// The built-in package and the bundles. An asset that only one bundle needs goes into that bundle.
FileSet Pack(const Documents& documents, const References& references);
/// Writes the files that differ from what the folder holds. False when one cannot be written.
bool WriteChanged(const std::string& folder, const FileSet& files);
/// Removes the media and bundles that earlier bakes left in the folder.
void RemoveOthers(const std::string& folder, const FileSet& files);

}  // namespace bake
