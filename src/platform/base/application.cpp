#include "platform/base/application.h"

#include <atomic>

namespace Application {
namespace {

std::atomic<bool> quitRequested = false;

}  // namespace

const std::string& Version() {
    static const std::string version = KORDO_VERSION;
    return version;
}

void Quit() { quitRequested = true; }

bool IsQuitRequested() { return quitRequested; }

}  // namespace Application
