/*
 * Moves the scenery and a row of panels past a vehicle, and hands play to a mini-game each time a
 * panel leaves the row. setHome builds the mini-games, lays out the stage and binds the taps; from
 * then on onEnter runs every frame but moves things only while allowMove_ is set. arrive resets
 * the panel that has left, arms the next and halts the world, until succeed's timer or skipGame
 * calls resumeMovement. setup_.panels, miniGames_ and the row share one order, which current_
 * relies on.
 */
#include "gameASFiles/rides/Ride.h"

#include "gameASFiles/GameSounds.h"
#include "kit/Fit.h"
#include "platform/Device.h"
#include "platform/sound/Sound.h"

namespace wt::rides {
namespace {

enum PlayerFrame { Riding = 1, Standing, Cheering };

// Shares of H; the speeds are per frame.
constexpr double speed1 = 0.025, speed2 = 0.045, seam = 0.02;

} // namespace

Ride::Ride(Scope& scope, Setup setup) : scope_(scope), setup_(std::move(setup)), events_(scope, setup_.levelPrefix) {
    scope.onEnd([&scope] { scope.sound().stopAll(); });
    if (scope.device().isArm()) scope.listen(scope.device().deactivated, [&scope] { scope.device().quit(); });
}

void Ride::setHome(const Clip& root, const Clip&) {
    if (!root.needAll({"bgsky", "homeScreen", "player", "para1", "para2", "para3", "home", "btnMove"}) ||
        !initSettings(root))
        return leave();
    player_ = root.child("player");
    btnMove_ = root.child("btnMove");
    layOut(root);
    playLooping(scope_, gameWord(setup_.music));

    const Clip homeScreen = root.child("homeScreen");
    scope_.onTap(homeScreen, [this, homeScreen] {
        homeScreen.hide();
        resumeMovement();
    });
    btnMove_.hide();
    scope_.onTap(btnMove_, [this] { skipGame(); });
    player_.gotoAndStop(Cheering);
    scope_.everyFrame([this] { onEnter(); });
}

// The callbacks hold a reference to their panel, which stays valid because setup_ is const and its
// panels are not moved. A single incomplete panel makes setHome leave the game.
bool Ride::initSettings(const Clip& root) {
    for (const Panel& panel : setup_.panels) {
        const Clip clip = root.need(panel.clip);
        if (!clip) return false;
        MiniGame& miniGame = *miniGames_.emplace_back(
            panel.rules({scope_, clip, [this, &panel] { succeed(panel); }, [this, &panel] { cheer(panel); }}));
        if (!miniGame.complete()) return false;
        miniGame.resetAll();
    }
    return true;
}

void Ride::layOut(const Clip& root) {
    const double W = scope_.W(), H = scope_.H();

    // The sky has to cover the screen both ways. If it is 1000 wide after the fit to H on a screen
    // of 1200, it is fitted again to 1200, and the surplus is split evenly between both sides.
    const Clip sky = root.child("bgsky");
    fitHeight(sky, H);
    if (sky.width() < W) fitWidth(sky, W);
    sky.moveTo(Point{W - sky.width(), H - sky.height()} * 0.5);

    const Clip homeScreen = root.child("homeScreen");
    fitWidth(homeScreen, W);
    homeScreen.moveTo({0, (H - homeScreen.height()) / 2});

    // The size and place are taken from the riding frame, before setHome turns to the cheering
    // one.
    player_.gotoAndStop(Riding);
    scalingheight(scope_, player_, setup_.playerHeight);
    player_.moveTo({0.03 * W, setup_.playerCentre * H - player_.height() / 2});

    scalingheight(scope_, btnMove_, 0.12);
    btnMove_.moveTo({W - 0.01 * H - btnMove_.width(), 0.99 * H - btnMove_.height()});

    // Widths are read after scaling, because x must grow by the size on screen. The top is bottom
    // minus height, so the panels, with 1 and 1, start at y 0.
    const auto endToEnd = [&](const std::vector<Clip>& row, double x, double height, double bottom) {
        for (const Clip& clip : row) {
            scalingheight(scope_, clip, height);
            clip.moveTo({x, (bottom - height) * H});
            x += clip.width();
        }
    };
    const std::vector layers{root.child("para1"), root.child("para2"), root.child("para3")};
    endToEnd(layers, setup_.layerShiftPixels, setup_.layerHeight, setup_.layerBottom);
    std::vector panels{root.child("home")};
    for (const Panel& panel : setup_.panels) panels.push_back(root.child(panel.clip));
    endToEnd(panels, 0, 1, 1);

    // The next panel comes to rest with its left edge about this far left of the screen. At 1024
    // by 768 the ratio is 1.33, so the distance is 0.65 * 768, about 499 pixels; a wider screen
    // shifts it by only half of H.
    const double stopAt = (W / H < 1.5 ? 0.65 : 0.5) * H;
    using Options = strip::ScrollingRow::Options;
    parallax_.emplace(layers, Options{.speed = -speed1 * H, .exit = -stopAt, .seam = seam * H});
    letters_.emplace(panels, Options{.speed = -speed2 * H, .exit = -stopAt, .seam = seam * H, .dropsFirst = true});
}

void Ride::onEnter() {
    if (!allowMove_) return;
    parallax_->advance();
    if (letters_->advance()) arrive();
    // The remainder keeps the angle between -180 and 180, so it does not grow with the ride: -170
    // and a step of -20 give 170.
    for (const Clip& tyre : {player_.need("tyre1"), player_.need("tyre2")})
        tyre.setRotation(std::remainder(tyre.rotation() + setup_.wheelTurn * scope_.H(), 360));
}

// The first call comes when the start panel has left, so there is nothing to reset and the index
// starts at 0. With 26 panels, index 25 raises the event as it leaves, even if it was skipped, and
// play goes back to 0.
void Ride::arrive() {
    if (current_) {
        miniGames_[*current_]->resetAll();
        if (*current_ + 1 == miniGames_.size()) scope_.raise("Game Complete");
    }
    current_ = current_ ? (*current_ + 1) % miniGames_.size() : 0;

    // A skipped panel may have been solved on its way out.
    tmr_.cancel();
    miniGames_[*current_]->arm();
    player_.gotoAndStop(Standing);
    btnMove_.show();
    allowMove_ = false;
    sndTrainChan_.stop();
    sndTitleChan_ = scope_.play(gameWord(setup_.panels[*current_].title));
}

// Either this or succeed reports the level, depending on levelWithSound, so one ending reports it
// once.
void Ride::cheer(const Panel& panel) {
    if (!panel.successSound.empty()) scope_.play(gameWord(panel.successSound));
    if (setup_.levelWithSound) events_.gameLevelComplete(panel.level);
}

void Ride::succeed(const Panel& panel) {
    player_.gotoAndStop(Cheering);
    btnMove_.hide();
    if (!setup_.levelWithSound) events_.gameLevelComplete(panel.level);
    tmr_.cancel();
    tmr_ = scope_.after(panel.resumeAfter, [this] { resumeMovement(); });
}

// current_ has a value here, because the button stays hidden until the first arrival. The panel is
// reset only when it has scrolled out.
void Ride::skipGame() {
    sndTitleChan_.stop();
    miniGames_[*current_]->skip();
    resumeMovement();
}

// Cancelling the timer keeps an earlier success from calling this again after a later stop.
void Ride::resumeMovement() {
    tmr_.cancel();
    player_.gotoAndStop(Riding);
    allowMove_ = true;
    btnMove_.hide();
    sndTrainChan_.stop();
    if (!setup_.ridingSound.empty()) sndTrainChan_ = playLooping(scope_, gameWord(setup_.ridingSound));
}

} // namespace wt::rides
