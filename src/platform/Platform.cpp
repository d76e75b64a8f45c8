/*
 * Drives the app's clock and owns the services that run on it. `advanceTo` repeatedly takes the
 * earliest of the next timer and the next frame tick, dispatches it, and destroys retired objects
 * before looking again. The rest loads and caches art, takes snapshots and counts live tasks.
 */
#include "platform/Platform.h"

#include "platform/art/ArtReader.h"

namespace wt {
namespace {

// A sum of frame times may fall a hair short of the tick that it means.
constexpr Millis rounding{1e-6};

} // namespace

// Members are built in the order the header declares them, and later ones receive earlier ones
// such as `log` and `timers`, so that order matters.
Platform::Platform(const Config& config, Backend& backend)
    : log(config.logSink), random(config.seed), files(config.appDirectory, config.storage, log),
      device(config.facts, config.picturesFolder, backend), sound(timers, files, backend, log), http(timers, log),
      stage(config.size, files.locate(appFile("fonts")), sound, log), input(stage, timers), tweens(timers),
      compositor_(config.size) {}

Platform::~Platform() {
    // Tasks end while the services they use still exist; objects retired by their teardowns are
    // destroyed next.
    scope.close();
    destroyRetired();
    sound.stopAll();
}

std::optional<Millis> Platform::nextTick() const {
    if (frameRate_ <= 0) return std::nullopt;
    // Counted from the last rate change, so rounding errors do not add up: at 24 a second the
    // third tick is due 1000 * 3 / 24 = 125 ms after it.
    return rateSetAt_ + Millis(1000.0 * double(ticksAtThisRate_ + 1) / frameRate_);
}

std::optional<Millis> Platform::nextDue() {
    const auto timer = timers.nextDue(), tick = nextTick();
    // An empty optional compares less than any value, so `min` is used only when both are present.
    return timer && tick ? std::min(timer, tick) : timer ? timer : tick;
}

void Platform::advanceTo(Millis moment) {
    destroyRetired();
    for (auto due = nextDue(); due && *due <= moment + rounding && !device.quitting(); due = nextDue()) {
        // On a tie the timer goes before the tick. The due time is worked out anew each round,
        // because a handler may add timers or change the rate.
        if (due == timers.nextDue()) {
            timers.fireNext();
        } else {
            // Moves the clock first, so handlers of the tick read its due time as now.
            timers.moveTo(*due);
            tick();
        }
        destroyRetired();
    }
    timers.moveTo(moment);
}

void Platform::tick() {
    ++tickCount_;
    ++ticksAtThisRate_;
    stage.advanceTimelines();
    frame.emit();
    tweens.step();
    input.applyDrag(); // its parent may have moved under a resting finger
}

void Platform::setFrameRate(int framesPerSecond) {
    // Setting the same rate again must not restart the count, which would shift the next tick.
    if (framesPerSecond == frameRate_) return;
    frameRate_ = framesPerSecond;
    rateSetAt_ = timers.now();
    ticksAtThisRate_ = 0;
    stage.interruptStreams();
}

// A destructor may retire more objects. Swapping the list out first keeps it from changing while
// it is cleared, and the loop repeats until none are left.
void Platform::destroyRetired() {
    while (!retired_.empty()) std::exchange(retired_, {}).clear();
}

Bitmap Platform::snapshot() const {
    // A compositor of its own leaves the shown picture and its change tracking alone.
    Compositor camera(stage.size());
    camera.draw(*stage.root().node(), tickCount_);
    return camera.picture();
}

SymbolRef Platform::readArtFile(const File& file) {
    const auto bytes = files.read(file);
    ArtResult art = bytes ? readArt(*bytes) : ArtResult{};
    if (!art.error.empty()) log.line("{} is damaged: {}", file.path, art.error);
    if (!art.root) log.missing("art " + file.path);
    return std::move(art.root);
}

SymbolRef Platform::librarySymbol(const std::string& name) {
    SymbolRef& symbol = library_[name];
    // A failed read leaves null in the cache, so the next request reads the file again.
    if (!symbol) symbol = readArtFile(appFile("library") / name + artExtension);
    return symbol;
}

Platform::Census Platform::census() const {
    return {stage.objectCount(), scope.count(Task::Kind::Listener), scope.count(Task::Kind::Timer),
            scope.count(Task::Kind::Tween), sound.channelCount()};
}

} // namespace wt
