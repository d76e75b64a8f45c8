/*
 * Runs the app on a virtual clock and works it through simulated input. The constructor sets up
 * folders, a server if none is named, the platform and then the document; from there, input and
 * time go through act, which does nothing once the app has quit. Waiting is built on tick, and the
 * gestures on press, move and release. Clips are looked up by walking the visible display tree,
 * and touchPoint decides whether the pointer can reach one. Sounds, events and log lines pile up
 * in public lists that the waits and callers read.
 */
#include "drive/Driver.h"

#include "platform/headless/Headless.h"
#include "platform/headless/TempFolder.h"
#include "server/SiteServer.h"
#include "shell/DocumentClass.h"

#include <ctime>

namespace wt::drive {
namespace {

// Counts this thread's work alone, in milliseconds: 2 s and 500,000 ns give 2000.5.
double processorMillis() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

// A hidden clip is skipped with everything below it, and the starting clip itself is not tested.
// Parents come before their children and siblings keep their order, so the last one found is drawn
// on top.
void collect(const Clip& clip, const std::function<bool(const Clip&)>& test, std::vector<Clip>& found) {
    for (const Clip& child : clip.children()) {
        if (!child.visible()) continue;
        if (test(child)) found.push_back(child);
        collect(child, test, found);
    }
}

std::string describe(const Clip& clip) {
    return clip ? fmt::format("{} ({})", clip.name(), clip.symbolName()) : "a clip that is not there";
}

} // namespace

// Members are destroyed in reverse order: the document goes before the platform it runs on, and
// the temporary folder goes last.
struct Driver::Parts {
    TempFolder temporary;
    std::optional<SiteServer> server;
    std::optional<Headless> headless;
    std::optional<DocumentClass> document;
};

// The parts exist before the body runs, because the config already needs the temporary folder. The
// log sink keeps `this`, which stays valid as a Driver can be neither copied nor moved.
Driver::Driver(const Options& options) : parts_(std::make_unique<Parts>()) {
    const Config config{.size = options.size,
                        .appDirectory = options.appDirectory.empty() ? builtContent("app") : options.appDirectory,
                        .storage = options.storage.empty() ? parts_->temporary / "storage" : options.storage,
                        .picturesFolder = parts_->temporary / "pictures",
                        .facts = {.architecture = options.architecture, .resolution = options.size},
                        .seed = options.seed,
                        .logSink = [this, verbose = options.verbose](const std::string& line) {
                            logLines.push_back(line);
                            if (verbose) fmt::print(stderr, "{}\n", line);
                        }};
    if (const auto problem = checkFolders(config)) throw std::runtime_error(*problem);
    if (options.server.empty() && !options.addresses) parts_->server.emplace(SiteServer::Options{builtContent("site")});

    // The listeners are added before the document is made, so that sounds and events from its
    // start are recorded too.
    Platform& app = parts_->headless.emplace(config).platform;
    // Not through a scope, so that these do not count among the app's own listeners.
    app.sound.started.add([this](const std::string& path, bool found) { sounds.push_back({now(), path, found}); });
    app.stage.anyEvent.add([this](const std::string& name) { events.push_back({now(), name}); });
    parts_->document.emplace(
        app.scope, options.addresses.value_or(Addresses::servedBy(server() ? server()->url() : options.server)));
}

// Defined here because the unique_ptr needs the full Parts type to delete it, and the header only
// declares it.
Driver::~Driver() = default;

Platform& Driver::platform() const { return parts_->headless->platform; }
App& Driver::app() const { return parts_->document->app(); }
SiteServer* Driver::server() const { return parts_->server ? &*parts_->server : nullptr; }
const std::vector<std::string>& Driver::openedUrls() const { return parts_->headless->openedUrls; }
Clip Driver::stage() const { return platform().stage.root(); }
std::string Driver::photoFolder() const { return parts_->temporary / "pictures"; }
SceneFrame Driver::scene() const { return app().scenes.current(); }
bool Driver::quit() const { return platform().device.quitting(); }
Millis Driver::now() const { return platform().timers.now(); }
Rect Driver::screen() const {
    return {0, 0, double(platform().stage.size().width), double(platform().stage.size().height)};
}

void Driver::act(const Action& action) {
    if (quit()) return;
    const double start = timing ? processorMillis() : 0;
    action();
    if (timing) untimedWork_ += processorMillis() - start;
}

// When timing, a frame's cost is all the work done through act since the last frame, including
// input. A press of 2 ms, a tick of 3 and a drawing of 4 make a frame of 9, and the exchange
// starts the next one from zero.
void Driver::tick(int count) {
    for (; count > 0; --count) {
        act([this] { parts_->headless->tick(); });
        if (!timing) continue;
        act([this] { platform().draw(); });
        timing->sinceLastTouch += timing->frames.emplace_back(std::exchange(untimedWork_, 0));
    }
}

// When timing, whole frames are ticked one by one so that each is drawn and measured; advanceTo
// then covers what is left. Otherwise it covers the whole time at once.
void Driver::wait(Millis duration) {
    const Millis end = now() + duration;
    while (timing && !quit() && now() + frameTime <= end) tick();
    act([&] { platform().advanceTo(end); });
}

// The condition is tested before the limit, so a limit of zero still looks once and success on the
// last tick counts. The check for quitting is needed because ticks then do nothing and the clock
// would stand still.
bool Driver::waitUntil(const std::function<bool()>& condition, Millis limit) {
    for (const Millis end = now() + limit; !condition(); tick())
        if (now() >= end || quit()) return false;
    return true;
}

void Driver::await(const std::string& what, const std::function<bool()>& condition, Millis limit) {
    if (!waitUntil(condition, limit))
        throw Stuck(fmt::format("waited in vain for {}, on {} {}", what, scene().scene, scene().frame));
}

void Driver::awaitScene(SceneFrame wanted, Millis limit) {
    await(
        fmt::format("{} {}", wanted.scene, wanted.frame), [&] { return scene() == wanted; }, limit);
}

// The test stores each clip it finds, so the one returned is the one that was just reachable.
Clip Driver::awaitClip(const std::string& name, Millis limit) {
    Clip clip;
    await(
        name, [&] { return touchPoint(clip = find(name)).has_value(); }, limit);
    return clip;
}

// Looks through events already recorded, so one raised by the press itself is found. Its time can
// equal lastPress_, hence `>=`.
void Driver::awaitEvent(const std::string& name, Millis limit) {
    const auto isIt = [&](const Event& event) { return event.name == name && event.time >= lastPress_; };
    await(
        "the event " + name, [&] { return std::ranges::any_of(events, isIt); }, limit);
}

void Driver::press(Point at, int finger) {
    lastPress_ = now();
    act([&] { platform().input.press(at, finger); });
}

void Driver::move(Point at, int finger) {
    act([&] { platform().input.move(at, finger); });
}

// Set to zero before the release is handled, so that the work of the release counts towards the
// time since the touch.
void Driver::release(Point at, int finger) {
    if (timing) timing->sinceLastTouch = 0;
    act([&] { platform().input.release(at, finger); });
}

void Driver::key(DeviceKey key) {
    act([&] { platform().device.pressKey(key); });
}

void Driver::type(std::string_view text) {
    act([&] { platform().input.type(text); });
}

void Driver::deactivate() {
    act([&] { platform().device.deactivated.emit(); });
}

void Driver::activate() {
    act([&] { platform().device.activated.emit(); });
}

void Driver::tap(Point at) {
    press(at);
    release(at);
    tick();
}

void Driver::tap(const Clip& clip) {
    const auto point = touchPoint(clip);
    if (!point) throw Stuck("cannot touch " + describe(clip));
    tap(*point);
}

// Needs at least one point. With steps of 60, a stretch of 150 pixels takes 3 moves of 50; two
// equal points still get one move.
void Driver::stroke(const std::vector<Point>& points, double stepPixels) {
    press(points.front());
    tick();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const int steps = std::max(1, int(std::ceil(distance(points[i - 1], points[i]) / stepPixels)));
        for (int step = 1; step <= steps; ++step) {
            move(points[i - 1] + (points[i] - points[i - 1]) * (double(step) / steps));
            tick();
        }
    }
    release(points.back());
    tick();
}

// The grip may lie off the centre, so the same offset is added to the goal: held 10 pixels to the
// right, the clip is released 10 pixels to the right of `to`. Clamping to the screen can leave it
// short of there.
void Driver::drag(const Clip& clip, Point to) {
    const auto grip = touchPoint(clip);
    if (!grip) throw Stuck("cannot pick up " + describe(clip));
    stroke({*grip, screen().grown(-1).clamp(to + (*grip - clip.stageBounds().centre()))});
}

// Finds the nearest clip with a view, from this one upward, and drags it until the middle of the
// clip lies in the central 80% of the window. A drag covers at most 30% of the window from its
// centre value: in a window 600 high, a clip 400 below the centre gives a drag of 180 upward, from
// 90 below the centre to 90 above.
void Driver::scrollTo(const Clip& clip) {
    Clip content = clip;
    while (content && !content.view()) content = content.parent();
    const Rect window = content.stageBounds().intersected(screen());
    const Rect comfortable = Rect::around(window.centre(), window.width * 0.8, window.height * 0.8);
    for (int attempt = 0; content && attempt < 80; ++attempt) {
        const Point middle = clip.stageBounds().centre();
        if (comfortable.contains(middle) && touchPoint(clip)) return;
        const Point way = Rect::around({}, window.width * 0.6, window.height * 0.6).clamp(window.centre() - middle);
        const Point before = content.view()->topLeft(), from = window.centre() - way * 0.5;
        press(from);
        for (int step = 1; step <= 10; ++step) {
            move(from + way * (step / 10.0));
            tick();
        }
        tick(12); // a finger that rests before it lifts starts no glide
        release(from + way);
        tick(30);
        // A view that hardly moved is at the end of its range. A clip near that end may never
        // reach the central part, so being touchable is enough below.
        if (!content.view() || distance(before, content.view()->topLeft()) < 1) break;
    }
    if (!touchPoint(clip)) throw Stuck("cannot scroll to " + describe(clip));
}

std::vector<Clip> Driver::findAll(const std::function<bool(const Clip&)>& test, const Clip& root) const {
    std::vector<Clip> found;
    collect(root == Clip() ? stage() : root, test, found);
    return found;
}

Clip Driver::find(std::string_view name, const Clip& root) const {
    const auto found =
        findAll([name](const Clip& clip) { return clip.name() == name || clip.symbolName() == name; }, root);
    return found.empty() ? Clip() : found.back();
}

// Tries up to 225 points in a 15 by 15 grid, the outermost at 7/16 of the box's size from its
// centre. The top and bottom rows of a ring are walked in full, the others only at their two ends.
// In ring 0 the row counts as full, which avoids a step of zero.
std::optional<Point> Driver::touchPoint(const Clip& clip) const {
    const Rect box = clip.stageBounds().intersected(screen().grown(-1));
    if (!clip.onStage() || box.empty()) return std::nullopt;
    // From the middle outward, ring by ring.
    constexpr int rings = 8;
    for (int ring = 0; ring < rings; ++ring) {
        for (int row = -ring; row <= ring; ++row) {
            for (int column = -ring; column <= ring; column += std::abs(row) == ring ? 1 : 2 * ring) {
                const Point at = box.centre() + Point{box.width * column, box.height * row} * (0.5 / rings);
                if (clip.contains(platform().input.targetAt(at))) return at;
            }
        }
    }
    return std::nullopt;
}

// Raises no error itself: failed reading passes empty text to the parser, and failed parsing gives
// a default Xml.
Xml Driver::readXml(const std::string& path) const {
    return Xml::parse(platform().files.read(appFile(path)).value_or("")).value_or(Xml{});
}

void Driver::savePicture(const std::string& path) {
    if (!writeWholeFile(path, platform().snapshot().toPng())) throw std::runtime_error("cannot write " + path);
}

bool Driver::heard(std::string_view partOfPath) const {
    return std::ranges::any_of(sounds, [&](const SoundPlay& play) { return contains(play.path, partOfPath); });
}

} // namespace wt::drive
