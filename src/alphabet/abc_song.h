#pragma once

#include "alphabet/SoundClassAbc.h"
#include "kit/KaraokeLine.h"
#include "packs/App.h"

#include <bitset>

namespace wt::alphabet {

/// The whole alphabet song, over and over. The art's timeline carries the music, so its frames are the clock.
class abc_song : public Screen {
public:
    abc_song(Scope& scope, App& app);

    void backKey() override { goToHome1(); }

private:
    void finishedLoadingABCsong(const Clip& root);
    void Load_ABC_Songs();
    void watch();
    void onTap(const Clip& hit);
    void goToHome1() {
        scope_.setFrameRate(normalFrameRate);
        app_.scenes.goTo(scenes::buttonPage);
    }

    Scope& scope_;
    App& app_;
    Clip clip1_;
    SoundClassAbc sound_{scope_, paidPack};
    KaraokeLine line_{scope_};
    std::bitset<26> tapping_array_check_; ///< the letters to be sent back to their first frame
    bool already_here_ = false;           ///< a wipe is under way
};

} // namespace wt::alphabet
