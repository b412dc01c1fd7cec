#include "platform/base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/base/log.h"

namespace Files {
namespace {

class Descriptor {
public:
    Descriptor(const std::string& path, int flags, unsigned permissions = 0)
        : number(open(path.c_str(), flags | O_CLOEXEC, permissions)) {}
    ~Descriptor() {
        if (number >= 0) close(number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    const int number;
};

bool WriteDurably(const std::string& path, std::string_view bytes, unsigned permissions) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC, permissions);
    if (file.number < 0) return false;
    while (!bytes.empty()) {
        const ssize_t written = write(file.number, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return fsync(file.number) == 0;
}

}  // namespace

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::optional<std::string> Read(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    if (file.number < 0) return std::nullopt;
    std::string bytes;
    std::array<char, 1 << 16> chunk;
    while (const ssize_t size = read(file.number, chunk.data(), chunk.size())) {
        if (size < 0 && errno != EINTR) return std::nullopt;
        if (size > 0) bytes.append(chunk.data(), static_cast<std::size_t>(size));
    }
    return bytes;
}

bool Replace(const std::string& path, std::string_view bytes, unsigned permissions) {
    std::error_code ignored;
    const std::filesystem::path folder = std::filesystem::absolute(path, ignored).parent_path();
    std::filesystem::create_directories(folder, ignored);

    const std::string draft = fmt::format("{}.{}.new", path, gettid());
    if (!WriteDurably(draft, bytes, permissions) || rename(draft.c_str(), path.c_str()) != 0) {
        Log::Error("Cannot write {}: {}", path, std::generic_category().message(errno));
        unlink(draft.c_str());
        return false;
    }
    const Descriptor listing(folder, O_RDONLY | O_DIRECTORY);
    if (listing.number >= 0) fsync(listing.number);
    return true;
}

}  // namespace Files
