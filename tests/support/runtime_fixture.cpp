/*
 * Points the process-wide data folder and clock at the fixture's own, and then drives the scene by
 * hand, one template and one frame at a time.
 */
#include "support/runtime_fixture.h"

#include "app/types.h"
#include "platform/base/application.h"
#include "platform/content/content.h"
#include "platform/content/node.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/main_loop.h"
#include "platform/scene/scenes.h"

RuntimeTest::RuntimeTest() {
    RegisterAllTypes();
    Application::dataFolder = dataFolder.path;
    Time::UseClock(&clock);
}

// This body runs before the members are destroyed, so the scene goes while its clock still exists.
RuntimeTest::~RuntimeTest() {
    Scenes::Clear();
    Time::UseClock(nullptr);
}

void RuntimeTest::OpenContent() { ASSERT_TRUE(Content::Open(Content::DefaultFolder())); }

SceneObject* RuntimeTest::Spawn(const std::string& yaml) {
    // Gives each template an id of its own: `test/spawned1`, then `test/spawned2`.
    static int count = 0;
    const std::string id = fmt::format("test/spawned{}", ++count);
    std::string error;
    Node document = ParseYaml(yaml, "spawned.yaml", error).value_or(Node());
    EXPECT_EQ(error, "");
    document.Set("asset", "Template");
    Content::AddDocument(id, std::move(document));
    return Instantiate(Content::LoadTemplate(id).Get());
}

void RuntimeTest::RunFrames(int count, double secondsEach) {
    for (int i = 0; i < count; ++i) {
        // The clock moves first, so the frame sees the new time.
        clock.Advance(secondsEach);
        MainLoop::RunFrame();
    }
}
