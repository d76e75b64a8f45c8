#pragma once

#include "alphabet/AlphabetControllerDocClass.h"
#include "alphabet/LetterStrip.h"
#include "packs/App.h"

namespace wt::alphabet {

/// The screen of the letter songs. It loads one letter after another, as far as their packs are there.
class LetterSongHost : public Screen {
public:
    LetterSongHost(Scope& scope, App& app);

    void backKey() override { gotoMain(); }

private:
    void initLoad(const Letter& letter, Direction arrival);
    void loadAlphaCompleted(const Clip& root, const Letter& letter, Direction arrival);
    void unloadfrominside(const Letter& letter);
    void downloadinside(std::string_view text);
    Clip showNotDownloaded();
    void pauseApp();
    void gotoMain();
    bool complete(const std::string& pack) const { return app_.downloads.checkingFileInDevice(pack); }

    Scope& scope_;
    App& app_;
    Scope letterScope_{scope_};
    Scope pauseScope_{letterScope_};
    Slot<AlphabetControllerDocClass> alphabetAS_{letterScope_};
    Slot<LetterStrip> strip_{letterScope_};
};

} // namespace wt::alphabet
