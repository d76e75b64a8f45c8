#pragma once

#include "packs/App.h"

namespace wt {

/// Letter after letter, its song and then its four activities, from Z round to A again. It stops with a note before a
/// pack that is not on the device.
class PhonicsPlaylist : public Screen {
public:
    PhonicsPlaylist(Scope& scope, App& app);

private:
    struct Item;

    void startItem();
    void startSongPhonics(const Xml& swf, const Xml& lyrics);
    void startActPhonics(const Xml& swf);
    void onLoaded(const Clip& root, const Xml& swf, const std::string& pack);
    Clip addHomeBtn();
    void _SoundCompletedPhonics();
    void phonPopup();
    void exitphonics();
    void returnToEntry();

    Scope& scope_;
    App& app_;
    Navigation& nav_;
    Slot<Item> item_{scope_};
    std::string tophonics_; ///< the context that the run was entered from
};

} // namespace wt
