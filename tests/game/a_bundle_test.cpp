#include "game/loading/a_bundle.h"

#include "core/core_fixture.h"
#include "core/loading.h"
#include "platform/base/application.h"
#include "platform/base/files.h"
#include "platform/ui/text.h"

namespace {

class BundleLoad : public CoreTest {
protected:
    BundleLoad() {
        OpenContent();
        realBundle = ABundleVal::PathOf(ABundleVal::LoadingName);
        Application::contentFolder = dataFolder.path;
    }

    void Provide() const { ASSERT_TRUE(Files::Replace(ABundleVal::PathOf("Late"), *Files::Read(realBundle))); }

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
    ASSERT_TRUE(Files::Replace(ABundleVal::PathOf("Late"), "rubbish"));
    RunFrames(200);
    EXPECT_GE(log.Count("is damaged"), 1);
    EXPECT_LE(ABundle::AssetList.size(), 1u);
    EXPECT_EQ(results, 0);

    Provide();
    RunFrames(300);
    EXPECT_EQ(results, 1);
    EXPECT_TRUE(ABundle::AssetList.empty());
}

TEST_F(BundleLoad, EveryWayOfLoadingDeliversOnlyTheTypeAskedFor) {
    Provide();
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
    EXPECT_EQ(label->text, "33.33%");
    EXPECT_TRUE(label->Object().IsActive());
}

}  // namespace
