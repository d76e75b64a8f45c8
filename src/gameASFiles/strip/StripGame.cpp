/*
 * Runs the cycle of walking, stopping and resetting for a game described by its Setup. walkOn sets
 * allowMove_, and onEnter then moves all rows each frame until the strip gives back a clip that
 * has left. At that point resetActivity closes the turn of the old panel, and setupActivity opens
 * one for the new leading panel and arms its mini-game. A win or a skip does not reset a panel;
 * that waits until it has scrolled away.
 */
#include "gameASFiles/strip/StripGame.h"

#include "gameASFiles/strip/Praise.h"
#include "kit/Fit.h"
#include "platform/core/Strings.h"

namespace wt::strip {
namespace {

constexpr double skipHeight = 0.12; // of H
constexpr double skipMargin = 10;   // pixels

} // namespace

StripGame::StripGame(Scope& gameScope, Setup setup)
    : scope(gameScope), setup_(std::move(setup)), events_(scope, setup_.levelPrefix) {
    scope.onEnd([&gameScope] { gameScope.sound().stopAll(); });
    if (setup_.quitsInBackground && scope.device().isArm())
        scope.listen(scope.device().deactivated, [this] { scope.device().quit(); });
}

bool StripGame::complete(const Clip& root) const {
    return root.needAll({setup_.titleScreen, setup_.character, setup_.startPanel, "btnMove"}) &&
           root.needAll(setup_.needs) && std::ranges::all_of(setup_.panels, [&](const Panel& panel) {
               const Clip clip = root.need(panel.clip);
               return clip && clip.needAll(panel.game.needs);
           });
}

void StripGame::setHome(const Clip& root, const Clip&) {
    const Clip titleScreen = root.child(setup_.titleScreen);
    character = root.child(setup_.character);
    // Missing clips are found before any layout is done, and either failure leaves the game.
    if (!complete(root) || !layOut(root, titleScreen)) return leave();
    layOutPanels(root);
    playLooping(scope, setup_.music);
    scope.onTap(titleScreen, [this, titleScreen] {
        titleScreen.hide();
        walkOn();
    });

    btnMove_ = root.child("btnMove");
    btnMove_.hide();
    scalingheight(scope, btnMove_, skipHeight);
    btnMove_.moveTo({scope.W() - btnMove_.width() - skipMargin, scope.H() - btnMove_.height() - skipMargin});
    scope.onTap(btnMove_, [this] {
        walkOn();
        // The button shows only from an arrival on, so a turn is open here. It stays open after
        // walkOn, until the panel has left.
        onSkip(*turn_.get());
    });
    scope.everyFrame([this] { onEnter(); });
}

bool StripGame::addLayer(const Clip& root, const Layer& layer) {
    if (!root.needAll(layer.tiles)) return false;
    const auto tiles = childrenOf(root, layer.tiles);
    for (const Clip& tile : tiles) {
        scalingheight(scope, tile, layer.height);
        tile.setY(layer.top * scope.H());
    }
    addLayer({tiles, ScrollingRow::tiles(sign() * layer.speed * scope.H(), edge(), setup_.overlap)});
    layers_.back().layOutFrom(edge());
    return true;
}

void StripGame::layOutPanels(const Clip& root) {
    for (const Panel& panel : setup_.panels) {
        Stop& stop = stops_.emplace_back(Stop{&panel, root.child(panel.clip), {}});
        // The places are noted before the first reset, which might already move the children.
        for (const Clip& child : stop.clip.children()) stop.homes.emplace_back(child, child.position());
    }
    // The order is settled before the strip is built from it. After this stops_ must not change,
    // as current_ points into it.
    if (setup_.shuffled) stops_ = shuffled(scope.random(), std::move(stops_));

    std::vector<Clip> clips{root.child(setup_.startPanel)};
    for (const Stop& stop : stops_) clips.push_back(stop.clip);
    for (const Clip& clip : clips) {
        scalingheight(scope, clip, 1);
        clip.setY(0);
    }
    // The wider the screen, the sooner a panel counts as gone, so that the next one stops near the middle.
    const double correction = 4.5 * scope.W() / scope.H() - 6;
    // Moving left, a ratio W / H of 1.5 gives a correction of 0.75 and an exit at 0.075 H; a ratio
    // of 2 gives 3 and 0.3 H.
    strip_.emplace(clips, ScrollingRow::Options{.speed = sign() * setup_.speed * scope.H(),
                                                .exit = edge() - sign() * 0.1 * scope.H() * correction,
                                                .overlap = setup_.overlap,
                                                .dropsFirst = true});
    strip_->layOutFrom(edge());
    for (const Stop& stop : stops_) stop.panel->game.reset(stop.clip, scope.random());
}

void StripGame::walkOn() {
    allowMove_ = true;
    btnMove_.hide();
    onSetOff();
}

void StripGame::onEnter() {
    if (!allowMove_) return;
    for (ScrollingRow& layer : layers_) layer.advance();
    if (!strip_->advance()) return;
    // The first clip to leave is the start panel, which has no activity to reset.
    if (current_) resetActivity();
    setupActivity();
}

// The turn closes first, so that nothing it started works on the children while they are put back.
// The mini-game's reset comes last, because it may count on them being in place.
void StripGame::resetActivity() {
    turn_.close();
    onLeave(*current_->panel);
    for (const auto& [child, home] : current_->homes)
        if (child.position() != home) child.moveTo(home);
    current_->panel->game.reset(current_->clip, scope.random());
}

void StripGame::setupActivity() {
    // The stop is found by its clip and not by an index, so a shuffled order needs no extra care.
    // If none matches, allowMove_ stays set and the strip scrolls on.
    const auto arrived = std::ranges::find(stops_, strip_->leading(), &Stop::clip);
    if (arrived == stops_.end()) return;
    current_ = &*arrived;
    allowMove_ = false;
    btnMove_.show();
    Turn& turn =
        turn_.open(current_->clip, Turn::Host{scope, character, btnMove_, [this] { onWon(); }, [this] { walkOn(); }});
    // The world has already halted and the skip button shows, so the mini-game may hide that
    // button or walk on while it is being armed.
    current_->panel->game.arm(turn);
    onArrival(*current_->panel, turn);
}

// Needs a current stop, so it must not be called before the first arrival.
void StripGame::levelComplete() { events_.gameLevelComplete(current_->panel->level); }

void StripGame::playGoodSnd() {
    levelComplete();
    scope.play(anyPraise(scope.random()));
}

} // namespace wt::strip
