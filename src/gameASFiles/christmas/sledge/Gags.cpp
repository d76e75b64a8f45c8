/*
 * Keeps at most one gag on the road and takes it through its life: drawn at random, laid as an egg
 * beyond the right edge, hatched, pressed, and returned to its pool well past the left edge. The
 * current gag is stored in the shared road, where makeRoom sees it. Presses are gated by answers_:
 * a press uses it up, and it comes back when the gag's animation or tune is done. The press
 * listener belongs to a scope that is cleared when the gag leaves.
 */
#include "gameASFiles/christmas/sledge/Gags.h"

#include "gameASFiles/christmas/ChristmasGame.h"

namespace wt::christmas::sledge {
namespace {

struct KindSetup {
    const char* prefix;
    double eggHeight; ///< of H
    double parkedX;   ///< of W
    int draw;         ///< the number from 0 to 4 that picks it
};
/// In the order of `Gags::Kind`.
constexpr KindSetup kinds[] = {{"awwObj", 0.2, -1, 0}, {"snowMan", 0.25, 2, 2}, {"music", 0.25, 2, 3}};

/// Of awwObj1 to awwObj7. One without a folder is the game's own.
constexpr std::string_view AwwObjSound[] = {"merryxmas",
                                            "whistle/WhistleShort5",
                                            "laugh/hohoho new",
                                            "whistle/WhistleShort11",
                                            "Sfx/SfxWindChime5",
                                            "Sfx/SfxWindChime8",
                                            "angel"};
constexpr const char* surpriseSoundArray[] = {"emotions/woahman2", "emotions/wow", "emotions/woahman"};
constexpr const char* musicSoundArray[] = {"music1", "music2", "music3", "music4", "music5"};

} // namespace

void Gags::bind(const Clip& root) {
    hand_ = root.child("hand_exp");
    snowBalls_ = {root.child("snowBall1"), root.child("snowBall2")};
    for (const Clip& clip : {hand_, snowBalls_[0], snowBalls_[1]}) scalingheight(scope_, clip, 0.1);

    for (const Kind kind : {surprise, snowMan, music}) {
        for (const Clip& object : findNumbered(root, kinds[kind].prefix)) {
            // The egg frame is set first, because the height that follows is meant for the egg.
            backToEgg(object);
            scalingheight(scope_, object, kinds[kind].eggHeight);
            object.moveTo({kinds[kind].parkedX * scope_.W(), -scope_.H()});
            object.hide();
            pools_[kind].push_back(object);
        }
    }
}

void Gags::pick() {
    if (gag_) return;
    // Draws of 1 and 4 match no kind, and an empty pool yields nothing either; the next frame
    // draws again.
    const auto drawn = std::ranges::find(kinds, getRandom(scope_.random(), 0, 4), &KindSetup::draw);
    if (drawn == std::end(kinds) || pools_[drawn - kinds].empty()) return;
    kind_ = Kind(drawn - kinds);
    gag_ = takeFrom(pools_[kind_]);
    switch (kind_) {
    case surprise: placeSurprise(); break;
    case snowMan: standOnGround(); break;
    case music: placeMusic(); break;
    }
    gag_.setX(randomRange(scope_.random(), 1.1 * scope_.W(), scope_.W() + road_.useGround.front().width()));
    // Laid after the placing, because surprises and musicians are measured on their "idle" frame
    // and layEgg goes back to the egg.
    road_.layEgg(gag_);
    road_.makeRoom(gag_, road_.useFood, road_.useChar);
}

void Gags::placeSurprise() {
    gag_.gotoAndStop("idle");
    const double height = gag_.height();
    // On a screen 1000 high, with a gag 200 high, awwObj1 and awwObj5 are put at 850 and in front;
    // the others go between 100 and 120, behind the sledge.
    if (gag_.name().ends_with('1') || gag_.name().ends_with('5')) {
        gag_.setY(0.95 * scope_.H() - height / 2);
        road_.toFront(gag_);
    } else {
        gag_.setY(randomRange(scope_.random(), height / 2, 0.6 * height));
        road_.behindSledge(gag_);
    }
}

void Gags::placeMusic() {
    // Chosen once for each appearance, so repeated presses play the same tune.
    danceSound_ = contains(gag_.name(), "1") ? sharedSound("instruments/Guitar6")
                                             : ownSound_(anyOf(scope_.random(), musicSoundArray));
    gag_.gotoAndStop("idle");
    standOnGround();
}

void Gags::standOnGround() const {
    // One above the highest ground tile, so that no tile covers it.
    gag_.setIndex(road_.groundDepths().second + 1);
    gag_.setY(0.9 * scope_.H() - gag_.height() / 2);
}

void Gags::step() {
    if (road_.hatches(gag_)) hatch();
    if (gag_.label() != "idle") return;
    const Clip animation = gag_.child(kind_ == music ? "char" : "obb");
    const bool resting = animation.label() == "stop";
    if (resting) animation.stop();

    if (kind_ == snowMan && animation.onLastFrame()) answers_ = true;
    // A surprise at rest takes presses again, and moves with the world again if clickAww had held
    // it still.
    if (kind_ == surprise && resting) answers_ = moveCloud_ = true;
    if (kind_ == surprise && animation.label() == "play") {
        scope_.play(sharedSound(anyOf(scope_.random(), surpriseSoundArray)));
        allReact("surprise");
    }
}

void Gags::hatch() {
    gag_.gotoAndStop("idle");
    if (kind_ != music) gag_.need("obb").gotoAndStop(1);
    answers_ = true;
    stay_.onPress(gag_, [this] { press(); });
    // Music has one flag, and surprises and snowmen share the other, so the hand points twice at
    // most.
    if (std::exchange(kind_ == music ? musicFlag_ : awwFlag_, false)) pointHand();
}

void Gags::scroll(double step) {
    if (!gag_) return;
    if (moveCloud_) gag_.moveBy({-step, 0});
    if (gag_.x() >= -2 * gag_.width()) return;
    // Without this, the old press listener would still be there at the object's next appearance.
    stay_.clear();
    backToEgg(gag_);
    gag_.hide();
    // Leaves gag_ empty, which lets pick draw the next one.
    pools_[kind_].push_back(std::exchange(gag_, {}));
}

void Gags::pointHand() {
    hand_.moveTo(gag_.position());
    hand_.show();
    road_.toFront(hand_);
    handFlag_ = true;
}

bool Gags::hideHand() {
    if (!std::exchange(handFlag_, false)) return false;
    hand_.gotoAndStop(1);
    hand_.hide();
    hand_.setX(-scope_.W());
    return true;
}

void Gags::press() {
    if (!std::exchange(answers_, false)) return;
    // The press that sends the hand away is not counted. Presses on snowmen are added to awwClick.
    if (!hideHand()) ++(kind_ == music ? musicClick : awwClick);
    switch (kind_) {
    case surprise: return clickAww();
    case snowMan: return snowManClick();
    case music: return clickMusic();
    }
}

void Gags::clickAww() {
    gag_.child("obb").play();
    // awwObj2 keeps its place on the screen while the world passes, until its animation comes to
    // rest.
    if (contains(gag_.name(), "2")) moveCloud_ = false;
    // Sounds go by position: awwObj3 takes the third, whose slash makes it a shared sound, while
    // awwObj7 takes "angel" from the game's own.
    for (int number = 1; const std::string_view sound : AwwObjSound)
        if (gag_.name() == numbered("awwObj", number++))
            scope_.play(contains(sound, "/") ? sharedSound(sound) : ownSound_(sound));
}

void Gags::snowManClick() {
    scope_.play(sharedSound("Sfx/Sfxwhip"));
    flight_.clear();
    for (const std::size_t seat : {0, 1}) {
        const Clip ball = snowBalls_[seat], rider = characters_.riders()[seat];
        ball.moveTo({seat == 0 ? scope_.W() + ball.width() : -ball.width(), rider.y() - rider.height() / 2});
        ball.show();
        Tween flight{.x = rider.x(), .duration = 300ms, .easing = ease::quadOut};
        // Both balls fly for 300 ms, so one of them is enough to report the hit.
        if (seat == 0) flight.onEnd = [this] { snowManComplete(); };
        flight_.tween(ball, std::move(flight));
    }
}

void Gags::snowManComplete() {
    // During the flight the snowman may have scrolled away, and another gag may have been drawn.
    if (gag_ && kind_ == snowMan) {
        gag_.child("obb").play();
        // During the flight, step may have set this again if the animation still stood on its last
        // frame from an earlier hit.
        answers_ = false;
    }
    scope_.play(sharedSound("Sfx/SfxSnowHit9"));
    scope_.play(sharedSound("laugh/laughfunny"));
    for (const Clip& ball : snowBalls_) ball.hide();
    for (const Clip& rider : characters_.riders()) Characters::act(rider, "chakram");
}

void Gags::clickMusic() {
    // Further presses are ignored until the tune has ended.
    playThen(stay_, *danceSound_, [this] { answers_ = true; });
    gag_.need("char").gotoAndPlay(2);
    allReact("dance");
}

void Gags::allReact(std::string_view action) const {
    for (const Clip& character : characters_.everyone()) Characters::act(character, action);
}

} // namespace wt::christmas::sledge
