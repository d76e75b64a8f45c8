#include "Ungeneralise/christmas/SoundClass_Final.h"

#include "packs/PackLayout.h"

namespace wt {

SoundClass_Final::SoundClass_Final(Scope& parent, std::string_view pack, AtEnd atEnd)
    : scope_(parent), folder_(downloadFolder() / pack / "sounds"), atEnd_(atEnd) {}

void SoundClass_Final::set_Sound_Load(const std::vector<std::string_view>& names) {
    list_.clear();
    for (const std::string_view name : names) list_.push_back({.file = folder_ / (std::string(name) + ".mp3")});
}

void SoundClass_Final::_clipPlayonTap_Sound(const Clip& clip, int k, int plays) {
    if (k < 1 || k > int(list_.size())) return;
    clip.setInput(false);
    Entry& entry = list_[std::size_t(k - 1)];
    if (!entry.playing) {
        entry.playing = true;
        entry.current = std::make_shared<Playback>();
        const PlayOptions options{.plays = plays};
        const Channel channel =
            atEnd_ == AtEnd::PlayOut ? scope_.sound().play(entry.file, options) : scope_.play(entry.file, options);
        // One that cannot be played ends at once, so that its clips do not stay off for good.
        scope_.onOver(channel, [this, k, playback = entry.current](SoundEnd how) {
            if (how != SoundEnd::Stopped) ended(k, *playback);
        });
    }
    entry.current->waiting.emplace_back(clip);
}

void SoundClass_Final::ended(int k, Playback& playback) {
    // Whichever list is current: an old play that ends frees the same number in the new one.
    if (k <= int(list_.size())) list_[std::size_t(k - 1)].playing = false;
    for (const WeakClip& waiting : playback.waiting)
        if (const Clip clip = waiting.lock()) clip.setInput(true);
    playback.waiting.clear();
}

void SoundClass_Final::muteAll() {
    scope_.clear();
    list_.clear();
}

} // namespace wt
