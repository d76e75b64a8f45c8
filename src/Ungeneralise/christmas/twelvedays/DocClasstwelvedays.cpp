/*
 * Plays the song and keeps its scenes and lyrics in step with the vocal. Starting the song creates
 * the lyric line, starts the vocal and a repeating timer, and shows the first day. From then on
 * each poll turns the vocal's position into a tick, looks it up in the timetable and carries out
 * the steps found there. Live days and play-backs both go through the runner on the same art root;
 * a live day also loads its sounds and arms its taps.
 */
#include "Ungeneralise/christmas/twelvedays/DocClasstwelvedays.h"

#include "kit/Fit.h"
#include "packs/PackLayout.h"

namespace wt {
namespace {

using namespace twelvedays;

constexpr std::string_view pack = "Christmas_Purchase", vocalName = "12DAYS_VOCAL_211014.mp3";
constexpr Millis poll = 100ms;

/// The tablets that lay the days out by a rule of their own.
bool isTablet(const Scope& scope) {
    const DeviceFacts& facts = scope.device().facts();
    // Exact sizes, so an iOS width of 1536 counts and 1024 does not. Systems other than iOS and
    // Android are judged by the scope's height.
    const auto tabletSide = [](double pixels) { return pixels == 768 || pixels == 1536; };
    if (facts.operatingSystem == "iOS") return tabletSide(facts.resolution.width);
    return facts.operatingSystem != "Android" && tabletSide(scope.H());
}

// Joins the lambdas into one overloaded callable for std::visit. A new kind of Step without a
// lambda of its own will not compile.
template <class... Ways> struct Visitor : Ways... { using Ways::operator()...; };

} // namespace

DocClasstwelvedays::DocClasstwelvedays(Scope& scope) : ChristmasSong(scope), iPad(isTablet(scope)) {}

void DocClasstwelvedays::tweenPause() {
    // There is no line before startSong, and a pause may come earlier.
    if (line_) line_->pauseWipe();
}

void DocClasstwelvedays::tweenResume() {
    if (line_) line_->resumeWipe();
}

SceneRunner::Run DocClasstwelvedays::scenes() {
    SceneRunner::Run run;
    for (int day = 1; day <= days; ++day) run.push_back({setUpTick(day), dayPlan(day)});
    return run;
}

void DocClasstwelvedays::startSong() {
    // Over the art, and under the buttons.
    line_.emplace(lines_);
    // The line has to exist by now: the timer started here leads to addText, which uses line_
    // without a check.
    load12DOC_Scene1();
    showButtons();
}

void DocClasstwelvedays::replay() {
    hideEndView();
    // The song's start does nothing while the latch is set, and a missed tick must not leave the child without a song.
    already_inside_frame = false;
    load12DOC_Scene1();
}

void DocClasstwelvedays::load12DOC_Scene1() {
    if (std::exchange(already_inside_frame, true)) return;
    // Added before the sounds are loaded, because tapSounds() hands out the newest set and needs
    // at least one.
    _sound1.push_back(std::make_unique<SoundClass_Final>(soundSets_, pack, SoundClass_Final::AtEnd::PlayOut));
    tapSounds().set_Sound_Load(dayFacts[0].sounds);
    homebtn.show();
    pausebtn.show();
    // On a replay the old poll may still be running; two of them would carry out every step twice
    // as often.
    timer_.clear();
    timer_.every(poll, [this] { fn_check_tdoc(); });
    vocal_.sound_channel_rhyme.stop(); // a resumed vocal belongs to the host
    voice_.clear();
    vocal_._sound = downloadFolder() / pack / "Music" / vocalName;
    vocal_.sound_channel_rhyme = voice_.play(vocal_._sound);
    voice_.onComplete(vocal_.sound_channel_rhyme, [this] { showEndView(CoverFit::Screen); });
    runner_.show(art_, dayPlan(1));
}

void DocClasstwelvedays::load12DOC_Scene(int day) {
    if (std::exchange(already_inside_frame, true)) return;
    tapSounds().set_Sound_Load(dayFacts.at(std::size_t(day - 1)).sounds);
    runner_.show(art_, dayPlan(day));
}

void DocClasstwelvedays::playBackScene(int day) {
    if (std::exchange(already_inside_frame, true)) return;
    // A reference is enough for the closure below, since dayFacts lives as long as the program.
    const Day& facts = dayFacts.at(std::size_t(day - 1));
    // Showing it ends whichever day is live, also when an earlier play-back was missed.
    runner_.show(art_, {day, facts.clip, [this, day, &facts](SongScene& shown) {
                            resetDay(day, shown, [&] {
                                // Scaling comes first because place reads the root's height, which
                                // follows from the scaled clip.
                                scalingwidth(scope_, shown.clip(), 1);
                                if (facts.playBack) place(*facts.playBack);
                            });
                        }});
}

ScenePlan DocClasstwelvedays::dayPlan(int day) {
    const Day& facts = dayFacts.at(std::size_t(day - 1));
    return {day, facts.clip, [this, day, &facts](SongScene& shown) {
                scalingwidth(scope_, shown.clip(), 1);
                place(facts.live);
                const SoundDeed sound = [this](int k) -> Deed {
                    // The set is looked up when the sound plays, not when the day is armed, so k
                    // refers to whatever list is loaded at that moment.
                    return [this, k](const Clip& clip) { tapSounds()._clipPlayonTap_Sound(clip, k); };
                };
                armDay(day, shown, sound, {scope_.W(), scope_.H()});
            }};
}

void DocClasstwelvedays::place(const Placing& placing) const {
    art_.setY((iPad ? placing.iPad : placing.other).y(scope_.H(), art_.height()));
}

void DocClasstwelvedays::fn_check_tdoc() {
    lyrics_pos = lyricTick(vocal_.sound_channel_rhyme);
    const auto& table = timetable();
    // A tick without a row is nothing to do. A tick with one is met on several polls, so its steps
    // have to bear repeating: scenes are held by the latch, lines by already_here.
    const auto row = table.find(lyrics_pos);
    if (row == table.end()) return;
    for (const Step& step : row->second)
        std::visit(Visitor{
                       [this](step::SetUp s) { load12DOC_Scene(s.day); },
                       [this](step::PlayBack s) { playBackScene(s.day); },
                       [this](step::ShowLine s) { addText(*s.row); },
                       [this](step::ClearLatch) { already_inside_frame = false; },
                       [this](step::StopTimer) { timer_.clear(); },
                   },
                   step);
}

void DocClasstwelvedays::addText(const LyricRow& row) {
    // A line that comes due during the previous wipe is turned away, but later polls of the same
    // tick try again.
    if (already_here) return;
    already_here = true;
    // The line at tick 28 runs from 14 to 17, so its wipe takes 3 seconds.
    const Millis wipe = Seconds(row.ending - row.starting);
    line_->show(row.text, wipe, [this] { already_here = false; });
}

} // namespace wt
