#pragma once

#include "platform/Device.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Task.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/TextField.h"
#include "platform/net/Request.h"
#include "platform/sound/Sound.h"
#include "platform/storage/Files.h"
#include "platform/time/Tween.h"

namespace wt {

class Input;
class Platform;
struct Bitmap;

/// A screen's way to the platform, and the owner of whatever the screen starts. Ending a scope ends all of that, in
/// the scopes nested in it too, so a teardown is "end the scope" and the few things that are special to it.
///
/// Where an `id` can be given, it is the handler's identity: adding it again to the same source adds nothing, and
/// `cancel(id)` removes it. No callback ever runs inside the call that asks for it.
class Scope {
public:
    /// A nested scope.
    explicit Scope(Scope& parent);
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

    /// Ends all that was started here; the scope can be used again.
    void clear() { endAll(false); }
    /// Ends it for good: what a handler that is still running starts here afterwards is ended at once.
    void close() { endAll(true); }
    bool closed() const { return closed_; }
    /// Runs when the scope ends, before what was started earlier is ended. Cancelling the job runs it too.
    /// An object that has a scope as a member, and whose action uses its other members, closes it in its destructor.
    Job onEnd(Action action);
    void cancel(std::string_view id);

    // Display objects. Each is unloaded when the scope ends.

    /// Library art by name; tests false when there is none.
    Clip create(const std::string& libraryName);
    /// Library art, on top of the stage.
    Clip show(const std::string& libraryName);
    Clip newClip();
    TextField newText(const TextStyle& style, std::string_view text = {});
    /// A fresh instance of the symbol that `original` was made from.
    Clip copyOf(const Clip& original);
    /// Gives the art's root clip, not yet on the stage; it tests false when the load has failed.
    Job loadArt(const File& file, std::function<void(Clip)> onLoaded);

    // Pointer. A listener also ends with its clip. Listen on `stage()` to hear everything.

    Job on(const Clip& clip, Pointer type, PointerHandler handler, std::string_view id = {});
    Job onTap(const Clip& clip, PointerHandler handler, std::string_view id = {});
    Job onPress(const Clip& clip, PointerHandler handler, std::string_view id = {});
    Job onRelease(const Clip& clip, PointerHandler handler, std::string_view id = {});
    Job onMove(const Clip& clip, PointerHandler handler, std::string_view id = {});
    /// The clip follows the pointer until the job is cancelled or another drag starts.
    Job drag(const Clip& clip, const DragOptions& options = {});
    /// After the user has changed the text of an input field.
    Job onEdit(const TextField& field, Action handler);

    // Frames and time.

    Job everyFrame(Action handler, std::string_view id = {});
    /// Ends with the clip as well.
    Job everyFrame(const Clip& clip, Action handler, std::string_view id = {});
    /// Each time the clip arrives on that frame.
    Job atFrame(const Clip& clip, int frame, Action handler);
    Job after(Millis delay, Action action);
    Job every(Millis period, Action action);
    TweenJob tween(const Clip& clip, Tween tween);
    /// Without a clip: only its callbacks act.
    TweenJob tween(Tween tween);
    /// Whichever scope started them.
    void cancelTweens(const Clip& clip);

    // Stage events and other signals.

    Job on(const std::string& event, Action handler, std::string_view id = {});
    void raise(const std::string& event);
    template <class... Args>
    Job listen(Signal<Args...>& signal, typename Signal<Args...>::Function handler, std::string_view id = {}) {
        const Job known = find(&signal, id);
        return known ? known : adopt(signal.add(std::move(handler)), &signal, id);
    }

    // Sound.

    /// Stops when the scope ends; `sound().play` does not.
    Channel play(const File& file, const PlayOptions& options = {});
    /// Only at a natural end, and only if that is still to come.
    Job onComplete(const Channel& channel, Action handler, std::string_view id = {});
    /// However the play ends, and also if it is over already.
    Job onOver(const Channel& channel, std::function<void(SoundEnd)> handler);

    // Files and network.

    /// Gives nothing when the file cannot be read.
    Job readFile(const File& file, std::function<void(std::optional<std::string>)> onRead);
    /// For file work that frames must not wait for. Jobs run one at a time, in order, between ticks.
    Job inBackground(Action work);
    Job fetch(Request request, std::function<void(Reply)> onDone);
    /// Reports whether the address can be reached: once that is known, and again whenever it changes.
    Job monitor(std::string url, std::function<void(bool)> onReport);

    // Services.

    Clip stage() const;
    /// Beneath everything else on the stage.
    Clip baseLayer() const;
    /// The larger and the smaller side of the stage, in pixels.
    double W() const;
    double H() const;
    /// From now on this scope, and each scope nested in it later, measures W and H by this size instead of the
    /// stage's: for a screen that goes by the device's resolution.
    void measureBy(PixelSize screen) { screen_ = screen; }
    Point pointer() const;
    Millis now() const;
    int frameRate() const;
    /// At 0, timelines, per-frame handlers and tweens stand still; input, timers and sound go on.
    void setFrameRate(int framesPerSecond);
    Bitmap snapshot() const;

    Device& device() const;
    Files& files() const;
    Input& input() const;
    Log& log() const;
    Random& random() const;
    Sound& sound() const;

    /// Keeps the object until the dispatch under way is over. `Slot` does this for controllers.
    void retire(std::shared_ptr<void> object);

private:
    friend class Platform;
    struct Entry {
        std::shared_ptr<Task> task;
        const void* source = nullptr;
        std::string id;
    };

    explicit Scope(Platform& platform) : platform_(platform) {}
    Job adopt(std::shared_ptr<Task> task, const void* source = nullptr, std::string_view id = {});
    Job adoptFor(const Clip& clip, const std::shared_ptr<Task>& task);
    Clip instantiate(const std::shared_ptr<const struct Symbol>& symbol);
    Job find(const void* source, std::string_view id) const;
    void endAll(bool forGood);
    int count(Task::Kind kind) const;

    Platform& platform_;
    Scope* parent_ = nullptr;
    std::optional<PixelSize> screen_;
    std::vector<Scope*> nested_;
    std::vector<Entry> entries_;
    bool closed_ = false;
};

} // namespace wt
