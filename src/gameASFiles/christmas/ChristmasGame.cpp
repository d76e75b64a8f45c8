/*
 * Takes a Christmas game from its home picture to play, guided by its `Opening`. `setHome` lets
 * the game bind its clips, starts the music and waits for a tap; `playLoading` then runs the
 * loading animation, if there is one, and calls `startPlay`. `opener_` holds first the tap and
 * then the frame watcher, and is cancelled as each is done.
 */
#include "gameASFiles/christmas/ChristmasGame.h"

namespace wt::christmas {

void fillScreen(const Scope& scope, const Clip& picture, Origin origin) {
    scalingheight(scope, picture, 1.01);
    Point at = screenCentre(scope);
    // Other origins count from the top left corner. At W 960 and H 640 a picture 1000 wide is
    // 646.4 high and goes to -20, -3.2; `TopLeft` makes that -20, 0.
    if (origin != Origin::Centre) at = at - Point{picture.width(), picture.height()} * 0.5;
    if (origin == Origin::TopLeft) at.y = 0;
    picture.moveTo(at);
}

ChristmasGame::ChristmasGame(Scope& scope, std::string_view className) : scope_(scope), opening_(openingOf(className)) {
    scope.onEnd([&scope] { scope.sound().stopAll(); });
}

void ChristmasGame::setHome(const Clip& root, const Clip& homeButton) {
    root_ = root;
    homeButton_ = homeButton;
    root.gotoAndStop(1);
    const Clip home = opening_.homePicture.empty() ? Clip() : root.need(opening_.homePicture);
    // An empty name is allowed, and then a tap anywhere on the stage starts the game. A named
    // picture that is absent ends it.
    if ((!home && !opening_.homePicture.empty()) || !bind()) return leave();

    music_ = playLooping(scope_, ownSound(opening_.musicFile));
    if (!opening_.loading.clip.empty()) root.child(opening_.loading.clip).gotoAndStop(1);
    fillScreen(scope_, home, opening_.homeOrigin);
    home.show();
    opener_ = scope_.onTap(home ? home : scope_.stage(), [this, home] {
        // Cancelled first, so that a second tap cannot start the game twice.
        opener_.cancel();
        home.hide();
        opening_.loading.clip.empty() ? startPlay() : playLoading();
    });
}

void ChristmasGame::playLoading() {
    const Loading& loading = opening_.loading;
    if (loading.rootFrame) root_.gotoAndStop(loading.rootFrame);
    const Clip animation = root_.need(loading.clip);
    animation.gotoAndPlay(1);
    const Clip clock = loading.clock.empty() ? animation : animation.need(loading.clock);
    if (!clock) return leave();
    for (const std::string_view path : loading.alsoPlayed) animation.need(path).gotoAndPlay(1);
    fillScreen(scope_, animation, loading.origin);
    animation.show();

    opener_ = scope_.everyFrame([this, &loading, animation, clock] {
        if (loading.labelsAreSounds) playLabel(clock);
        if (loading.cueLabel.empty() ? clock.frame() == loading.cueFrame : clock.label() == loading.cueLabel)
            if (!loading.cueSound.empty()) play(loading.cueSound);
        // With 100 frames and 5 cut, the animation is over at frame 95.
        if (clock.frame() < clock.frameCount() - loading.framesCut) return;
        opener_.cancel();
        clock.stop();
        animation.stop();
        animation.setVisible(loading.lingers);
        if (loading.rootFrameAfter) root_.gotoAndStop(loading.rootFrameAfter);
        startPlay();
    });
}

void ChristmasGame::playLabel(const Clip& clip) const {
    if (const std::string label = clip.label(); !label.empty()) scope_.play(storageFile("CommonSounds") / label);
}

} // namespace wt::christmas
