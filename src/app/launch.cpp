/*
 * Starts the game step by step: content, deployment settings, profile, window, sound, devices and,
 * last, the first scene. The settings come before the profile and the scene, which depend on them.
 * If the content or the window fails to open, it returns false at once and the later steps do not
 * run.
 */
#include "app/launch.h"

#include "app/setting_checks.h"
#include "app/types.h"
#include "platform/audio/audio.h"
#include "platform/base/application.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/content/content.h"
#include "platform/devices/devices.h"
#include "platform/scene/main_loop.h"
#include "platform/scene/scenes.h"
#include "platform/storage/deployment.h"
#include "services/launch_services.h"

namespace {

bool OpenContent() {
    RegisterAllTypes();
    const std::string folder = Content::DefaultFolder();
    if (Content::Open(folder)) return true;
    Log::Error("The game's content is missing or damaged in {}. ./run build makes it.", folder);
    return false;
}

void LoadDeployment(const std::vector<std::string>& settings) {
    Deployment::Load(SettingProblem);
    for (const std::string& setting : settings) {
        // Splits at the first equals sign, so a value may hold more of them: "a=b=c" sets a to
        // "b=c".
        const std::size_t equals = setting.find('=');
        Deployment::Set(setting.substr(0, equals), setting.substr(equals + 1));
    }
}

}  // namespace

bool Launch(const LaunchOptions& options) {
    Application::dataFolder = options.dataFolder;
    Files::RemoveDraftsIn(options.dataFolder);
    if (!OpenContent()) return false;
    LoadDeployment(options.settings);
    SetProfile(options.profile, Deployment::Flag("input.controllerPackage", true));

    if (options.window && !Window::Open("Kordo", *options.window)) return false;
    // An empty window compares unequal, so a headless game opens no sound device.
    if (options.window == Window::Mode::OnScreen) {
        Audio::OpenDevice();
        MainLoop::OnShutdown.Subscribe(Audio::CloseDevice);
    }
    Devices::Install();
    LaunchServices::CreateBridges();

    Scenes::Load(Deployment::Text("debug.scene", "TrainingRoom"));
    return true;
}
