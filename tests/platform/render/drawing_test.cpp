/*
 * Draws real pictures into an off-screen window and checks single pixels of them. The fixture
 * opens the window, pins its size and adds the main camera; a test then adds squares, lights or
 * further cameras and reads colours through PixelAt or SeenAt. Each read captures a new picture,
 * so changes made between two reads show in the second. Many tests repeat their checks at several
 * quality levels, because the level decides how a picture is made and which parts are skipped.
 */
#include <cstdlib>

#include "platform/base/application.h"
#include "platform/base/files.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/graphics.h"
#include "platform/render/image_effect.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/render/shaders/shader_source.h"
#include "platform/render/window.h"
#include "support/runtime_fixture.h"

namespace {

constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Green{0, 255, 0, 255};
constexpr Color32 Blue{0, 0, 255, 255};
constexpr Color32 Black{0, 0, 0, 255};

/// A screen of 100 x 100 pixels whose camera sees from -10 to 10 at z = 0.
class Drawing : public RuntimeTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Window::Open("Test", Window::Mode::OffScreen));
        // Fixes 5 pixels to a unit at z = 0: 20 units, seen at 90 degrees from 10 away, across 100
        // pixels. The point (-6, 5) is therefore pixel (20, 75).
        Display::PinSize(100, 100);
        camera = AddCamera("Main Camera");
    }
    void TearDown() override { Window::Close(); }

    static Camera* AddCamera(const std::string& name) {
        auto* added = SceneObject::Create(name)->Add<Camera>();
        added->fieldOfView = 90;
        added->Object().SetPosition({0, 0, -10});
        return added;
    }

    /// Four units wide, facing the camera.
    static MeshRenderer* AddSquare(Vector3 position, Color32 color, std::string_view shader = "Unlit") {
        auto* square = SceneObject::Create("Square")->Add<MeshRenderer>();
        square->Object().SetPosition(position);
        square->mesh = std::make_shared<Mesh>();
        // Clockwise as the camera sees them, which makes this side the front; the normal points
        // the same way.
        for (const Vector2& corner : {Vector2(-2, -2), Vector2(-2, 2), Vector2(2, 2), Vector2(2, -2)}) {
            square->mesh->vertices.push_back({Vector3(corner, 0), -Math::Forward});
        }
        square->mesh->indices = {0, 1, 2, 0, 2, 3};
        square->mesh->Finish();
        square->materials = {Material::Create(Shader::Find(shader))};
        square->materials[0]->color = color.ToColor();
        return square;
    }

    // Captured rows run from the top and y here counts up from the bottom, so y = 75 reads row 24.
    static Color32 PixelAt(int x, int y) { return Window::Capture().At(x, Display::Height() - 1 - y); }
    Color32 SeenAt(Vector3 point) const {
        const glm::ivec3 pixel(camera->WorldToScreenPoint(point));
        return PixelAt(pixel.x, pixel.y);
    }

    Camera* camera = nullptr;
};

TEST_F(Drawing, EveryShaderBuilds) {
    Graphics::WarmUpShaders();
    // Comparing with an empty list, rather than its size, prints the warnings if there are some.
    EXPECT_EQ(log.Lines(Log::Level::Warning), std::vector<std::string>());
    for (const ShaderSource& source : SurfaceShaders()) EXPECT_TRUE(Graphics::Supports(Shader::Find(source.name)));
}

TEST_F(Drawing, OnlyFrontFacesShowAlsoWhenMirroredAtEveryQuality) {
    AddSquare({-6, 5, 0}, Red);
    // A negative scale reverses the order of the corners on screen, yet this is still the front.
    // The third square is truly turned round and has to vanish.
    AddSquare({0, 5, 0}, Green)->Object().SetLocalScale({-1, 1, 1});
    AddSquare({6, 5, 0}, Blue)->Object().SetRotation(Math::Euler(0, 180, 0));
    for (int level = 0; level < 3; ++level) {
        Quality::SetLevel(level);
        EXPECT_EQ(PixelAt(20, 75), Red) << level;
        EXPECT_EQ(SeenAt({0, 5, 0}), Green) << level;
        EXPECT_EQ(SeenAt({6, 5, 0}), Black) << level;
    }
}

TEST_F(Drawing, ALaterCameraDrawsItsLayersInColourOverTheGreyPicture) {
    AddSquare({-5, 0, 0}, Red);
    AddSquare({5, 0, 0}, Red)->Object().layer = Layer::Player;
    Camera* over = AddCamera("Over");
    over->depth = 1;
    // Clears depth and keeps the colours, so the grey picture stays and the square on the Player
    // layer can be drawn again over its own grey copy.
    over->clear = CameraClear::Depth;
    over->cullingMask = LayerMask::Of({Layer::Player});
    camera->Object().Add<Grayscale>();
    // Enabled last, yet still drawn first.
    camera->SetEnabled(false);
    camera->SetEnabled(true);

    for (int level = 0; level < 2; ++level) {
        Quality::SetLevel(level);
        const Color32 grey = SeenAt({-5, 0, 0});
        EXPECT_TRUE(grey.r > 0 && grey.r == grey.g && grey.g == grey.b) << level;
        EXPECT_EQ(SeenAt({5, 0, 0}), Red) << level;
    }
}

TEST_F(Drawing, CostlyEffectsRunOnlyAtTheHighestQuality) {
    struct Costly : ImageEffect {
        int runs = 0;
        bool IsCostly() const override { return true; }
        void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override {
            ++runs;
            // An effect has to fill its destination itself; without this copy the red square would
            // be lost at the highest level.
            Graphics::Blit(source, destination);
        }
    };
    AddSquare({0, 5, 0}, Red);
    const Costly* effect = camera->Object().Add<Costly>();
    for (int level = 0; level < 3; ++level) {
        Quality::SetLevel(level);
        EXPECT_EQ(SeenAt({0, 5, 0}), Red);
        // SeenAt draws one picture, so the count goes from 0 to 1 at level 2 and no further.
        EXPECT_EQ(effect->runs, level == 2 ? 1 : 0);
    }
}

TEST_F(Drawing, ACostlyCameraFillsItsTextureOnlyAtTheHighestQuality) {
    AddSquare({0, 0, 0}, Red)->Object().layer = Layer::Player;
    Camera* mirror = AddCamera("Mirror");
    // Draws before the main camera, so its texture is ready when the glass shows it.
    mirror->depth = -1;
    mirror->isCostly = true;
    mirror->cullingMask = LayerMask::Of({Layer::Player});
    mirror->backgroundColor = Blue.ToColor();
    mirror->targetTexture = std::make_shared<RenderTexture>();
    camera->cullingMask = LayerMask::Of({Layer::Default});
    MeshRenderer* glass = AddSquare({0, 5, 0}, Color32{255, 255, 255, 255});
    // The whole glass shows the middle of the texture, where the mirror camera sees the red
    // square.
    for (MeshVertex& vertex : glass->mesh->vertices) vertex.uv = Vector2(0.5f);
    glass->materials[0]->mainTexture = mirror->targetTexture;
    for (int level = 0; level < 3; ++level) {
        Quality::SetLevel(level);
        // Below the highest level the texture still receives its background colour, but no
        // objects.
        EXPECT_EQ(SeenAt({0, 5, 0}), level == 2 ? Red : Blue) << level;
        // The main camera leaves out the Player layer, so the square itself must not appear.
        EXPECT_EQ(SeenAt({0, 0, 0}), Black) << level;
    }
}

TEST_F(Drawing, OverlappingShadowsDarkenTheFloorOnce) {
    camera->backgroundColor = Color::White();
    camera->Object().SetPosition({0, 6, -10});
    // The light falls at 45 degrees towards -z, so a caster at (0, 2, 2) throws its shadow on the
    // floor at the origin. The casters face the sun and turn their backs to the camera, which
    // keeps them out of the picture.
    SceneObject::Create("Sun")->Add<Light>()->Object().SetRotation(Math::Euler(45, 180, 0));
    const auto addCaster = [] {
        MeshRenderer* caster = AddSquare({0, 2, 2}, Red);
        caster->castsShadow = true;
        caster->Object().SetRotation(Math::Euler(0, 180, 0));
    };
    addCaster();
    const Color32 once = SeenAt({0, 0, 0});
    addCaster();
    EXPECT_LT(once.g, 200);
    // The second caster covers the same spot, and its shadow must not be laid over the first.
    EXPECT_EQ(SeenAt({0, 0, 0}), once);
    Quality::Settings().shadows = false;
    EXPECT_EQ(SeenAt({0, 0, 0}).g, 255);
}

TEST_F(Drawing, APortalShowsOnlyTheContentWithItsNumber) {
    // The opening adds no colour of its own; it marks its pixels with the number 3.
    AddSquare({0, 0, 0}, Blue, "Portal/Opening")->propertyBlock = {{"_StencilReferenceID", 3}};
    MeshRenderer* room = AddSquare({0, 0, 1}, Green, "Portal/Content");
    room->Object().SetLocalScale(Vector3(4));
    EXPECT_EQ(SeenAt({0, 0, 0}), Black);
    // The room is 16 units wide and the opening 4. With matching numbers it shows at the centre,
    // while at x = 4 it lies outside the opening and stays hidden.
    room->propertyBlock = {{"_StencilReferenceID", 3}};
    EXPECT_EQ(SeenAt({0, 0, 0}), Green);
    EXPECT_EQ(SeenAt({4, 0, 0}), Black);
}

TEST_F(Drawing, TheOverlayShowsPicturesAndTargetsUprightAndClipped) {
    AddSquare({0, 5, 0}, Red);
    // The camera now fills a texture, so the screen shows just what the overlay draws.
    camera->targetTexture = std::make_shared<RenderTexture>();
    camera->backgroundColor = Blue.ToColor();
    const Ref<Texture> picture = Texture::FromBitmap(Bitmap(2, 2, Blue));
    picture->filter = TextureFilter::Point;
    Graphics::OnDrawOverlay.Subscribe(camera, [&](DrawList& list) {
        list.AddRect({0, 0, 50, 100}, Color::White(), camera->targetTexture);
        // The picture spans x from 50 to 100, but the clip ends at 90, which leaves pixel 95
        // black.
        list.PushClip({50, 0, 40, 100});
        list.AddRect({50, 0, 50, 100}, Color::White(), picture);
    });
    EXPECT_EQ(PixelAt(25, 75), Red);
    EXPECT_EQ(PixelAt(25, 25), Blue);
    EXPECT_EQ(PixelAt(95, 25), Black);

    // A change after the texture was first drawn has to reach the screen. Row 0 is the top one, so
    // the green appears at y = 75.
    picture->Write(0, 0, Bitmap(1, 1, Green));
    EXPECT_EQ(PixelAt(60, 75), Green);
    EXPECT_EQ(PixelAt(60, 25), Blue);
}

TEST_F(Drawing, ADamagedPictureIsLoggedOnceByName) {
    // Content is looked up in the folder that this test may write to.
    Application::contentFolder = Application::dataFolder;
    const auto texture = std::make_shared<Texture>();
    texture->file = "broken.png";
    // A PNG's signature and header chunk take 33 bytes, so the cut at 45 leaves the size readable
    // and breaks off what follows.
    ASSERT_TRUE(Files::Replace(texture->FilePath(), Bitmap(8, 8, Red).EncodePng().substr(0, 45)));
    AddSquare({0, 0, 0}, Red)->materials[0]->mainTexture = texture;
    Window::Capture();
    Window::Capture();
    EXPECT_EQ(log.Count("broken.png"), 1);
}

TEST_F(Drawing, MeshesOutliveTheWindow) {
    AddSquare({0, 0, 0}, Red);
    Window::Capture();
    // Replaces the window after the mesh was drawn in the first one, so whatever was uploaded
    // there has to be made again.
    ASSERT_TRUE(Window::Open("Again", Window::Mode::OffScreen));
    EXPECT_EQ(SeenAt({0, 0, 0}), Red);
}

// Stays outside the fixture, which would open a window. Removing the variables lasts for the rest
// of the process.
TEST(Window, WithoutADisplayItFailsWithOneLine) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"})
        unsetenv(variable);
    const Log::Capture log;
    EXPECT_FALSE(Window::Open("Test"));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Count("no display"), 1);
}

}  // namespace
