/// The real server on a free loopback port, in a process of its own. Start it before the game or any thread.
#pragma once

#include <memory>
#include <string>

#include "platform/base/temp_folder.h"
#include "sim/child_process.h"

namespace server {
struct Options;
}

class ServerProcess {
public:
    /// Returns once it listens. `adjust` may change the options in the child.
    explicit ServerProcess(const std::function<void(server::Options&)>& adjust = {});

    /// 0 when it could not start.
    int Port() const { return port; }
    /// The deployment setting that points a game at it.
    std::string Setting() const { return "server.address=127.0.0.1:" + std::to_string(port); }
    /// SIGTERM stops it cleanly.
    ChildProcess& Process() { return *process; }

    const TempFolder dataFolder;

private:
    int port = 0;
    std::unique_ptr<ChildProcess> process;
};
