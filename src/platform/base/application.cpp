/*
 * Holds the quit flag and works out the version and data folder.
 */
#include "platform/base/application.h"

#include <atomic>
#include <cstdlib>

namespace Application {
namespace {

std::atomic<bool> quitRequested = false;

}  // namespace

const std::string& Version() {
    static const std::string version = KORDO_VERSION;
    return version;
}

std::string UserDataFolder(const std::string& program) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // Relative paths are ignored, as the XDG standard asks. With "/data" and the program "game",
    // this gives "/data/game".
    if (dataHome && *dataHome == '/') return std::string(dataHome) + "/" + program;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/" + program;
}

void Quit() { quitRequested = true; }

bool IsQuitRequested() { return quitRequested; }

}  // namespace Application
