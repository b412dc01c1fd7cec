#include "platform/storage/deployment.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>

#include "platform/base/application.h"
#include "platform/base/files.h"
#include "support/runtime_fixture.h"

namespace {

class DeploymentFile : public RuntimeTest {
protected:
    DeploymentFile() { Application::dataFolder = dataFolder.path; }

    /// Seconds that a load of the defaults and the overrides takes.
    static double TimedLoad() {
        const auto start = std::chrono::steady_clock::now();
        Deployment::Load();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    const std::string path = dataFolder.path + "/kordo.yaml";
};

TEST_F(DeploymentFile, ALargeFileReadsInTimeThatGrowsWithItsSize) {
    constexpr int Keys = 100'000;
    std::string text = "server:\n";
    for (int key = 0; key < Keys; ++key) text += fmt::format("  key{}: {}\n", key, key);
    ASSERT_TRUE(Files::Replace(path, text));
    // Time that grew with the square of the size took 8 s for 40,000 keys.
    EXPECT_LT(TimedLoad(), 10);
    EXPECT_EQ(Deployment::Int("server.key99999"), 99'999);

    Files::Replace(path, "a: 1\nb: 2\na: 3\n");
    Deployment::Load();
    EXPECT_EQ(log.Count("written twice"), 1);
}

TEST_F(DeploymentFile, AFileBeyondTheLimitIsRefusedUnread) {
    Files::Replace(path, "server: {host: far.away}\n");
    std::filesystem::resize_file(path, std::uintmax_t{300} << 20);
    EXPECT_LT(TimedLoad(), 2);
    EXPECT_FALSE(Deployment::Has("server.host"));
    EXPECT_EQ(log.Count("larger than"), 1);
}

}  // namespace
