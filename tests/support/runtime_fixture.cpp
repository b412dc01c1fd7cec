#include "support/runtime_fixture.h"

#include "app/types.h"
#include "platform/base/application.h"
#include "platform/content/content.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/main_loop.h"
#include "platform/scene/scenes.h"

RuntimeTest::RuntimeTest() {
    RegisterAllTypes();
    Application::dataFolder = dataFolder.path;
    Time::UseClock(&clock);
}

RuntimeTest::~RuntimeTest() {
    Scenes::Clear();
    Time::UseClock(nullptr);
}

void RuntimeTest::OpenContent() { ASSERT_TRUE(Content::Open(Content::DefaultFolder())); }

SceneObject* RuntimeTest::Spawn(const std::string& yaml) {
    static int count = 0;
    const std::string id = fmt::format("test/spawned{}", ++count);
    EXPECT_TRUE(Content::AddYaml(id, yaml + "\nasset: Template"));
    return Instantiate(Content::LoadTemplate(id).Get());
}

void RuntimeTest::RunFrames(int count, double secondsEach) {
    for (int i = 0; i < count; ++i) {
        clock.Advance(secondsEach);
        MainLoop::RunFrame();
    }
}
