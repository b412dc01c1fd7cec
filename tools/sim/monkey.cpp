/*
 * Plays at random from a seed and watches for crashes and for places that it cannot leave. In each
 * step the monkey first lets go of what is due, then perhaps feeds a new input, and the driver
 * runs one frame. A fault watch keeps the step's number and a prepared command line in static
 * memory, from which a signal handler prints how to replay the run. That replay needs the same
 * seed, settings and starting folder, so a run that changes a given data folder copies it first.
 */
#include "sim/monkey.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <array>
#include <csignal>
#include <cstring>
#include <filesystem>
// A sanitizer that finds a fault ends the process without a signal, but calls back first.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define KORDO_SANITIZED
#endif
#elif defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KORDO_SANITIZED
#endif
#ifdef KORDO_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

#include "core/game_time.h"
#include "core/subsystems.h"
#include "input/touch_controls.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/base/temp_folder.h"
#include "platform/base/value_checks.h"
#include "platform/devices/feed.h"
#include "platform/math/random.h"
#include "platform/render/display.h"
#include "platform/scene/scenes.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/selectable.h"
#include "screens/flow/process_control_config.h"
#include "screens/screen_switch.h"
#include "sim/commands.h"

namespace {

// One step in five acts, about twelve actions a second at sixty steps.
constexpr float ActionsPerStep = 0.2f;
// An exclusive bound: a hold lasts 0 to 11 steps.
constexpr int LongestHold = 12;
/// Two days of play at sixty steps a second.
constexpr int MostSteps = 60 * 60 * 60 * 48;

/// Both players' default keys, which it presses more often than the others.
constexpr KeyCode GameKeys[] = {
    KeyCode::W,         KeyCode::A,         KeyCode::S,          KeyCode::D,      KeyCode::T,      KeyCode::T,
    KeyCode::T,         KeyCode::Y,         KeyCode::H,          KeyCode::G,      KeyCode::Q,      KeyCode::UpArrow,
    KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::Alpha8, KeyCode::Alpha8, KeyCode::Alpha9,
    KeyCode::I,         KeyCode::O,         KeyCode::Space,      KeyCode::Return, KeyCode::Escape};

/// The scene, the screen and the menu's state.
std::string CurrentPlace() {
    // Two places are the same when these texts are equal, so opening the pause menu counts as an
    // arrival.
    std::string place = Scenes::ActiveName();
    if (Kordo::currentScreen) place += " " + Kordo::currentScreen->Object().name;
    if (Kordo::processControlConfig) place += " " + std::string(Name(Kordo::processControlConfig->_nowProcessStatus));
    return Kordo::isPaused() ? place + " (paused)" : place;
}

// Its inputs come from its own generator, seeded with the inverse of the run's seed, so the game's
// draws do not disturb them. A replay repeats the order of the draws: adding, removing or moving
// one changes what every later step of a given seed does.
class Monkey {
public:
    explicit Monkey(const DriverOptions& options)
        : random(~options.seed), usesFingers(options.profile == Profile::Touch) {}

    void Step() {
        ++step;
        while (!releases.empty() && releases.begin()->first <= step) releases.extract(releases.begin()).mapped()();
        // The releases above come before this return, so keys go up on time in steps without a new
        // action.
        if (random.Value() >= ActionsPerStep) return;

        constexpr std::pair<float, void (Monkey::*)()> Habits[] = {
            {0.45f, &Monkey::PressGameKey}, {0.04f, &Monkey::PressAnyKey},   {0.25f, &Monkey::PressPad},
            {0.04f, &Monkey::PushStick},    {0.1f, &Monkey::PressAnywhere},  {0.1f, &Monkey::PressWidget},
            {0.015f, &Monkey::Type},        {0.005f, &Monkey::PlugOrPullPad}};
        // The shares add up to 1, and the draw is reduced until it falls below zero. A draw of 0.5
        // leaves 0.05 after the first habit and 0.01 after the second, and the third, PressPad,
        // takes it below zero. Should rounding leave a remainder after the last, the step does
        // nothing.
        float draw = random.Value();
        for (const auto& [share, habit] : Habits) {
            if ((draw -= share) < 0) return (this->*habit)();
        }
    }

private:
    template <class List>
    auto AnyOf(const List& list) {
        // The list must not be empty. The upper bound is exclusive, so the index stays within the
        // list.
        return list[random.Range(0, Count(list))];
    }

    /// Calls `set(true)` now and `set(false)` a little later, or within this very step.
    void Hold(const std::function<void(bool)>& set) {
        set(true);
        const int length = random.Range(0, LongestHold);
        // Down and up then reach the game in the same frame, a press too short to be seen as held.
        if (length == 0) return set(false);
        // A hold of 5 begun in step 100 ends at the start of step 105. The release keeps its own
        // copy of `set`, since the caller's is gone by then.
        releases.emplace(step + length, [set] { set(false); });
    }

    void PressKey(KeyCode key) {
        Hold([key](bool down) { Devices::Feed::Key(key, down); });
    }
    // Repeated entries weigh more: T stands three times among 23 keys, and so comes up three times
    // as often as W.
    void PressGameKey() { PressKey(AnyOf(GameKeys)); }
    void PressAnyKey() {
        const KeyCode key = KeyCode::None + random.Range(1, static_cast<int>(KeyCode::JoystickButton0));
        // Codes that belong to no named key are dropped, and the step passes without a press.
        if (!KeyName(key).empty()) PressKey(key);
    }

    void PressPad() {
        if (pads.empty()) return PlugOrPullPad();
        const int slot = AnyOf(pads);
        // The draws -2, -1 and 0 all become button 0, which is thus three times as likely as each
        // other one.
        const auto button = static_cast<PadButton>(std::max(0, random.Range(-2, PadButtonCount)));
        Hold([slot, button](bool down) { Devices::Feed::PadButton(slot, button, down); });
    }
    void PushStick() {
        if (pads.empty()) return;
        const int slot = AnyOf(pads);
        const auto axis = static_cast<PadAxis>(random.Range(0, PadAxisCount));
        const float value = random.Range(-1.0f, 1.0f);
        // Letting go puts the stick's axis back to its middle.
        Hold([=](bool down) { Devices::Feed::PadAxis(slot, axis, down ? value : 0); });
    }
    void PlugOrPullPad() {
        // With no pad this plugs one in, and with MaxPads it pulls one out. Between them the
        // chance of plugging in falls evenly: with one pad of four it would be 3 in 4. So the list
        // never grows past MaxPads, and there is a pad to choose below.
        if (Count(pads) <= random.Range(0, MaxPads)) return pads.push_back(Devices::Feed::ConnectPad({"Monkey's Pad"}));
        const int slot = AnyOf(pads);
        std::erase(pads, slot);
        Devices::Feed::DisconnectPad(slot);
    }

    void PressAt(Vector2 position) {
        // A step begins at most one touch, so its number serves as a finger that no other touch in
        // the run shares, even when holds overlap.
        if (usesFingers)
            return Hold([position, finger = step](bool down) { Devices::Feed::Touch(finger, position, down); });
        Devices::Feed::MouseMove(position);
        PressKey(KeyCode::Mouse0);
    }
    void PressAnywhere() { PressAt(Display::Size() * Vector2{random.Value(), random.Value()}); }
    void PressWidget() {
        std::vector<Component*> widgets;
        for (Selectable* widget : Scenes::FindAll<Selectable>()) widgets.push_back(widget);
        for (TouchButton* button : Scenes::FindAll<TouchButton>()) widgets.push_back(button);
        if (widgets.empty()) return;
        const SceneObject& object = AnyOf(widgets)->Object();
        PressAt(Vector2(object.LocalToWorld(Vector3(LocalRectOf(object).Center(), 0))));
    }

    void Type() {
        // Besides plain characters there are markup, a character of several bytes and a byte that
        // is not valid UTF-8.
        constexpr const char* Texts[] = {"a", "7", " ", "<b>", "&,", "拳", "\xff"};
        Devices::Feed::Text(AnyOf(Texts));
        Devices::Feed::Wheel(random.Range(-3.0f, 3.0f));
    }

    Random random;
    const bool usesFingers;
    int step = 0;
    // Keyed by the step in which they fall due; several may share one.
    std::multimap<int, std::function<void()>> releases;
    std::vector<int> pads;
};

/// Shell quoting, where it is needed.
std::string Word(const std::string& text) {
    // An empty text needs quotes too, or the argument would vanish from the command.
    if (!text.empty() &&
        text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.:/=,+@") ==
            std::string::npos)
        return text;
    // A quote inside closes the quoting, stands escaped and opens it again: it's becomes
    // 'it'\''s'.
    return "'" + ReplaceAll(text, "'", "'\\''") + "'";
}

/// What a fatal signal prints: the step that it came in, and how to come to it again.
struct FaultNote {
    // A fixed array, filled in advance, because a signal handler must not allocate. It ends in
    // "--steps ", and the handler adds the number.
    std::array<char, 4096> command{};
    volatile std::sig_atomic_t step = 0;
    /// A sanitizer's report of a signal ends in its death callback: the note is printed once.
    volatile std::sig_atomic_t isWritten = 0;
} faultNote;

void WriteText(const char* text) {
    for (std::size_t left = std::strlen(text); left > 0;) {
        // A write may take just part of the text, so the rest is tried again; an error gives up.
        const ssize_t written = write(STDERR_FILENO, text, left);
        if (written <= 0) return;
        text += written;
        left -= static_cast<std::size_t>(written);
    }
}

/// Only what is safe in a signal handler.
void WriteFaultNote() {
    if (faultNote.isWritten) return;
    faultNote.isWritten = 1;
    std::array<char, 24> digits{};
    std::size_t start = digits.size() - 1;
    // Digits are written from the end backwards, before a zero that stays as the terminator. Steps
    // count from 0 while --steps is a number of steps, hence the 1: a fault in step 41 prints 42,
    // and a replay of 42 steps includes it.
    for (long step = faultNote.step + 1; start == digits.size() - 1 || step > 0; step /= 10)
        digits[--start] = static_cast<char>('0' + step % 10);
    WriteText("kordo-sim monkey: a fault in step ");
    WriteText(&digits[start]);
    WriteText("; to replay it: ");
    WriteText(faultNote.command.data());
    WriteText(&digits[start]);
    WriteText("\n");
}

constexpr int FatalSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL};
/// What each fatal signal did before the watch, to be done after the note: a sanitizer's handler prints its report.
std::array<struct sigaction, std::size(FatalSignals)> previousActions{};

// Prints the note, then hands the signal to whatever handled it before the watch, so that the
// process still ends as it would have.
void OnFault(int signal, siginfo_t* info, void* context) {
    WriteFaultNote();
    for (std::size_t i = 0; i < std::size(FatalSignals); ++i) {
        if (FatalSignals[i] != signal) continue;
        const struct sigaction& previous = previousActions[i];
        // The old action is back before its handler is called, so a further fault in there does
        // not come here again.
        sigaction(signal, &previous, nullptr);
        // The flag says which of the two handler fields is in use; they may share storage.
        if ((previous.sa_flags & SA_SIGINFO) != 0 && previous.sa_sigaction)
            return previous.sa_sigaction(signal, info, context);
        if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) return previous.sa_handler(signal);
    }
    // With the default action back, a fault raised by the processor comes again as the handler returns.
    std::signal(signal, SIG_DFL);
    // A code of zero or below means that the signal was sent, as by abort or kill, and would not
    // come again by itself. The signal is blocked while this handler runs, so the raised one takes
    // effect on return.
    if (info == nullptr || info->si_code <= 0) std::raise(signal);
}

/// Room for the handler on a stack of its own, since an overflow leaves none on the thread's own stack.
constexpr std::size_t HandlerStackBytes = std::size_t{1} << 18;

}  // namespace

FaultWatch::FaultWatch(const DriverOptions& options, const std::string& startCopy) {
    // The number of steps comes last, when it is known.
    const std::string command = MonkeyCommandLine(options, 0, startCopy);
    // The command is built for 0 steps, and cutting after its last space drops that 0 but keeps
    // "--steps ".
    const std::string prefix = command.substr(0, command.rfind(' ') + 1);
    std::snprintf(faultNote.command.data(), faultNote.command.size(), "%s", prefix.c_str());
    // Allows a later watch in the same process to print a note of its own.
    faultNote.isWritten = 0;
    UseHandlerStack();
    struct sigaction action {};
    action.sa_sigaction = OnFault;
    // SA_SIGINFO passes the three arguments that OnFault takes; SA_ONSTACK moves it to the
    // alternate stack, without which a stack overflow could not be reported.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(FatalSignals); ++i) sigaction(FatalSignals[i], &action, &previousActions[i]);
#ifdef KORDO_SANITIZED
    __sanitizer_set_death_callback(WriteFaultNote);
#endif
}

FaultWatch::~FaultWatch() {
    // The old actions return before the handler's stack is taken away below.
    for (std::size_t i = 0; i < std::size(FatalSignals); ++i) sigaction(FatalSignals[i], &previousActions[i], nullptr);
#ifdef KORDO_SANITIZED
    __sanitizer_set_death_callback(nullptr);
#endif
    // Empty means that the thread uses a stack which is not this object's. Otherwise it must be
    // switched off before the vector frees the memory.
    if (handlerStack.empty()) return;
    stack_t none{};
    none.ss_flags = SS_DISABLE;
    sigaltstack(&none, nullptr);
}

void FaultWatch::SetStep(int step) { faultNote.step = step; }

// An alternate stack belongs to one thread, so this covers the thread that creates the watch.
void FaultWatch::UseHandlerStack() {
    // A sanitizer may have given the thread one of its own already, which serves as well.
    stack_t current{};
    if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) == 0) return;
    handlerStack.resize(HandlerStackBytes);
    stack_t stack{};
    stack.ss_sp = handlerStack.data();
    stack.ss_size = handlerStack.size();
    // Clearing it tells the destructor that there is nothing to switch off.
    if (sigaltstack(&stack, nullptr) != 0) handlerStack.clear();
}

std::string MonkeyCommandLine(const DriverOptions& options, int steps, const std::string& startCopy) {
    // Indexed by the value of Profile, so the order must follow the enumeration.
    constexpr const char* Profiles[] = {"desktop", "touch", "console"};
    std::string command = fmt::format("kordo-sim monkey --profile {} --seed {}",
                                      Profiles[static_cast<int>(options.profile)], options.seed);
    for (const std::string& setting : options.settings) command += " --set " + Word(setting);
    // A start copy takes precedence, because the data folder itself has been changed by the run.
    if (!startCopy.empty()) {
        command += " --data-from " + Word(startCopy);
    } else if (!options.dataFolder.empty()) {
        command += " --data-dir " + Word(options.dataFolder);
    }
    // The steps must stay the last word: FaultWatch cuts the command there.
    return command + fmt::format(" --steps {}", steps);
}

bool CopyFolder(const std::string& from, const std::string& to) {
    std::error_code error;
    // Links are copied as links. No option allows overwriting, so a file that already exists in
    // the target is an error.
    std::filesystem::copy(
        from, to, std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks, error);
    if (error) Log::Error("Cannot copy {} to {}: {}", from, to, error.message());
    return !error;
}

std::optional<std::string> KeepStartOf(const std::string& folder) {
    // Without its final slashes, "data/" gives the sibling "data.start" and not ".start" inside
    // the folder. If that exists, "data.start2" and "data.start3" follow, so earlier copies stay
    // as they are.
    std::string trimmed = folder;
    while (trimmed.size() > 1 && trimmed.ends_with('/')) trimmed.pop_back();
    std::string copy = trimmed + ".start";
    std::error_code error;
    for (int number = 2; std::filesystem::exists(copy, error) || error; ++number) {
        copy = fmt::format("{}.start{}", trimmed, number);
    }
    if (!std::filesystem::create_directories(copy, error)) {
        Log::Error("Cannot make {}: {}", copy, error.message());
        return std::nullopt;
    }
    // A folder that does not exist yet leaves an empty copy, which is just how the run starts.
    if (std::filesystem::exists(trimmed, error) && !CopyFolder(trimmed, copy)) return std::nullopt;
    return copy;
}

MonkeyReport RunMonkey(const DriverOptions& options, int steps, int longestStay, const OnArrival& onArrival,
                       const std::string& startCopy) {
    // Declared before the game, so it is also destroyed after it: faults during launch and
    // shutdown print a note too.
    const FaultWatch watch(options, startCopy);
    DriverOptions settled = options;
    settled.settlesThreads = true;
    // Nothing listens there, unless the caller chooses a server, which makes the run depend on its answers.
    settled.settings.insert(settled.settings.begin(), "server.address=127.0.0.1:1");
    GameDriver game(settled);
    Monkey monkey(options);
    MonkeyReport report;
    std::string place;
    // A request to quit is ignored, and the run goes on.
    for (int step = 0, arrival = 0; step < steps && report.trap.empty(); ++step) {
        // Set before the monkey acts, so that a fault in its action or in the frame after it is
        // counted to this step.
        FaultWatch::SetStep(step);
        monkey.Step();
        game.RunFrames();
        const std::string before = std::exchange(place, CurrentPlace());
        if (place != before) {
            arrival = step;
            report.path.emplace_back(step, place);
            if (onArrival) onArrival(step, place);
        }
        ++report.places[place];
        // With a longest stay of 100 and an arrival in step 10, step 111 is the first to set the
        // trap, which ends the loop. The step is still counted, so a replay of report.steps gets
        // just as far.
        if (step - arrival > longestStay) report.trap = place;
        report.steps = step + 1;
    }
    return report;
}

SimAction MonkeyCommand(CLI::App& command) {
    struct Request {
        DriverOptions driver;
        int steps = 20000;
        bool showsPath = false;
        std::string startFrom;
    };
    // Shared with the returned action, because the parser writes into it after this function has
    // ended.
    const auto request = std::make_shared<Request>();
    AddDriverOptions(command, request->driver);
    command
        .add_option("--data-from", request->startFrom,
                    "Starts in a fresh copy of this folder, such as one that a run kept of its data folder")
        ->check(ExistingFolder())
        ->excludes("--data-dir");
    command.add_option("--steps", request->steps, "Sixty make a second")
        ->check(WholeNumber(1, MostSteps))
        ->capture_default_str();
    command.add_flag("--path", request->showsPath,
                     "Prints each arrival in a place, after the step in which it happened");
    return [request] {
        // A run that changes a folder of the player's keeps it as it was, for its replay to start from.
        std::optional<TempFolder> fresh;
        std::string startCopy = request->startFrom;
        DriverOptions driver = request->driver;
        // With --data-from the run works in a temporary copy, and the given folder, left
        // unchanged, is the one that a replay names. With a data folder it works in that folder,
        // and the replay names the copy kept beside it. With neither, the driver makes a fresh
        // folder and the replay needs none.
        if (!startCopy.empty()) {
            fresh.emplace();
            driver.dataFolder = fresh->path;
            if (!CopyFolder(startCopy, fresh->path)) return EXIT_FAILURE;
        } else if (!driver.dataFolder.empty()) {
            const std::optional<std::string> kept = KeepStartOf(driver.dataFolder);
            if (!kept) return EXIT_FAILURE;
            startCopy = *kept;
        }
        // A path is printed as it goes, so that a crash leaves the way to it.
        const auto printArrival = [](int step, const std::string& place) {
            fmt::print("{:8} {}\n", step, place);
            std::fflush(stdout);
        };
        const MonkeyReport report =
            RunMonkey(driver, request->steps, LongestStay, request->showsPath ? printArrival : OnArrival(), startCopy);
        // Otherwise the arrivals have been printed already, and the totals for each place are left
        // out.
        if (!request->showsPath) {
            for (const auto& [place, steps] : report.places) fmt::print("{:8} {}\n", steps, place);
        }
        std::fflush(stdout);
        if (report.trap.empty()) return EXIT_SUCCESS;
        Log::Error("The monkey cannot leave {}; to replay it: {}", report.trap,
                   MonkeyCommandLine(driver, report.steps, startCopy));
        return EXIT_FAILURE;
    };
}
