/// Bringing the game up: content, settings, window, devices and the first scene.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/devices/profile.h"
#include "platform/render/window.h"

struct LaunchOptions {
    Profile profile = Profile::Desktop;
    std::string dataFolder;
    /// Deployment settings, each as "key=value".
    std::vector<std::string> settings;
    /// None runs headless. Only a window on screen has sound.
    std::optional<Window::Mode> window;
};

/// Once per process; then call MainLoop::RunFrame. False, with one line in the log, when the game cannot start.
bool Launch(const LaunchOptions& options);
