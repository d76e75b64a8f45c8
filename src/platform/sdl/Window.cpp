/*
 * Runs the app inside an SDL window. Each turn of the loop draws if something has changed, sleeps
 * until the next timer, draw or event, brings the app's clock up to the real one and then passes
 * on the input. Desktop is also the platform's Backend, giving it the mixer and the lateness of
 * its clock. runInWindow prepares SDL and the window around it, in an order that also decides the
 * teardown.
 */
#include "platform/sdl/Window.h"

#include "platform/Backend.h"
#include "platform/Platform.h"
#include "platform/core/CHandle.h"
#include "platform/sdl/Speaker.h"

#include <SDL.h>

namespace wt {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Millis shortestDrawGap = 15ms;
/// After a longer stall, such as the machine sleeping, the app goes on where it was and does not race to catch up.
constexpr Millis longestCatchUp = 1s;
constexpr Millis longestSleep = 250ms;

class Desktop final : private Backend {
public:
    Desktop(SDL_Window* window, const Config& config) : window_(window), size_(config.size), platform_(config, *this) {}

    void run(const std::function<std::shared_ptr<void>(Scope&)>& start) {
        const auto app = start(platform_.scope);
        // The clock starts after the app is made, so a slow start is not time to catch up on.
        epoch_ = Clock::now();
        while (!platform_.device.quitting()) {
            if (wantsDrawing() && realNow() - drawnAt_ >= shortestDrawGap) draw();
            SDL_Event event;
            bool arrived = SDL_WaitEventTimeout(&event, sleepTime());
            // The clock moves first, so that input meets an app already brought up to date.
            catchUp();
            for (; arrived; arrived = SDL_PollEvent(&event)) handle(event);
            followFocus();
        }
        // Closed while `app` still holds what `start` returned.
        platform_.scope.close();
    }

private:
    Mixer* mixer() override { return speaker_.mixer(); }
    Millis lateness(Millis now) const override { return epoch_ ? std::max(Millis(0), realNow() - now) : 0ms; }
    void keepAwake(bool awake) override { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }
    bool openUrl(const std::string& url) override { return SDL_OpenURL(url.c_str()) == 0; }

    Millis realNow() const { return Clock::now() - *epoch_; }
    bool wantsDrawing() const { return active_ && (stale_ || drawnTick_ != platform_.tickCount()); }

    int sleepTime() {
        Millis until = platform_.nextDue().value_or(realNow() + longestSleep);
        if (wantsDrawing()) until = std::min(until, drawnAt_ + shortestDrawGap);
        // Rounded up because 0.4 ms would otherwise become 0 and the loop would spin until the
        // time came; something already overdue does give 0, which only polls.
        return int(std::ceil(std::clamp(until - realNow(), Millis(0), longestSleep).count()));
    }

    void catchUp() {
        // With the app at 3 s and the real clock at 10 s, the epoch shifts by 6 s, realNow()
        // becomes 4 s and the app advances by 1 s.
        if (const Millis excess = realNow() - platform_.timers.now() - longestCatchUp; excess > 0ms)
            *epoch_ += std::chrono::duration_cast<Clock::duration>(excess);
        // While frames run, the next tick shows what a timer has changed.
        stale_ |= platform_.frameRate() == 0;
        platform_.advanceTo(realNow());
    }

    void draw() {
        drawnAt_ = realNow();
        drawnTick_ = platform_.tickCount();
        stale_ = false;
        std::vector<SDL_Rect> rects;
        for (const PixelRect& r : platform_.draw()) rects.push_back({r.left, r.top, r.width(), r.height()});
        // An exposed or resized window has lost its contents, so the whole picture is copied, not
        // just what changed.
        if (std::exchange(exposed_, false)) rects = {{0, 0, size_.width, size_.height}};
        // Fetched for every draw because a resize invalidates the window's surface.
        SDL_Surface* screen = SDL_GetWindowSurface(window_);
        if (rects.empty() || !screen) return;

        // Wraps the picture's pixels without copying; freeing the surface leaves them alone. The
        // format ignores the top byte, so alpha plays no part.
        const CHandle<SDL_Surface, SDL_FreeSurface> picture(
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(platform_.picture().pixels.data()),
                                               size_.width, size_.height, 32, size_.width * 4, SDL_PIXELFORMAT_RGB888));
        if (screen->w != size_.width || screen->h != size_.height) {
            // The window manager has insisted on another size; layouts are made once, so the picture is stretched.
            SDL_BlitScaled(picture.get(), nullptr, screen, nullptr);
            SDL_UpdateWindowSurface(window_);
            return;
        }
        // SDL_LowerBlit does no clipping, so the rectangles must lie within the picture.
        for (SDL_Rect rect : rects) SDL_LowerBlit(picture.get(), &rect, screen, &rect);
        SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size()));
    }

    // Scales from the window's size to the stage's: x = 400 in a window 800 wide is 640 on a stage
    // 1280 wide.
    Point onStage(int x, int y) const {
        int width = 1, height = 1;
        SDL_GetWindowSize(window_, &width, &height);
        return {double(x) * size_.width / width, double(y) * size_.height / height};
    }

    void handle(const SDL_Event& event) {
        Input& input = platform_.input;
        // Moving the pointer with nothing pressed is the one event that does not ask for a redraw.
        stale_ |= event.type != SDL_MOUSEMOTION || input.pressed();
        switch (event.type) {
        case SDL_QUIT: return platform_.device.quit();
        case SDL_MOUSEMOTION: return input.move(onStage(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return handleButton(event.button);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return handleFinger(event.tfinger);
        case SDL_KEYDOWN: return handleKey(event.key);
        case SDL_TEXTINPUT: return input.type(event.text.text);
        case SDL_WINDOWEVENT: return handleWindow(event.window);
        default: return;
        }
    }

    void handleButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        const Point at = onStage(event.x, event.y);
        event.state == SDL_PRESSED ? platform_.input.press(at) : platform_.input.release(at);
    }

    void handleFinger(const SDL_TouchFingerEvent& event) {
        // Trackpads report fingers too, but the pointer they move already arrives as mouse events.
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        // SDL gives finger positions as fractions of the window: 0.25 across a stage 1280 wide is
        // 320.
        const Point at{event.x * double(size_.width), event.y * double(size_.height)};
        // Gives 1 to 16,777,216, which fits an int and is never 0.
        const int finger = 1 + int(event.fingerId & 0xFFFFFF);
        if (event.type == SDL_FINGERDOWN) platform_.input.press(at, finger);
        if (event.type == SDL_FINGERMOTION) platform_.input.move(at, finger);
        if (event.type == SDL_FINGERUP) platform_.input.release(at, finger);
    }

    void handleKey(const SDL_KeyboardEvent& event) {
        switch (event.keysym.sym) {
        // These keys produce no SDL_TEXTINPUT event, so they are passed on as control characters.
        case SDLK_BACKSPACE: return platform_.input.type("\b");
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return platform_.input.type("\n");
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            if (!event.repeat) platform_.device.pressKey(DeviceKey::Back);
            return;
        case SDLK_MENU:
        case SDLK_AC_SEARCH: return platform_.device.pressKey(DeviceKey::Other);
        case SDLK_q:
            if (event.keysym.mod & KMOD_CTRL) platform_.device.quit();
            return;
        default: return;
        }
    }

    void handleWindow(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED) exposed_ = true;
        // The exchange lets only real changes through, so a second minimise event emits nothing.
        if (event.event == SDL_WINDOWEVENT_MINIMIZED && std::exchange(active_, false))
            platform_.device.deactivated.emit();
        if ((event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED) &&
            !std::exchange(active_, true))
            platform_.device.activated.emit();
    }

    /// Text input brings up the on-screen keyboard, where there is one.
    void followFocus() {
        const bool typing = platform_.input.focus().onStage();
        // This runs after every wake, so SDL is asked only when the state differs.
        if (typing != bool(SDL_IsTextInputActive())) typing ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    SDL_Window* window_;
    PixelSize size_;
    Speaker speaker_;
    // Empty until run() starts the clock; lateness() is 0 till then, and realNow() must not be
    // called.
    std::optional<Clock::time_point> epoch_;
    // Built after the speaker and the epoch, which the Backend methods read, and destroyed before
    // them.
    Platform platform_;
    bool active_ = true;
    bool stale_ = true;
    bool exposed_ = false;
    long drawnTick_ = 0;
    // One gap before zero, so the first draw need not wait.
    Millis drawnAt_ = -shortestDrawGap;
};

} // namespace

std::optional<std::string> runInWindow(Config config, std::optional<PixelSize> windowSize,
                                       const std::function<std::shared_ptr<void>(Scope&)>& start) {
    // Without this a touch would also arrive as a mouse event and count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_DisplayMode desktop{};
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_GetDesktopDisplayMode(0, &desktop) != 0)
        return std::string("cannot open the display: ") + SDL_GetError();
    // The deleter runs even for a null pointer. Declared before the window, it calls SDL_Quit
    // after the window is gone.
    const std::shared_ptr<void> quitAtEnd(nullptr, [](void*) { SDL_Quit(); });

    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL falls back on a driver that shows nothing, and a parent would only hear music.
    if (driver == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        return "cannot open the display: there is no screen";
    // X11 takes pixels directly; going through OpenGL would only cost time and memory.
    if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    config.facts.resolution = {desktop.w, desktop.h};
    config.size = windowSize.value_or(config.facts.resolution);
    const CHandle<SDL_Window, SDL_DestroyWindow> window(
        SDL_CreateWindow("Wobbletune", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.size.width,
                         config.size.height, windowSize ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP));
    if (!window) return std::string("cannot open a window: ") + SDL_GetError();
    // The temporary ends with this statement, so its audio device is closed before the window and
    // SDL.
    Desktop(window.get(), config).run(start);
    return std::nullopt;
}

} // namespace wt
