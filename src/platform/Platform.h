#pragma once

#include "platform/Config.h"
#include "platform/Scope.h"
#include "platform/display/Input.h"
#include "platform/display/Stage.h"
#include "platform/net/Http.h"
#include "platform/render/Compositor.h"
#include "platform/time/Timers.h"
#include "platform/time/Tweens.h"

namespace wt {

/// One app's services and its loop. Back ends and tools use it directly; screens reach it through their `Scope`.
class Platform {
public:
    /// How much is alive; the same screen must always give the same numbers.
    struct Census {
        int objects = 0, listeners = 0, timers = 0, tweens = 0, channels = 0;
        friend bool operator==(const Census&, const Census&) = default;
    };

    Platform(const Config& config, Backend& backend);
    ~Platform();

    /// Runs every timer and every tick that is due up to this moment, in order. No tick is ever skipped.
    void advanceTo(Millis moment);
    /// When something next happens without input; nothing if the frame loop is stopped and no timer runs.
    std::optional<Millis> nextDue();
    std::optional<Millis> nextTick() const;
    long tickCount() const { return tickCount_; }

    int frameRate() const { return frameRate_; }
    void setFrameRate(int framesPerSecond);

    /// Brings `picture` up to date, and tells where it changed.
    std::vector<PixelRect> draw() { return compositor_.draw(*stage.root().node(), tickCount_); }
    const Bitmap& picture() const { return compositor_.picture(); }
    /// The stage as it is now, without its being shown.
    Bitmap snapshot() const;

    /// Null, and logged, when the file is missing or refused.
    SymbolRef readArtFile(const File& file);
    /// The root of library/NAME.art in the app directory, read once.
    SymbolRef librarySymbol(const std::string& name);

    /// Destroys the object once the dispatch under way is over.
    void retire(std::shared_ptr<void> object) { retired_.push_back(std::move(object)); }
    Census census() const;

    Log log;
    Random random;
    Timers timers;
    Files files;
    Device device;
    Sound sound;
    Http http;
    Stage stage;
    Input input;
    Tweens tweens;
    Signal<> frame;
    /// All other scopes nest in this one.
    Scope scope{*this};

private:
    void tick();
    void destroyRetired();

    Compositor compositor_;
    std::map<std::string, SymbolRef> library_;
    std::vector<std::shared_ptr<void>> retired_;
    int frameRate_ = normalFrameRate;
    Millis rateSetAt_{0};
    long ticksAtThisRate_ = 0;
    long tickCount_ = 0;
};

} // namespace wt
