#pragma once

#include "kit/Addresses.h"
#include "kit/Scenes.h"
#include "platform/Scope.h"
#include "platform/core/Strings.h"
#include "platform/storage/Xml.h"

#include <stdexcept>

namespace wt {

class SiteServer;
struct App;

namespace drive {

/// The app did not do what a child would need it to.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    PixelSize size{1280, 720};
    std::uint64_t seed = 1;
    std::string architecture = "ARM";
    std::string appDirectory;           ///< the built one when empty
    std::string storage;                ///< a new temporary one when empty
    std::string server;                 ///< when empty, the built site is served on a free loopback port
    std::optional<Addresses> addresses; ///< in place of `server`
    bool verbose = false;               ///< print the app's log
};

/// The real app, headless on a virtual clock. It acts only as a child or a device could, with pointer, keys and time,
/// and finds its way by looking at the display tree. What cannot be done throws `Stuck`.
class Driver {
public:
    struct SoundPlay {
        Millis time;
        std::string path;
        bool found;
    };
    struct Event {
        Millis time;
        std::string name;
    };
    /// In milliseconds of this thread's processor time, so that a busy machine hardly changes them.
    struct Timing {
        std::vector<double> frames;
        double sinceLastTouch = 0;
    };

    explicit Driver(const Options& options = {});
    ~Driver();

    // Time.

    void wait(Millis duration);
    void tick(int count = 1);
    /// Looks once a tick.
    bool waitUntil(const std::function<bool()>& condition, Millis limit = 30s);
    void await(const std::string& what, const std::function<bool()>& condition, Millis limit = 30s);
    void awaitScene(SceneFrame scene, Millis limit = 30s);
    /// Waits for a clip of that instance or library name that the pointer can reach.
    Clip awaitClip(const std::string& name, Millis limit = 30s);
    /// One raised since the last press.
    void awaitEvent(const std::string& name, Millis limit = 30s);

    // The device.

    void press(Point at, int finger = 0);
    void move(Point at, int finger = 0);
    void release(Point at, int finger = 0);
    void key(DeviceKey key);
    void type(std::string_view text);
    void deactivate();
    void activate();

    // A child's gestures. Each takes a few ticks, and ends with one.

    void tap(Point at);
    /// On a point where the pointer really reaches it.
    void tap(const Clip& clip);
    /// Presses on the first point, moves through the others in steps of at most `stepPixels` a tick, and releases.
    void stroke(const std::vector<Point>& points, double stepPixels = 60);
    /// So that the middle of its box comes to lie on `to`.
    void drag(const Clip& clip, Point to);
    void drag(const Clip& clip, const Clip& target) { drag(clip, target.stageBounds().centre()); }
    /// Drags the scroller that it lies in until it is well within the screen and still.
    void scrollTo(const Clip& clip);

    // Looking.

    Clip stage() const;
    /// The topmost shown clip of that instance or library name anywhere below `root`, by default the stage.
    Clip find(std::string_view name, const Clip& root = {}) const;
    /// All shown objects that pass the test, bottom first.
    std::vector<Clip> findAll(const std::function<bool(const Clip&)>& test, const Clip& root = {}) const;
    /// A point of the screen at which a press goes to the clip or to something inside it.
    std::optional<Point> touchPoint(const Clip& clip) const;
    SceneFrame scene() const;
    bool quit() const;
    Millis now() const;
    Rect screen() const;
    /// A catalogue of the app directory.
    Xml readXml(const std::string& path) const;
    void savePicture(const std::string& path);
    /// Where the device keeps the photos that the app takes.
    std::string photoFolder() const;

    /// All since the start; clear them at will.
    std::vector<SoundPlay> sounds;
    std::vector<Event> events;
    std::vector<std::string> logLines;
    bool heard(std::string_view partOfPath) const;

    /// While set, every tick is drawn and timed.
    std::optional<Timing> timing;

    // For tests, and for tools that set up faults.

    Platform& platform() const;
    App& app() const;
    /// Null when another server was named.
    SiteServer* server() const;
    const std::vector<std::string>& openedUrls() const;

private:
    void act(const Action& action);

    struct Parts;
    std::unique_ptr<Parts> parts_;
    Millis lastPress_{0};
    double untimedWork_ = 0;
};

} // namespace drive
} // namespace wt
