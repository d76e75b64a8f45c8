/*
 * Runs a piano game as a chain of screens: a title button, a flower whose leaves choose a melody
 * or free play, then the song or the open keyboard. Screens change through showFrame, which clears
 * `screen_`, so taps and watchers hung on it last no longer than their screen. A leaf tap starts a
 * slide, the end of the slide opens the flower, and the flower's last frame calls addMusic, which
 * reads `leafTap_` to choose what to open. Going back returns to the closed flower and starts the
 * ambience again.
 */
#include "gameASFiles/flowerpiano/VazozozOrudir.h"

#include "gameASFiles/GameSounds.h"
#include "kit/Fit.h"
#include "kit/Furniture.h"
#include "kit/Watchers.h"
#include "platform/core/Strings.h"
#include "platform/display/Input.h"
#include "platform/sound/Sound.h"

#include <utility>

namespace wt::flowerpiano {
namespace {

// Frames count from 1, and their order matters: showFrame compares with `Song` to choose between
// the home button and the back button.
enum Frame { Title = 1, Choice, Song, FreePlay };

constexpr int numPetal = 5;          ///< the last leaf, which opens free play
constexpr double slideSpeed = 0.032; ///< of H, a frame
constexpr int openingSoundFrame = 14, stemGoneFrame = 19;

} // namespace

VazozozOrudir::VazozozOrudir(Scope& scope) : scope_(scope) {
    scope.input().setMode(InputMode::TouchPoint);
    scope.onEnd([&scope] { scope.sound().stopAll(); });
}

void VazozozOrudir::setHome(const Clip& root, const Clip& homeButton) {
    myClip_ = root;
    home_ = homeButton;
    showFrame(Title);
    const Clip btn1 = root.need("btn1");
    if (!btn1) return leave();
    playAmbience();
    scalingheight(scope_, btn1, 1.01);
    btn1.moveTo(screenCentre(scope_) - Point{btn1.width(), btn1.height()} * 0.5);
    screen_.onTap(btn1, [this] { btn1Click(); });
}

void VazozozOrudir::showFrame(int frame) {
    screen_.clear();
    myClip_.gotoAndStop(frame);
    home_.setVisible(frame < Song);
    if (frame < Song) return;
    backButton_ = showAt(screen_, "btnhome", 0.12, Point{0.02, 0.02} * scope_.H());
    screen_.onTap(backButton_, [this] { onBackClick(); });
}

void VazozozOrudir::btn1Click() {
    showFrame(Choice);
    leafTap_.reset();
    const Clip flower = myClip_.need("flower"), bg = myClip_.need("bg");
    if (!flower.need("flowerIn")) return leave();
    flower.child("flowerIn").gotoAndStop(1);
    scalingheight(scope_, bg, 4);
    bg.moveTo({});
    // At twice the screen's height and aligned with its bottom, the flower starts at y = H - 2H =
    // -H, so its lower half shows.
    scalingheight(scope_, flower, 2);
    flower.moveTo({(scope_.W() - flower.width()) / 2, scope_.H() - flower.height()});
    flower.need("down").show();
    for (int n = 0; n <= numPetal; ++n) screen_.onTap(flower.need(numbered("leaf", n)), [this, n] { onLeafClick(n); });
}

void VazozozOrudir::onLeafClick(std::size_t leaf) {
    scope_.play(gameWord("LeafFlower"));
    // The exchange gives the former value, so the first tap alone starts the slide, yet a later
    // tap still replaces the leaf that addMusic will open.
    if (!std::exchange(leafTap_, leaf)) slide(myClip_.child("flower"));
    events_.raise("Category Opened", leaf == numPetal ? "Play On Your Own" : melodies()[leaf].title);
}

void VazozozOrudir::slide(const Clip& flower) {
    const auto step = [this, flower] {
        // From -H at 0.032 H a frame, y passes 0 on the 32nd step (32 × 0.032 = 1.024); open then
        // sets it to exactly 0.
        flower.setY(flower.y() + slideSpeed * scope_.H());
        return flower.y() > 0;
    };
    when(screen_, flower, step, [this, flower] { open(flower); });
}

void VazozozOrudir::open(const Clip& flower) {
    const Clip flowerIn = flower.child("flowerIn");
    flower.setY(0);
    flowerIn.play();
    whenFrame(screen_, flowerIn, openingSoundFrame, [this] { scope_.play(gameWord("FlowerOpen")); });
    whenFrame(screen_, flowerIn, stemGoneFrame, [flower] { flower.child("down").hide(); });
    whenLastFrame(screen_, flowerIn, [this] { addMusic(); });
}

// The replay button and a callback given to the song screen come here too. `leafTap_` still holds
// the leaf then, so the same melody opens again.
void VazozozOrudir::addMusic() {
    ambience_.stop();
    if (leafTap_ == numPetal) {
        showFrame(FreePlay);
        return Keys::complete(myClip_, "flower4") ? playRandom(screen_, scope_, myClip_) : leave();
    }
    showFrame(Song);
    if (!SongScreen::complete(myClip_)) return leave();
    myClip_.child("replay").hide();
    myClip_.child("cover").hide();
    stretchOverScreen(scope_, myClip_.child("cover"));
    const auto gameLoop = [this](bool pressed) {
        if (!std::exchange(boolAnalyticsLoop_, true) && pressed) events_.raise("Song Looped", "Song Loop");
    };
    song_.open(myClip_, melodies()[*leafTap_],
               SongScreen::Piano{scope_, gameLoop, [this] { addMusic(); }, [this] { onSongComplete(); }});
}

void VazozozOrudir::onSongComplete() {
    song_.close();
    // The replay panel has a back button of its own, so the corner one goes.
    backButton_.hide();
    const Clip replay = myClip_.child("replay");
    scalingheight(scope_, replay, 0.25);
    replay.moveTo(screenCentre(scope_));
    replay.show();
    myClip_.child("cover").show();
    screen_.onTap(replay.child("btnBack"), [this] { onBackClick(); });
    screen_.onTap(replay.child("btnreplay"), [this] {
        events_.gameLevelComplete("Song Replay");
        addMusic();
    });
}

void VazozozOrudir::onBackClick() {
    btn1Click();
    playAmbience();
}

void VazozozOrudir::playAmbience() { ambience_ = playLooping(scope_, sharedSound("y_activities/AmbienceTrack")); }

} // namespace wt::flowerpiano
