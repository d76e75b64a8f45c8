/*
 * Runs the song from start to end picture and gives the scene set-ups their shared parts.
 * `startSong` hands the lines to the lyrics and the plans from `scenes` to the runner, which sets
 * up each scene as its tick comes. The set-ups call `setUp` for what the tables describe and
 * `tapsOff` for the close of the scene. `scene8` calls `endSteps` at the last tick, and `replay`
 * clears lyrics, sounds and end view before it starts afresh.
 */
#include "Ungeneralise/christmas/merry/DocClassMerryChristmas.h"

#include "Ungeneralise/christmas/merry/MerryLines.h"
#include "kit/Fit.h"

namespace wt {
namespace {

using namespace deeds;
constexpr int lastFrame = SongScene::lastFrame;
constexpr int tapsOffTicks = 3;

} // namespace

DocClassMerryChristmas::DocClassMerryChristmas(Scope& scope) : KaraokeSong(scope) {
    if (scope.device().isArm()) scope.listen(scope.device().deactivated, [&scope] { scope.device().quit(); });
}

SceneRunner::Run DocClassMerryChristmas::scenes() {
    const auto plan = [this](int frame, void (DocClassMerryChristmas::*setUp)(SongScene&)) {
        // Scenes count from 1 but the table from 0, and `at` throws for a number outside it.
        return ScenePlan{frame, merry::merryScenes().at(std::size_t(frame - 1)).clip,
                         [this, setUp](SongScene& scene) { (this->*setUp)(scene); }};
    };
    return {
        {0, plan(1, &DocClassMerryChristmas::scene1)},
        {changeTicks[0], plan(2, &DocClassMerryChristmas::scene2)},
        {changeTicks[1], plan(3, &DocClassMerryChristmas::scene3)},
        {changeTicks[2], plan(4, &DocClassMerryChristmas::scene4)},
        {changeTicks[3], plan(5, &DocClassMerryChristmas::scene5)},
        {changeTicks[4], plan(6, &DocClassMerryChristmas::scene6)},
        {changeTicks[5], plan(7, &DocClassMerryChristmas::scene7)},
        {changeTicks[6], plan(8, &DocClassMerryChristmas::scene8)},
    };
}

void DocClassMerryChristmas::startSong() {
    showButtons();
    // Scene 5 leaves the colours at true and no later scene sets them back, so a replay depends on
    // this.
    _lyricsClass.swapColors(false);
    _lyricsClass.add_lyrics(music("MERRYXMAS_VOCAL_211014"), merryLines());
    runner_.play(art_, scenes());
}

void DocClassMerryChristmas::endSteps() {
    runner_.leave();
    _lyricsClass.removelyric();
    art_.gotoAndStop(9);
    const Clip picture = art_.need("Merry_Sc9");
    scalingwidth(scope_, picture, 1);
    picture.moveTo(screenCentre(scope_));
    showEndView(CoverFit::Screen);
    _lyricsClass.vocal.sound_channel_rhyme.stop();
    _sound.muteAll();
}

void DocClassMerryChristmas::replay() {
    runner_.leave();
    hideEndView();
    _lyricsClass.removelyric();
    _lyricsClass.vocal.sound_channel_rhyme.stop();
    _sound.muteAll();
    startSong();
}

void DocClassMerryChristmas::setUp(SongScene& scene, int number) {
    const merry::SceneTable& table = merry::merryScenes().at(std::size_t(number - 1));
    std::vector<SongScene::Tap> taps;
    for (const merry::PlayOnce& figure : table.figures) {
        scene.restOnFirstFrame(figure.clip);
        taps.push_back({figure.clip, {play}});
        std::vector<SongScene::Rule> sounds;
        // An entry {12, 3} plays the third name in `table.sounds` when the figure reaches frame
        // 12.
        for (const auto& [frame, k] : figure.sounds) sounds.push_back({figure.clip, frame, {sound(k)}});
        scene.rules(sounds);
    }
    scene.taps(taps);
    scene.rules({{table.hint, lastFrame, {hide}}});
    _sound.set_Sound_Load(table.sounds);
}

void DocClassMerryChristmas::tapsOff(SongScene& scene, int number, ClipNames others, std::optional<bool> swapped) {
    std::vector<Clip> taps = scene.figures(others);
    for (const merry::PlayOnce& figure : merry::merryScenes().at(std::size_t(number - 1)).figures)
        taps.push_back(scene.figure(figure.clip));
    // The clips are captured by value, as the cues run long after this call has returned.
    Deeds off{[taps](SongScene& scene, const Clip&) {
        for (const Clip& clip : taps) scene.setArmed(clip, false);
    }};
    if (swapped) off.push_back([this, swap = *swapped] { _lyricsClass.swapColors(swap); });
    // The last scene has no window of its own: its taps go off at one tick, before the end.
    const bool last = std::size_t(number) == changeTicks.size();
    const int to = last ? lastTapsTick : changeTicks.at(std::size_t(number - 1)) - 1;
    std::vector<SongScene::Cue> cues;
    // Scene 1 changes at 45, so its cues fall on 42, 43 and 44; scene 8 has a single cue on 246.
    // The repeats matter in scene 5, whose frame rules can arm the fire or lamp again inside the
    // window: the next cue puts them off once more.
    for (int tick = last ? to : to + 1 - tapsOffTicks; tick <= to; ++tick) cues.push_back({tick, off});
    scene.cues(cues);
}

} // namespace wt
