/// Running a piece of code in a process of its own: a second launch of the game, a peer, a server.
/// Start children before this process launches a game or a thread itself.
#pragma once

#include <sys/types.h>

#include <csignal>
#include <functional>

/// Seconds of the machine's time for which one process waits for another before it gives up. A busy machine may
/// starve a process for long.
constexpr double PeerPatience = 300;

class ChildProcess {
public:
    /// The child runs `work` and exits; it also dies with its parent.
    explicit ChildProcess(const std::function<bool()>& work);
    /// Kills a child that is still running.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Waits for the end. True when `work` gave true; a child that outlasts the limit is killed.
    bool Finish(double seconds = 600);
    bool HasEnded();
    void Signal(int signal = SIGKILL) const;
    pid_t Id() const { return id; }

private:
    pid_t id = 0;
    bool ended = false;
    bool succeeded = false;
};

inline bool RunInChild(const std::function<bool()>& work) { return ChildProcess(work).Finish(); }
