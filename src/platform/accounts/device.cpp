#include "platform/accounts/device.h"

#include <sys/stat.h>
#include <sys/utsname.h>

#include "platform/base/application.h"
#include "platform/base/files.h"
#include "platform/wire/secrets.h"

namespace Device {
namespace {

constexpr int SecretBytes = 32;

utsname System() {
    utsname system{};
    uname(&system);
    return system;
}

}  // namespace

std::string UniqueIdentifier() {
    const std::string path = Application::dataFolder + "/device-secret";
    const std::optional<std::string> stored = Files::Read(path);
    if (stored && stored->size() == std::size_t{2} * SecretBytes) return *stored;

    std::string secret = wire::RandomHex(SecretBytes);
    Files::Replace(path, secret, S_IRUSR | S_IWUSR);
    return secret;
}

std::string Model() { return System().machine; }

std::string OperatingSystem() { return System().sysname; }

}  // namespace Device
