/*
 * Owns the one SDL window with its OpenGL ES context and ties it to the main loop. On screen, a
 * frame begins by applying display requests, feeding events to the devices and fitting the picture
 * into the window; drawing then goes straight to the window or through a scaled copy. An
 * off-screen window takes no part in frames and draws only when a capture is asked for.
 * Window::Open and Window::Close guard the single instance.
 */
#include "platform/render/window.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <optional>

#include "platform/base/application.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/devices/sdl_feed.h"
#include "platform/math/rect.h"
#include "platform/render/display.h"
#include "platform/render/gl/frame.h"
#include "platform/scene/main_loop.h"
#include "platform/scene/time.h"

namespace {

constexpr int DepthBits = 24;
constexpr int StencilBits = 8;

/// An open window. It is the owner of its subscriptions to the main loop.
class OpenWindow : public Tracked {
public:
    OpenWindow(SDL_Window* window, SDL_GLContext context, Window::Mode mode);
    ~OpenWindow() override;

    Bitmap Capture();

private:
    void BeginFrame();
    void ApplyRequest();
    void FitScreen();
    Devices::PointerMapping PointerMapping() const;
    void Draw();
    Ref<RenderTexture> DrawOffScreen();

    SDL_Window* const window;
    SDL_GLContext context;
    const bool isOnScreen;
    // Optional so that the destructor can release it while the context still exists; as a plain
    // member it would outlive the context.
    std::optional<gl::Device> device{std::in_place};
    std::optional<Display::Request> applied;
    /// The window in pixels, and the part of it that shows the screen.
    glm::ivec2 drawable{1};
    Rect picture{0, 0, 1, 1};
};

// Not a smart pointer: a program that ends without closing the window must not touch SDL from a static's destructor.
OpenWindow* current = nullptr;

OpenWindow::OpenWindow(SDL_Window* window, SDL_GLContext context, Window::Mode mode)
    : window(window), context(context), isOnScreen(mode == Window::Mode::OnScreen) {
    MainLoop::OnShutdown.Subscribe(this, Window::Close);
    if (!isOnScreen) return;
    MainLoop::OnFrameBegin.Subscribe(this, &OpenWindow::BeginFrame);
    MainLoop::OnDraw.Subscribe(this, &OpenWindow::Draw);
    Devices::OpenSdlFeed();
    // Has to come before FitScreen, which reads `applied`.
    ApplyRequest();
    FitScreen();
}

OpenWindow::~OpenWindow() {
    if (isOnScreen) {
        Devices::CloseSdlFeed();
        Display::PinSize(0, 0);
        Display::SetMonitorSize(0, 0);
    }
    // GL objects need their context to be deleted, and the context needs its window, so they go in
    // this order.
    device.reset();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void OpenWindow::BeginFrame() {
    ApplyRequest();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) Application::Quit();
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Time::SetFocused(false);
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Time::SetFocused(true);
        Devices::FeedSdlEvent(event, PointerMapping());
    }
    // After the events, because a resize may have been among them.
    FitScreen();
}

// Full screen keeps the desktop's mode and enlarges the picture, which never disturbs other windows.
void OpenWindow::ApplyRequest() {
    const Display::Request& wanted = Display::Requested();
    // Still empty on the first call, `applied` equals no request, so everything is set once.
    if (applied == wanted) return;
    // A change of vSync or cursor alone leaves the window as it is, and with it a size that the
    // user has dragged.
    if (!applied || applied->fullScreen != wanted.fullScreen || applied->width != wanted.width ||
        applied->height != wanted.height) {
        // Holds the wanted size in case the bounds cannot be read; the window then keeps that
        // size.
        SDL_Rect desktop{0, 0, wanted.width, wanted.height};
        SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &desktop);
        const int width = wanted.fullScreen ? desktop.w : std::min(wanted.width, desktop.w);
        const int height = wanted.fullScreen ? desktop.h : std::min(wanted.height, desktop.h);
        // Without a window manager nobody answers the request for full screen, so the window is sized for it too.
        if (!wanted.fullScreen) SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowSize(window, width, height);
        // Centres the window: 1280 wide on a desktop of 1920, it starts 320 from the desktop's
        // left edge.
        SDL_SetWindowPosition(window, desktop.x + (desktop.w - width) / 2, desktop.y + (desktop.h - height) / 2);
        if (wanted.fullScreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    SDL_GL_SetSwapInterval(wanted.vSync ? 1 : 0);
    SDL_ShowCursor(wanted.cursorVisible ? SDL_ENABLE : SDL_DISABLE);
    applied = wanted;
}

void OpenWindow::FitScreen() {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &bounds) == 0) {
        Display::SetMonitorSize(bounds.w, bounds.h);
    }
    SDL_GL_GetDrawableSize(window, &drawable.x, &drawable.y);
    // A size of 0 would later divide by zero in PointerMapping.
    drawable = glm::max(drawable, 1);
    const Display::WindowFit fit = Display::FitInWindow(Vector2(drawable), Vector2(applied->width, applied->height));
    picture = fit.place;
    Display::PinSize(static_cast<int>(fit.screen.x), static_cast<int>(fit.screen.y));
}

void OpenWindow::Draw() {
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0) return;
    // With equal sizes the frame needs no scaling and skips the detour through a texture.
    if (drawable == glm::ivec2(Display::Size())) {
        gl::DrawFrame(*device, gl::WindowTarget(drawable.x, drawable.y));
    } else {
        const Ref<RenderTexture> screen = DrawOffScreen();
        glBindFramebuffer(GL_READ_FRAMEBUFFER, gl::TargetOf(*screen).framebuffer);
        // Bound before the clear, which works on the draw framebuffer. The clear blackens the
        // borders that the picture leaves free.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        const glm::ivec4 edges(picture.x, picture.y, picture.Right(), picture.Top());
        glBlitFramebuffer(0, 0, screen->Width(), screen->Height(), edges[0], edges[1], edges[2], edges[3],
                          GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
    SDL_GL_SwapWindow(window);
}

Ref<RenderTexture> OpenWindow::DrawOffScreen() {
    Ref<RenderTexture> screen = Graphics::TemporaryTarget(Display::Width(), Display::Height());
    gl::DrawFrame(*device, screen);
    return screen;
}

// Draws a new frame instead of reading the window back, so it works in both modes and at the
// screen's own size, without borders.
Bitmap OpenWindow::Capture() {
    const Ref<RenderTexture> screen = DrawOffScreen();
    Bitmap bitmap(screen->Width(), screen->Height());
    gl::Activate(gl::TargetOf(*screen));
    // Four bytes per pixel meet GL's default row alignment at any width, so rows arrive without
    // padding.
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL delivers the bottom row first, so rows are swapped end for end. With a height of 5, rows
    // 0 and 4 and rows 1 and 3 trade places, and the middle one stays.
    for (int row = 0; row < bitmap.height / 2; ++row) {
        std::swap_ranges(&bitmap.At(0, row), &bitmap.At(0, row) + bitmap.width, &bitmap.At(0, bitmap.height - 1 - row));
    }
    // Blending may leave any alpha in the target, which would make holes in a saved picture.
    for (Color32& pixel : bitmap.pixels) pixel.a = UINT8_MAX;
    return bitmap;
}

Devices::PointerMapping OpenWindow::PointerMapping() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    const Vector2 windowSize = glm::max(size, 1);
    // SDL reports the pointer in window units, but the picture is measured in pixels. A window 800
    // wide with 1600 pixels gives 0.5, so a picture that starts at pixel 200 starts at unit 100.
    const Vector2 unitsPerPixel = windowSize / Vector2(drawable);
    return {windowSize, Vector2(picture.x, picture.y) * unitsPerPixel, picture.Size() * unitsPerPixel, Display::Size()};
}

void ChooseDrivers(Window::Mode mode) {
    if (mode == Window::Mode::OffScreen) {
        // The override priority beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody would read the quit event that SDL turns a signal into.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
#ifdef SDL_VIDEO_DRIVER_WAYLAND
    // Wayland cannot work without this folder, and its library prints a complaint of its own when it is tried.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
#endif
}

/// SDL falls back on drivers that show nothing; those count only when the environment asks for them.
bool HasDisplay() {
    // Needs the video subsystem running, since SDL returns null before that and a string_view
    // cannot take null.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

SDL_Window* CreateWindow(const std::string& title) {
    // The attributes count only for windows and contexts created after them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, CHAR_BIT);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, DepthBits);
    // The shaders with a stencil state depend on these bits.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, StencilBits);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Display::Requested().width,
                            Display::Requested().height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
}

}  // namespace

bool Window::Open(const std::string& title, Mode mode) {
    // Comes first because there is one `current`, and because a choice of driver takes effect only
    // when the video subsystem starts.
    Close();
    ChooseDrivers(mode);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("There is no display to open a window on: {}", SDL_GetError());
        return false;
    }
    if (mode == Mode::OnScreen && !HasDisplay()) {
        Log::Error("There is no display to open a window on.");
    } else {
        SDL_Window* window = CreateWindow(title);
        // Creating the context also makes it current, which the device built inside OpenWindow
        // relies on.
        if (SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr) {
            // From here on OpenWindow owns the window, the context and the hold on the video
            // subsystem. The failing paths below release them here instead.
            current = new OpenWindow(window, context, mode);
            return true;
        }
        // Logged before the window is destroyed, as further SDL calls may replace the error.
        Log::Error("OpenGL ES 3 is not available: {}", SDL_GetError());
        if (window) SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

// `current` is cleared before the delete, so a second call, even during destruction, does nothing.
void Window::Close() { delete std::exchange(current, nullptr); }
bool Window::IsOpen() { return current != nullptr; }

Bitmap Window::Capture() { return current ? current->Capture() : Bitmap(); }

bool Window::SaveScreenshot(const std::string& path) {
    if (!current) Log::Error("Cannot take the screenshot \"{}\" without a window.", path);
    // Without a window this stops at `current`, and an existing file at that path stays untouched.
    return current && Files::Replace(path, Capture().EncodePng());
}
