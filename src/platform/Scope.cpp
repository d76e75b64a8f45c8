/*
 * Ties everything a screen starts to one lifetime, so that it can all be ended together. The
 * starting methods get a task from a platform service and give it to `adopt`, which records it in
 * `entries_`, or ends it at once if the scope is closed. Scopes form a tree: `endAll` ends the
 * nested scopes first, then its own tasks from newest to oldest, and `count` adds up the same
 * tree. Many clip methods answer an empty clip with an empty job, and the accessors at the end
 * forward to the platform.
 */
#include "platform/Scope.h"

#include "platform/Platform.h"
#include "platform/display/TextBlock.h"
#include "platform/sound/Playback.h"

namespace wt {
namespace {

// A task that does nothing until it is ended, and then runs its action. It lets `onEnd` place
// cleanup in the same order as all other tasks.
class Teardown : public Task {
public:
    explicit Teardown(Action action) : action_(std::move(action)) {}

private:
    // The action is taken out of the member before the call, so what it captured is released as
    // soon as it returns.
    void onEnd() override { std::exchange(action_, {})(); }
    Action action_;
};

} // namespace

// A scope nested in a closed one is closed from the start, so whatever it adopts ends at once. The
// parent keeps this object's address, which must therefore stay the same until the destructor
// removes it.
Scope::Scope(Scope& parent)
    : platform_(parent.platform_), parent_(&parent), screen_(parent.screen_), closed_(parent.closed_) {
    parent.nested_.push_back(this);
}

Scope::~Scope() {
    close();
    // Nested scopes may outlive this one. Without this their destructors would reach into a parent
    // that is gone.
    for (Scope* nested : nested_) nested->parent_ = nullptr;
    if (parent_) std::erase(parent_->nested_, this);
}

void Scope::endAll(bool forGood) {
    // Set before any task ends, so that tasks started by a teardown are refused. `|=` means that a
    // later call with false cannot reopen a closed scope.
    closed_ |= forGood;
    // A teardown may make and destroy scopes and start tasks while these loops run.
    for (std::size_t i = nested_.size(); i-- > 0;)
        if (i < nested_.size()) nested_[i]->endAll(forGood);
    // Each task leaves the list before it ends, because ending it may add entries. Those are ended
    // too, as the loop runs until the list is empty. Tasks adopted as 1, 2, 3 end as 3, 2, 1.
    while (!entries_.empty()) {
        const auto task = std::move(entries_.back().task);
        entries_.pop_back();
        task->end();
    }
}

Job Scope::adopt(std::shared_ptr<Task> task, const void* source, std::string_view id) {
    // Made before the pointer is moved into the list below. In a closed scope the caller still
    // gets a job, but its task has ended.
    const Job job(task);
    if (closed_) {
        task->end();
        return job;
    }
    // Ended tasks stay listed until the vector is full, and only then are swept out. If five of
    // eight entries at capacity 8 have ended, three remain and the new one fits without growth.
    // The order of the others is kept, which `endAll` relies on.
    if (entries_.size() == entries_.capacity()) std::erase_if(entries_, [](const Entry& e) { return !e.task->live(); });
    entries_.push_back({std::move(task), source, std::string(id)});
    return job;
}

// Gives the task to the clip's node as well as to this scope. With an empty clip the task is ended
// first, and adopting it merely yields a job to return.
Job Scope::adoptFor(const Clip& clip, const std::shared_ptr<Task>& task) {
    clip ? clip.node()->tie(task) : task->end();
    return adopt(task);
}

// Matches only live tasks of this very scope, with both the same source and the same id. An empty
// id marks a task as unnamed and matches nothing.
Job Scope::find(const void* source, std::string_view id) const {
    if (id.empty()) return {};
    for (const Entry& entry : entries_)
        if (entry.source == source && entry.id == id && entry.task->live()) return Job(entry.task);
    return {};
}

// Unlike `find`, this goes by the id alone, whatever the source. Nested scopes are not searched,
// and the ended entries stay listed until `adopt` sweeps them out.
void Scope::cancel(std::string_view id) {
    for (const Entry& entry : entries_)
        if (!id.empty() && entry.id == id) entry.task->end();
}

int Scope::count(Task::Kind kind) const {
    int total = 0;
    // Ended tasks may still be listed, so they are filtered here and the total does not depend on
    // when the last sweep was.
    for (const Entry& entry : entries_) total += entry.task->live() && entry.task->kind() == kind;
    for (const Scope* nested : nested_) total += nested->count(kind);
    return total;
}

Job Scope::onEnd(Action action) { return adopt(std::make_shared<Teardown>(std::move(action))); }

Clip Scope::instantiate(const SymbolRef& symbol) {
    if (!symbol) return {};
    const auto node = platform_.stage.instantiate(symbol);
    // The node is itself a task, so the clip ends with the scope that made it.
    adopt(node);
    return Clip(node);
}

Clip Scope::create(const std::string& libraryName) { return instantiate(platform_.librarySymbol(libraryName)); }
Clip Scope::newClip() { return instantiate(platform_.stage.emptyClip()); }
// Built afresh from the original's symbol, not from the state the original is in now.
Clip Scope::copyOf(const Clip& original) { return instantiate(original ? original.node()->symbol() : nullptr); }

Clip Scope::show(const std::string& libraryName) {
    Clip clip = create(libraryName);
    stage().add(clip);
    return clip;
}

TextField Scope::newText(const TextStyle& style, std::string_view text) {
    const Symbol field{.kind = Symbol::Kind::Text, .style = style, .text = std::string(text)};
    return TextField(instantiate(std::make_shared<Symbol>(field)));
}

Job Scope::loadArt(const File& file, std::function<void(Clip)> onLoaded) {
    // The work runs from a timer, so the caller has the job before `onLoaded` is called and can
    // still cancel it. The clip is empty if the art could not be read.
    return after(0ms,
                 [this, file, onLoaded = std::move(onLoaded)] { onLoaded(instantiate(platform_.readArtFile(file))); });
}

Job Scope::on(const Clip& clip, Pointer type, PointerHandler handler, std::string_view id) {
    return clip ? listen(clip.node()->pointerSignal(type), std::move(handler), id) : Job();
}

Job Scope::onTap(const Clip& clip, PointerHandler handler, std::string_view id) {
    return on(clip, Pointer::Tap, std::move(handler), id);
}

Job Scope::onPress(const Clip& clip, PointerHandler handler, std::string_view id) {
    return on(clip, Pointer::Press, std::move(handler), id);
}

Job Scope::onRelease(const Clip& clip, PointerHandler handler, std::string_view id) {
    return on(clip, Pointer::Release, std::move(handler), id);
}

Job Scope::onMove(const Clip& clip, PointerHandler handler, std::string_view id) {
    return on(clip, Pointer::Move, std::move(handler), id);
}

Job Scope::drag(const Clip& clip, const DragOptions& options) {
    // Tested here as well as in `adopt`, because `startDrag` would otherwise begin a drag just to
    // have it ended.
    return clip && !closed_ ? adoptFor(clip, platform_.input.startDrag(clip, options)) : Job();
}

Job Scope::onEdit(const TextField& field, Action handler) {
    return field ? adoptFor(field, field.node()->textBlock()->edited.add(std::move(handler))) : Job();
}

Job Scope::everyFrame(Action handler, std::string_view id) { return listen(platform_.frame, std::move(handler), id); }

Job Scope::everyFrame(const Clip& clip, Action handler, std::string_view id) {
    if (!clip) return {};
    // With an id, a second call for the same clip returns the job already running and drops the
    // new handler. The clip's node is the source, so different clips can use the same id. Without
    // an id each call adds a listener.
    if (const Job known = find(clip.node(), id)) return known;
    const auto listener = platform_.frame.add(std::move(handler));
    clip.node()->tie(listener);
    return adopt(listener, clip.node(), id);
}

Job Scope::atFrame(const Clip& clip, int frame, Action handler) {
    return clip ? listen(clip.node()->timeline().arrivalSignal(frame), std::move(handler)) : Job();
}

Job Scope::after(Millis delay, Action action) { return adopt(platform_.timers.after(delay, std::move(action))); }
Job Scope::every(Millis period, Action action) { return adopt(platform_.timers.every(period, std::move(action))); }
Job Scope::inBackground(Action work) { return adopt(platform_.timers.inBackground(std::move(work))); }

TweenJob Scope::tween(const Clip& clip, Tween tween) {
    const auto running = platform_.tweens.start(clip, std::move(tween));
    adoptFor(clip, running);
    return TweenJob(running);
}

// There is no clip to tie this tween to, so it is held by the scope alone.
TweenJob Scope::tween(Tween tween) {
    const auto running = platform_.tweens.start(std::nullopt, std::move(tween));
    adopt(running);
    return TweenJob(running);
}

// Goes by clip and not by scope: the tween service is shared, so tweens that other scopes started
// on the clip are covered too.
void Scope::cancelTweens(const Clip& clip) { platform_.tweens.cancelAllOf(clip); }

Job Scope::on(const std::string& event, Action handler, std::string_view id) {
    return listen(platform_.stage.eventSignal(event), std::move(handler), id);
}

void Scope::raise(const std::string& event) { platform_.stage.raise(event); }

Channel Scope::play(const File& file, const PlayOptions& options) {
    // Leaves before `start`, so a closed scope does not begin a sound that `adopt` would at once
    // end.
    if (closed_) return {};
    const auto playback = platform_.sound.start(file, options);
    adopt(playback);
    return Channel(playback);
}

Job Scope::onComplete(const Channel& channel, Action handler, std::string_view id) {
    if (!channel.playing()) return {};
    // The signal also reports other outcomes, such as a failure; only a sound that ended by itself
    // reaches the handler.
    const auto ifEnded = [handler = std::move(handler)](SoundEnd how) {
        if (how == SoundEnd::Ended) handler();
    };
    return listen(channel.playback_->over, ifEnded, id);
}

Job Scope::onOver(const Channel& channel, std::function<void(SoundEnd)> handler) {
    const auto& playback = channel.playback_;
    // Once the end has been announced the signal would come too late for a new listener, so a
    // timer delivers the known outcome instead. An empty channel is reported as `Failed`.
    if (playback && !playback->announced()) return listen(playback->over, std::move(handler));
    return after(0ms,
                 [how = playback ? playback->how() : SoundEnd::Failed, handler = std::move(handler)] { handler(how); });
}

Job Scope::readFile(const File& file, std::function<void(std::optional<std::string>)> onRead) {
    // Read from a timer, so `onRead` runs after the caller has its job. A failed read is logged
    // and still reported, as an empty optional.
    return after(0ms, [this, file, onRead = std::move(onRead)] {
        auto bytes = files().read(file);
        if (!bytes) log().line("cannot read {}", file.path);
        onRead(std::move(bytes));
    });
}

Job Scope::fetch(Request request, std::function<void(Reply)> onDone) {
    return adopt(platform_.http.fetch(std::move(request), std::move(onDone)));
}

Job Scope::monitor(std::string url, std::function<void(bool)> onReport) {
    return adopt(platform_.http.monitor(std::move(url), std::move(onReport)));
}

Clip Scope::stage() const { return platform_.stage.root(); }
Clip Scope::baseLayer() const { return platform_.stage.baseLayer(); }
// The longer side is the width whichever way the screen is turned: 720 by 1280 gives W 1280 and H
// 720. A size held in `screen_` takes the place of the stage's.
double Scope::W() const {
    const PixelSize size = screen_.value_or(platform_.stage.size());
    return std::max(size.width, size.height);
}
double Scope::H() const {
    const PixelSize size = screen_.value_or(platform_.stage.size());
    return std::min(size.width, size.height);
}
Point Scope::pointer() const { return platform_.input.position(); }
Millis Scope::now() const { return platform_.timers.now(); }
int Scope::frameRate() const { return platform_.frameRate(); }
void Scope::setFrameRate(int framesPerSecond) { platform_.setFrameRate(framesPerSecond); }
Bitmap Scope::snapshot() const { return platform_.snapshot(); }
Device& Scope::device() const { return platform_.device; }
Files& Scope::files() const { return platform_.files; }
Input& Scope::input() const { return platform_.input; }
Log& Scope::log() const { return platform_.log; }
Random& Scope::random() const { return platform_.random; }
Sound& Scope::sound() const { return platform_.sound; }
void Scope::retire(std::shared_ptr<void> object) { platform_.retire(std::move(object)); }

} // namespace wt
