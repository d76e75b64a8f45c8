#pragma once

#include "Ungeneralise/christmas/ChristmasSong.h"
#include "Ungeneralise/christmas/twelvedays/Days.h"
#include "kit/KaraokeLine.h"

namespace wt {

/// The twelve days of Christmas, a scene a day. When the song comes to a day, its scene is set up and takes taps;
/// while the gifts are then counted back down, the scenes of the days before come back one after another, as
/// play-backs that take no taps. A timer of its own reads the vocal's tick, five times a tick, and the pause does not
/// stop it; a latch lets each set-up and play-back act once, until the timetable clears it again.
class DocClasstwelvedays : public ChristmasSong {
public:
    explicit DocClasstwelvedays(Scope& scope);

    Vocal& vocal() override { return vocal_; }
    void tweenPause() override;
    void tweenResume() override;

protected:
    SceneRunner::Run scenes() override;
    void startSong() override;
    void replay() override;

private:
    /// The song's start, which also sets up the first day.
    void load12DOC_Scene1();
    void load12DOC_Scene(int day);
    void playBackScene(int day);
    void fn_check_tdoc();
    void addText(const twelvedays::LyricRow& row);

    ScenePlan dayPlan(int day);
    /// The root by its height, once the day's scene clip is W wide.
    void place(const twelvedays::Placing& placing) const;
    SoundClass_Final& tapSounds() { return *_sound1.back(); }

    Vocal vocal_;
    Scope voice_{scope_}, timer_{scope_}, lines_{scope_}, soundSets_{scope_};
    std::optional<KaraokeLine> line_;
    /// A new set at every start of the song; those of earlier starts are kept, so that what they play plays out.
    std::vector<std::unique_ptr<SoundClass_Final>> _sound1;
    int lyrics_pos = 0;
    bool already_inside_frame = false; ///< the latch
    bool already_here = false;         ///< a wipe is running
    bool iPad;
};

} // namespace wt
