#pragma once

#include "alphabet/Letters.h"
#include "platform/Scope.h"

namespace wt::alphabet {

/// The short sounds of one pack, a channel for each kind. Sounds of one kind overlap, and the channel keeps the newest.
class SoundClassAbc {
public:
    SoundClassAbc(Scope& scope, const std::string& pack) : scope_(scope), folder_(soundFolder(pack)) {}

    void loadSoundAndPlayPicture(const std::string& name) { picture_ = play("ABCSounds/ABC_" + name); }
    void loadAndPlayBgSounds(const std::string& name) { background_ = play("BgSounds/bg_" + name); }
    void loadAndPlayletterSound(const std::string& name) { letter_ = play("letterSounds/ABC_" + name); }

    void pausetapSound() const {
        for (const Channel& channel : {picture_, background_, letter_}) channel.stop();
    }

private:
    Channel play(const std::string& path) const { return scope_.play(folder_ / path + ".mp3"); }

    Scope& scope_;
    File folder_;
    Channel picture_, background_, letter_;
};

} // namespace wt::alphabet
