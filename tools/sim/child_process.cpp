/*
 * Forks a child that runs a function and passes its result back as the exit status. Once the
 * parent has reaped the child, `ended` keeps it from waiting for or signalling that id, which the
 * system may give to another process.
 */
#include "sim/child_process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/base/log.h"

ChildProcess::ChildProcess(const std::function<bool()>& work) {
    // Output still buffered at the fork would be written by both processes.
    std::fflush(nullptr);
    id = fork();
    ended = id < 0;
    if (id != 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const bool result = work();
    std::fflush(nullptr);
    // The parent's statics and temporary folders are not the child's to tear down.
    _exit(result ? EXIT_SUCCESS : EXIT_FAILURE);
}

ChildProcess::~ChildProcess() {
    Signal();
    if (!ended) waitpid(id, nullptr, 0);
}

bool ChildProcess::Finish(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!HasEnded()) {
        // The kill alone does not end the loop: `HasEnded` must still reap the child.
        if (std::chrono::steady_clock::now() > deadline) Signal();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return succeeded;
}

bool ChildProcess::HasEnded() {
    int status = 0;
    if (ended || waitpid(id, &status, WNOHANG) == 0) return ended;
    succeeded = WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
    if (WIFSIGNALED(status)) Log::Warning("Process {} was ended by signal {}.", id, WTERMSIG(status));
    return ended = true;
}

void ChildProcess::Signal(int signal) const {
    if (!ended) kill(id, signal);
}
