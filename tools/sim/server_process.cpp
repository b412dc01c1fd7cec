/*
 * Runs the server in a child process on a port that the system picks, and has the child send that
 * port back through a pipe. The constructor blocks on the pipe, so the port is known when it
 * returns.
 */
#include "sim/server_process.h"

#include <unistd.h>

#include "server/server.h"

ServerProcess::ServerProcess(const std::function<void(server::Options&)>& adjust) {
    std::array<int, 2> portPipe{};
    if (pipe(portPipe.data()) != 0) return;
    process = std::make_unique<ChildProcess>([&] {
        static std::atomic<bool> stop = false;
        std::signal(SIGTERM, [](int) { stop = true; });
        server::Options options{.listen = {"127.0.0.1", 0}, .dataFolder = dataFolder.path};
        if (adjust) adjust(options);
        const std::unique_ptr<server::Server> running = server::Server::Start(options);
        port = running ? running->Port() : 0;
        if (write(portPipe[1], &port, sizeof port) != sizeof port || !running) return false;
        running->Run(stop);
        return true;
    });
    // With this end still open here, the read would wait forever if the child ended without
    // writing.
    close(portPipe[1]);
    if (read(portPipe[0], &port, sizeof port) != sizeof port) port = 0;
    close(portPipe[0]);
}
