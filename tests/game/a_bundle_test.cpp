/*
 * Loads a bundle named "Late" through ABundle's coroutine and counts the deliveries while the
 * tests step the frames themselves. The fixture notes where the real loading bundle lies and then
 * points the content folder at its data folder, so a test decides whether "Late" is missing,
 * rubbish or a good copy. Start begins a load, RunFrames lets it advance, and the log,
 * ABundle::AssetList and results tell how far it came. Two tests leave the coroutine aside and
 * look at BundleRequest on odd paths and at the text of the loading label.
 */
#include "game/loading/a_bundle.h"

#include <sys/stat.h>

#include <filesystem>

#include "core/core_fixture.h"
#include "core/loading.h"
#include "platform/base/application.h"
#include "platform/base/files.h"
#include "platform/ui/text.h"
#include "support/unprivileged.h"

namespace {

class BundleLoad : public CoreTest {
protected:
    BundleLoad() {
        OpenContent();
        // Must come before the switch below, after which PathOf gives places in the data folder.
        realBundle = ABundleVal::PathOf(ABundleVal::LoadingName);
        Application::contentFolder = dataFolder.path;
    }

    // A failed assertion leaves this helper but not the calling test, which then runs on without
    // the bundle.
    void Provide() const { ASSERT_TRUE(Files::Replace(ABundleVal::PathOf("Late"), *Files::Read(realBundle))); }

    // Each call makes its own Loader, so several loads of "Late" can run at once and add to the
    // same count.
    template <class T>
    void Start(bool isAssetsAsync = true, bool isAsync = true) {
        SceneObject::Create("Loader")->Add<Component>()->StartRoutine(ABundle::LoadAssetBundle<T>(
            "Late", [this](const Ref<T>&) { ++results; }, {}, isAssetsAsync, isAsync));
    }

    std::string realBundle;
    int results = 0;
};

TEST_F(BundleLoad, AMissingOrDamagedBundleIsTriedUntilItLoads) {
    Start<ABundleData>();
    RunFrames(200);
    EXPECT_GE(log.Count("Cannot open"), 3);
    EXPECT_GE(log.Count(" isHttpError op:0  Late"), 3);
    ASSERT_TRUE(Files::Replace(ABundleVal::PathOf("Late"), "rubbish"));
    RunFrames(200);
    EXPECT_GE(log.Count("is damaged op:1  Late"), 1);
    // The retries may stand at any point after 200 frames, so 0 or 1 entries are right, but failed
    // tries must not pile up.
    EXPECT_LE(ABundle::AssetList.size(), 1u);
    EXPECT_EQ(results, 0);

    Provide();
    // Nothing is started again: the routine from the top of the test is still trying and finds the
    // good copy by itself.
    RunFrames(300);
    EXPECT_EQ(results, 1);
    EXPECT_TRUE(ABundle::AssetList.empty());
}

TEST_F(BundleLoad, EachKindOfPathThatGivesNoBundleSaysHowAndNoneHoldsTheGameUp) {
    namespace fs = std::filesystem;
    const std::string folder = dataFolder.path + "/kinds/";
    fs::create_directories(folder + "folder");
    // Opening a pipe to read blocks until somebody writes to it, so a request that did not refuse
    // it would hang the test.
    ASSERT_EQ(mkfifo((folder + "pipe").c_str(), S_IRUSR | S_IWUSR), 0);
    ASSERT_TRUE(Files::Replace(folder + "damaged", "rubbish"));
    // Large enough to be read over several frames.
    ASSERT_TRUE(Files::Replace(folder + "cut", std::string(1 << 16, 'x')));
    fs::create_symlink(realBundle, folder + "link");
    fs::create_symlink(folder + "missing", folder + "dangling");

    const struct {
        const char* name;
        bool isHttpError, isNetworkError, hasError;
    } cases[] = {
        {"missing", true, false, true},  {"folder", true, false, true},   {"pipe", true, false, true},
        {"dangling", true, false, true}, {"damaged", false, false, true}, {"cut", false, true, true},
        {"link", false, false, false},
    };
    for (const auto& c : cases) {
        const BundleRequest request(folder + c.name);
        // One frame lets the reading begin, so that "cut" loses its 65536 bytes in the middle of
        // it.
        RunFrames(1);
        // Shorter than it was when the reading began.
        if (std::string_view(c.name) == "cut") fs::resize_file(folder + c.name, 0);
        RunFrames(10);
        EXPECT_EQ(std::tuple(request.IsHttpError(), request.IsNetworkError(), !request.Error().empty()),
                  std::tuple(c.isHttpError, c.isNetworkError, c.hasError))
            << c.name;
    }

    const std::string locked = folder + "locked";
    ASSERT_TRUE(Files::Replace(locked, *Files::Read(realBundle)));
    fs::permissions(locked, fs::perms::none);
    // Others need to pass through both folders, or the request would fail at a folder and not at
    // the file's own mode.
    fs::permissions(dataFolder.path, fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(folder, fs::perms::others_exec, fs::perm_options::add);
    EXPECT_TRUE(RunUnprivileged([&] {
        const BundleRequest request(locked);
        return request.IsHttpError() && !request.IsNetworkError();
    })) << "an unreadable file";
}

TEST_F(BundleLoad, EveryWayOfLoadingDeliversOnlyTheTypeAskedFor) {
    Provide();
    // Four combinations with two types make 8 loads. One type of each pair is in the bundle, which
    // gives the 4 results.
    for (const bool isAssetsAsync : {true, false}) {
        for (const bool isAsync : {true, false}) {
            Start<ABundleData>(isAssetsAsync, isAsync);
            Start<GlobalInfo>(isAssetsAsync, isAsync);
        }
    }
    RunFrames(300);
    EXPECT_EQ(results, 4);
    EXPECT_GE(log.Count("no asset of the type"), 8);
}

TEST_F(BundleLoad, NothingIsDeliveredOnceTheGameEnds) {
    Provide();
    Start<ABundleData>();
    RunFrames(10);
    // The load must be under way here, or a count of 0 at the end would prove nothing.
    ASSERT_EQ(ABundle::AssetList.size(), 1u);
    ABundle::DoGameEnd();
    RunFrames(200);
    EXPECT_EQ(results, 0);
}

TEST_F(BundleLoad, ThePercentageShowsAtMostTwoDecimals) {
    const Text* label = Spawn("name: TCanvas\nchildren: {LoadNum: {Text: {}}}")->GetInChildren<Text>();
    Kordo::SetLoadingActive(false);
    Kordo::SetLoadingProgress(0.5f);
    EXPECT_EQ(label->text, "50%");
    Kordo::SetLoadingProgress(1.0f / 3);
    // A third is 33.333 percent and is cut to two decimals, while the whole 50 above shows none.
    EXPECT_EQ(label->text, "33.33%");
    EXPECT_TRUE(label->Object().IsActive());
}

}  // namespace
