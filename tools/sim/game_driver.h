/// The real game on a virtual clock with scripted devices, headless or drawn off screen.
/// The game keeps process-wide state, so a process has one driver in its life; see child_process.h for more.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/temp_folder.h"
#include "platform/devices/key_code.h"
#include "platform/devices/pad.h"
#include "platform/devices/profile.h"
#include "platform/math/vector.h"
#include "platform/scene/time.h"

struct DriverOptions {
    Profile profile = Profile::Desktop;
    /// Deployment settings, each as "key=value".
    std::vector<std::string> settings;
    /// Empty for a fresh folder that goes with the driver.
    std::string dataFolder;
    std::uint64_t seed = 1;
    /// Needed for screenshots.
    bool drawn = false;
    int width = 1280;
    int height = 720;
    /// The monitor that the game stands for, which decides what sizes it offers; zeros for one that is not known.
    int monitorWidth = 0;
    int monitorHeight = 0;
    /// The drawing rate. The fixed steps keep their own.
    double framesPerSecond = 60;
    /// Holds the virtual clock to this many times the machine's, for talking to other processes; 0 runs flat out.
    double pace = 0;
    /// Before each frame, waits until the game's other threads have stopped working, so that what they finish (a
    /// request that no server answers, say) arrives in a frame that does not depend on the machine's speed. A thread
    /// that waits for the network counts as stopped, so this makes a run repeatable only when no answer comes.
    bool settlesThreads = false;
};

class GameDriver {
public:
    /// Launches the game; its first scene loads with the first frame. Ends the process when it cannot.
    explicit GameDriver(const DriverOptions& options = {});
    /// Quits the game as closing its window would.
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// False when the time ran out first.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 30);
    /// The same for a condition that rests on other processes. A busy machine may starve them for long, however fast
    /// this game's clock runs, so a paced game gives them `PeerPatience` seconds of the machine's time more than it
    /// would take to run those seconds.
    bool AwaitOthers(const std::function<bool()>& condition, double seconds = 30);
    /// Until an active object has that name or path.
    bool WaitFor(const std::string& path, double seconds = 30);

    /// These three run no frame.
    static void Hold(KeyCode key);
    static void Release(KeyCode key);
    /// Holds the key, and feeds the text that it types.
    static void Strike(KeyCode key, const std::string& text);
    /// Presses, holds and releases, running a few frames with each. A key that types a character types it.
    void Press(KeyCode key, int times = 1);
    /// Types as a keyboard does, quickly: each character's key goes down with the text that it makes, and up again.
    void Type(const std::string& text);
    /// Presses the key and types the text before the next frame, as a quick typist does on a slow machine.
    void PressAndType(KeyCode key, const std::string& text);

    /// Plugs in a pad and gives its slot.
    int ConnectPad();
    void Press(int slot, PadButton button, int times = 1);

    /// With the mouse, or in the touch profile with a finger. Pixels count from the bottom left.
    void Click(Vector2 position);
    /// Clicks the middle of the active interface object with that name or path. False when there is none.
    bool Click(const std::string& path);

    /// Whether a text on an active object contains that piece.
    static bool ShowsText(std::string_view piece);
    /// Draws one more frame, in which no time passes, into a PNG file.
    static bool Screenshot(const std::string& path);

    const std::string& DataFolder() const { return dataFolder; }
    /// Every warning and error since the launch.
    std::vector<std::string> Complaints() const { return log.Lines(Log::Level::Warning); }

    Log::Capture log;

private:
    /// Calls `set(true)` and `set(false)`, each followed by enough frames for a step and a screen to notice.
    void Pulse(const std::function<void(bool down)>& set, int times = 1);
    void KeepPace();
    bool RunWithin(const std::function<bool()>& condition, double seconds, double machineSeconds);

    const DriverOptions options;
    const TempFolder freshFolder;
    const std::string dataFolder;
    VirtualClock clock;
    /// The machine's time, in seconds, at which the next frame is due.
    double nextFrameDue = 0;
};
