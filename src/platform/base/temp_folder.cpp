/*
 * Makes a uniquely named folder under the system's temporary directory on construction, and
 * deletes it with its content on destruction, ignoring errors in the deletion.
 */
#include "platform/base/temp_folder.h"

#include <cstdlib>
#include <filesystem>

#include "platform/base/log.h"

namespace {

std::string MakeFolder() {
    std::string path = std::filesystem::temp_directory_path() / "kordo-XXXXXX";
    if (!mkdtemp(path.data())) Log::Error("Cannot make the folder {}", path);
    return path;
}

}  // namespace

TempFolder::TempFolder() : path(MakeFolder()) {}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
