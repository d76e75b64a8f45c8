/*
 * Carries one visit from its start to the return to the menu. A game with an overlay has its
 * praise word drawn and its overlay clips hidden before the door's own start runs. There are two
 * endings: one hides the home button, plays the praise word and then the overlay, while the other
 * plays a final animation and praises during it. The first reports the level before it goes back,
 * the second afterwards.
 */
#include "gameASFiles/worldwalk/DoorVisit.h"

#include "gameASFiles/GameSounds.h"

namespace wt::worldwalk {
namespace {

// The order counts: start() draws from the first `praiseWords` entries only, while praiseTheBee()
// draws from the whole list.
constexpr std::array<std::string_view, 23> goodSounds = {
    "Amazing",        "Awesome",     "Bravo",       "Brilliant", "Excellent",    "Fantastic",
    "Great_job",      "Great_work",  "Keep_it_up",  "Marvelous", "Nice_one",     "Nice_work",
    "Outstanding",    "Sensational", "Spectacular", "Superb",    "that's_great", "that's_perfect",
    "that's_the_way", "very_good",   "well_done",   "wonderful", "You_Rock"};
constexpr int praiseFrame = 54;

} // namespace

DoorVisit::DoorVisit(Scope& own, Game game)
    : scope(own), root(game.root), shapes(game.shapes), game_(std::move(game)) {}

bool DoorVisit::start(const Door& door) {
    if (game_.setup.loadingWidth) {
        if (!root.needAll({"final", "bgameover"})) return false;
        praise_ = gameWord(goodSounds[getRandom(scope.random(), 0, game_.setup.praiseWords - 1)]);
        centred("final", 1.1).hide();
        root.child("bgameover").gotoAndStop(1);
        const Clip badge = centred("bgameover", 0.2);
        if (game_.setup.smallBadge) scalingwidth(scope, badge, 0.02);
        badge.hide();
    }
    return door.start(*this);
}

void DoorVisit::say(std::string_view instruction) const { scope.play(gameWord(instruction)); }
Channel DoorVisit::play(std::string_view sharedName) const { return scope.play(sharedSound(sharedName)); }

Clip DoorVisit::centred(std::string_view name, double height) const {
    Clip clip = root.need(name);
    scalingheight(scope, clip, height);
    clip.moveTo(screenCentre(scope));
    return clip;
}

Clip DoorVisit::gardenScene(std::string_view name, double height) const {
    Clip scene = centred(name, height);
    // Art with a top-left origin has just been put with that corner on the centre. At 1000 by 600
    // it moves by (-500, -300), which centres the art itself. The size is read after scaling.
    scene.moveBy(Point{scene.width(), scene.height()} * -0.5);
    scene.child("blackScreen").hide();
    return scene;
}

void DoorVisit::endWithPraise() {
    hideHomeButton();
    playThen(scope, praise_, [this] { showOverlay(true); });
}

void DoorVisit::endWith(const Clip& animation, const Finale& finale) {
    hideHomeButton();
    animation.show();
    animation.gotoAndPlay(1);
    const auto praise = [this] { scope.play(praise_); };
    finale.praiseDelay > 0ms ? void(scope.after(finale.praiseDelay, praise)) : praise();
    whenLastFrame(scope, animation, [this, animation, finale] {
        // Without this stop the animation runs on beneath the overlay.
        if (finale.holdLastFrame) animation.stop();
        showOverlay(finale.overlayStopsSound);
    });
}

void DoorVisit::showOverlay(bool stopSound) {
    // Must come before the victory sound, which it would otherwise silence.
    if (stopSound) scope.sound().stopAll();
    root.child("final").show();
    play("y_activities/ExploreVictoryAnimation");
    playThrough(scope, root.child("bgameover"), [this] {
        game_.levelComplete();
        game_.goBackToMenu();
    });
}

void DoorVisit::playFinalAnimation(const Clip& animation) {
    // The word is spoken at frame 54, while the animation is still running.
    whenFrame(scope, animation, praiseFrame, [this] { praiseTheBee(); });
    playThrough(scope, animation, [this] { returnAndReport(); });
}

void DoorVisit::praiseTheBee() const {
    const std::string_view word = goodSounds[roundedIndex(scope.random(), goodSounds.size())];
    scope.sound().stopAll();
    say(word == "Keep_it_up" ? "Keep_It_up" : word);
}

void DoorVisit::returnAndReport() const {
    game_.goBackToMenu();
    game_.levelComplete();
}

} // namespace wt::worldwalk
