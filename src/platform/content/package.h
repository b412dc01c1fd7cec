/// The layout of baked content, shared by the baker and the loader.
///
/// A package file is one encoded Node with the map "documents", by id. A bundle also has the list "main". The built-in
/// package also has the maps "resources" (name to id) and "homes" (id to the bundle that holds it).
#pragma once

#include <string_view>

namespace Package {

inline constexpr std::string_view BuiltInFile = "builtin.package";
inline constexpr std::string_view BundleExtension = ".orrin3d";
inline constexpr std::string_view MediaFolder = "media";

}  // namespace Package
