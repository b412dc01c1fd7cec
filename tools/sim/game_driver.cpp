/*
 * Drives the game frame by frame: input goes into the device feed, then the virtual clock moves on
 * and the main loop runs one frame. Presses, waits and clicks come down to RunFrames, which may
 * first let other threads settle and hold the game to a pace. The static feed calls run no frame,
 * so the game notices what they fed when the next one runs. Clock, seed and display size are
 * process-wide and must be set before the launch, which the constructor sees to.
 */
#include "sim/game_driver.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/launch.h"
#include "core/players.h"
#include "fighters/ai/rule_based_ai.h"
#include "input/kordo_controller.h"
#include "input/player_controllers.h"
#include "platform/base/files.h"
#include "platform/base/strings.h"
#include "platform/devices/feed.h"
#include "platform/math/random.h"
#include "platform/render/display.h"
#include "platform/scene/main_loop.h"
#include "platform/scene/scenes.h"
#include "platform/ui/text.h"
#include "sim/child_process.h"

namespace {

// At 60 frames a second this makes 3 frames down and 3 up for each press.
constexpr double PressSeconds = 0.05;
/// A quick typist's key stays down for this many frames, and as many pass before the next.
constexpr int TypingFrames = 2;
/// A paced game that has fallen further behind than this does not hurry to catch up.
constexpr double LongestLagSeconds = 0.25;

/// Otherwise the machine's speed would decide in which step a computer fighter's thinking arrives.
void WaitForComputerFighters() {
    for (const KordoController* controller : {Kordo::p1Controller.Get(), Kordo::p2Controller.Get()}) {
        // The cast gives null for a missing controller and for a computer fighter of another kind,
        // and both are passed over.
        if (auto* opponent = dynamic_cast<RuleBasedAI*>(controller ? controller->cpuController() : nullptr))
            opponent->WaitForEvaluation();
    }
}

/// Whether another thread of this process is running or ready to run.
bool HasBusyThread() {
    // The calling thread is running while it looks, so it would find itself busy each time.
    const std::string self = std::to_string(gettid());
    std::error_code ended;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", ended)) {
        if (task.path().filename() == self) continue;
        // The state follows the parenthesised name, which may itself hold spaces and parentheses.
        const std::string stat = Files::Read(task.path() / "stat").value_or("");
        // Searching from the end finds the parenthesis that closes the name: in "12 (a) b) S 1"
        // the last ") " stands right before the S. A thread that ended after the listing may leave
        // no text to read, and is skipped.
        const std::size_t nameEnd = stat.rfind(") ");
        if (nameEnd == std::string::npos || nameEnd + 2 >= stat.size()) continue;
        const char state = stat[nameEnd + 2];
        // R is running or runnable, D an uninterruptible wait, usually for the disk. An ordinary
        // sleep, S, counts as idle.
        if (state == 'R' || state == 'D') return true;
    }
    return false;
}

/// A thread that never rests would otherwise stall the run; past this the frame goes ahead.
constexpr auto LongestSettling = std::chrono::seconds(2);

void AwaitIdleThreads() {
    const auto deadline = std::chrono::steady_clock::now() + LongestSettling;
    while (HasBusyThread() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
}

/// The key that makes the character, or None for one that has no key of its own.
KeyCode KeyOf(char32_t character) {
    if (character >= U'a' && character <= U'z') return KeyCode::A + static_cast<int>(character - U'a');
    if (character >= U'A' && character <= U'Z') return KeyCode::A + static_cast<int>(character - U'A');
    if (character >= U'0' && character <= U'9') return KeyCode::Alpha0 + static_cast<int>(character - U'0');
    if (character == U' ') return KeyCode::Space;
    return KeyCode::None;
}

/// What the key types without shift.
std::string TextOf(KeyCode key) {
    const bool isPrintable = key == KeyCode::Space || (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9) ||
                             (key >= KeyCode::A && key <= KeyCode::Z);
    // The cast relies on these key codes being equal to the characters' own codes. Other keys give
    // an empty text.
    return isPrintable ? std::string(1, static_cast<char>(key)) : std::string();
}

}  // namespace

// `freshFolder` is declared before `dataFolder` in the class and so exists by the time its path is
// taken here; swapping the two members would break this.
GameDriver::GameDriver(const DriverOptions& driverOptions)
    : options(driverOptions), dataFolder(options.dataFolder.empty() ? freshFolder.path : options.dataFolder) {
    Log::SetThreshold(Log::Level::Warning);
    Time::UseClock(&clock);
    Random::SetRunSeed(options.seed);
    Display::PinSize(options.width, options.height);
    Display::SetMonitorSize(options.monitorWidth, options.monitorHeight);

    MainLoop::OnStepEnd.Subscribe(WaitForComputerFighters);

    LaunchOptions launch{options.profile, dataFolder, options.settings};
    if (options.drawn) launch.window = Window::Mode::OffScreen;
    if (!Launch(launch)) std::exit(EXIT_FAILURE);
}

// The game shuts down while the clock still exists. The clock is a member, so Time must let go of
// it before the driver is gone.
GameDriver::~GameDriver() {
    MainLoop::Shutdown();
    Time::UseClock(nullptr);
}

void GameDriver::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // Threads settle before the clock moves, so that their results are there when the new
        // frame starts.
        if (options.settlesThreads) AwaitIdleThreads();
        if (options.pace > 0) KeepPace();
        clock.Advance(1 / options.framesPerSecond);
        MainLoop::RunFrame();
    }
}

void GameDriver::KeepPace() {
    using Seconds = std::chrono::duration<double>;
    const double now = Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
    // Each frame is due a fixed time after the last: at 60 frames a second and a pace of 2, that
    // is 1/120 of a second. The second argument caps the debt. After a stall of one second the due
    // time becomes a quarter of a second ago, not a whole one. A due time in the past makes the
    // sleep return at once.
    nextFrameDue = std::max(nextFrameDue + 1 / (options.framesPerSecond * options.pace), now - LongestLagSeconds);
    std::this_thread::sleep_for(Seconds(nextFrameDue - now));
}

void GameDriver::RunSeconds(double seconds) {
    // At least one frame runs, even for a time that rounds to none: 0.001 seconds at 60 frames a
    // second gives 0.06, hence 0, hence 1.
    RunFrames(std::max(1, static_cast<int>(std::lround(seconds * options.framesPerSecond))));
}

bool GameDriver::RunUntil(const std::function<bool()>& condition, double seconds) {
    // With no machine time granted, that deadline has passed at the first check, and the virtual
    // clock decides alone.
    return RunWithin(condition, seconds, 0);
}

bool GameDriver::AwaitOthers(const std::function<bool()>& condition, double seconds) {
    // Waiting 30 virtual seconds at a pace of 2 takes 15 of the machine's, to which the patience
    // is added. An unpaced game gets no machine time.
    return RunWithin(condition, seconds, options.pace > 0 ? seconds / options.pace + PeerPatience : 0);
}

bool GameDriver::RunWithin(const std::function<bool()>& condition, double seconds, double machineSeconds) {
    const double deadline = clock.Now() + seconds;
    const auto machineDeadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(machineSeconds);
    // The condition is tested before the deadlines, so one that already holds runs no frame, and
    // one that comes true in the last frame still counts. Giving up takes both deadlines.
    while (!condition()) {
        if (clock.Now() >= deadline && std::chrono::steady_clock::now() >= machineDeadline) return false;
        RunFrames();
    }
    return true;
}

bool GameDriver::WaitFor(const std::string& path, double seconds) {
    return RunUntil([&path] { return SceneObject::Find(path) != nullptr; }, seconds);
}

void GameDriver::Pulse(const std::function<void(bool down)>& set, int times) {
    for (int i = 0; i < times; ++i) {
        for (const bool down : {true, false}) {
            set(down);
            RunSeconds(PressSeconds);
        }
    }
}

void GameDriver::Hold(KeyCode key) { Devices::Feed::Key(key, true); }

void GameDriver::Release(KeyCode key) { Devices::Feed::Key(key, false); }

void GameDriver::Press(KeyCode key, int times) {
    Pulse([key](bool down) { down ? Strike(key, TextOf(key)) : Release(key); }, times);
}

void GameDriver::Type(const std::string& text) {
    for (const char32_t character : DecodeUtf8(text)) {
        // A character without a key of its own is struck as KeyCode::None, so its text still
        // arrives. A capital uses its letter's key, with shift held around it.
        const KeyCode key = KeyOf(character);
        const bool isCapital = character >= U'A' && character <= U'Z';
        if (isCapital) Hold(KeyCode::LeftShift);
        Strike(key, EncodeUtf8(std::u32string(1, character)));
        RunFrames(TypingFrames);
        Release(key);
        if (isCapital) Release(KeyCode::LeftShift);
        RunFrames(TypingFrames);
    }
    RunSeconds(PressSeconds);
}

void GameDriver::PressAndType(KeyCode key, const std::string& text) {
    // Every event from here to the end of the loop is fed before a frame runs, so the game meets
    // them all at once.
    Strike(key, TextOf(key));
    Release(key);
    for (const char32_t character : DecodeUtf8(text)) {
        const bool isCapital = character >= U'A' && character <= U'Z';
        if (isCapital) Hold(KeyCode::LeftShift);
        Strike(KeyOf(character), EncodeUtf8(std::u32string(1, character)));
        Release(KeyOf(character));
        if (isCapital) Release(KeyCode::LeftShift);
    }
    RunSeconds(PressSeconds);
}

void GameDriver::Strike(KeyCode key, const std::string& text) {
    Hold(key);
    Devices::Feed::Text(text);
}

int GameDriver::ConnectPad() {
    const int slot = Devices::Feed::ConnectPad({"Scripted Pad"});
    RunSeconds(PressSeconds);
    return slot;
}

void GameDriver::Press(int slot, PadButton button, int times) {
    Pulse([slot, button](bool down) { Devices::Feed::PadButton(slot, button, down); }, times);
}

void GameDriver::Click(Vector2 position) {
    if (options.profile == Profile::Touch)
        return Pulse([position](bool down) { Devices::Feed::Touch(1, position, down); });
    Devices::Feed::MouseMove(position);
    // The pointer gets a frame to arrive before the button goes down.
    RunFrames();
    Press(KeyCode::Mouse0);
}

bool GameDriver::Click(const std::string& path) {
    const SceneObject* object = SceneObject::Find(path);
    if (!object) return false;
    // The world position of the rectangle's middle serves directly as the pixel position.
    Click(Vector2(object->LocalToWorld(Vector3(LocalRectOf(*object).Center(), 0))));
    return true;
}

bool GameDriver::ShowsText(std::string_view piece) {
    const std::vector<Text*> texts = Scenes::FindAll<Text>();
    return std::any_of(texts.begin(), texts.end(), [piece](const Text* text) { return Contains(text->text, piece); });
}

bool GameDriver::Screenshot(const std::string& path) {
    bool written = false;
    // The picture is saved from within the draw. The loop is called directly because RunFrames
    // would advance the clock. The handler refers to local variables, so it must be unsubscribed
    // before they go; if no draw calls it, the result stays false.
    const SubscriptionId shot = MainLoop::OnDraw.Subscribe([&] { written = Window::SaveScreenshot(path); });
    MainLoop::RunFrame();
    MainLoop::OnDraw.Unsubscribe(shot);
    return written;
}
