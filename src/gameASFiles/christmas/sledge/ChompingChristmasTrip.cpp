/*
 * Runs the sledge trip in two stages. Once the art is bound and laid out, a per-frame job waits
 * for the train's egg to burst and then lets the riders fall into their seats. When they sit, that
 * job cancels itself and starts a second one, which spawns, hatches and scrolls what lies along
 * the way. The go button only sets the speed and two flags, and the second job acts on them frame
 * by frame. The train, the button and the ground tiles reach the characters, food and gags through
 * one shared road object.
 */
#include "gameASFiles/christmas/sledge/ChompingChristmasTrip.h"

#include "gameASFiles/christmas/ChristmasGames.h"

namespace wt::christmas {
namespace {

/// As shares of H, a frame.
constexpr double fullSpeed = 0.05, retardation = fullSpeed / 32, fallSpeed = 0.8 * fullSpeed;
constexpr double tilePitch = 0.9;

TileRing findLayer(const Scope& scope, const Clip& root, const std::string& prefix, double height) {
    const std::vector<Clip> tiles = shuffled(scope.random(), sledge::findNumbered(root, prefix));
    // An empty layer is only logged here; bind refuses it at its end, because the layout calls
    // front() on all three.
    if (tiles.empty()) scope.log().missing(prefix + " tiles");
    for (const Clip& tile : tiles) scalingheight(scope, tile, height);
    return {tiles, tilePitch};
}

void showLayer(const TileRing& layer, Point from) {
    layer.layOutFrom(from.x);
    for (const Clip& tile : layer.tiles) {
        tile.setY(from.y);
        tile.show();
    }
}

} // namespace

ChompingChristmasTrip::ChompingChristmasTrip(Scope& scope) : ChristmasGame(scope, "ChompingChristmasTrip") {
    scope.onEnd([this] {
        events.gameLevelComplete(numbered("Musical Instrument ", gags_.musicClick));
        events.gameLevelComplete(numbered("Surprise ", gags_.awwClick));
    });
}

bool ChompingChristmasTrip::bind() {
    road_.train = root_.child("train");
    road_.btnGo = root_.child("btnGo");
    road_.train.gotoAndStop("egg");
    if (!root_.needAll({"sky", "btnGo", "train/egg", "train/checker1", "train/checker2", "hand_exp", "hand_exp1",
                        "hand_exp2", "snowBall1", "snowBall2"}))
        return false;
    for (const Clip& zone : childrenNamed(road_.train, "checker")) zone.setPassesInput(true);
    scalingheight(scope_, root_.child("hand_exp1"), 0.1);

    ground_ = findLayer(scope_, root_, "ground", 0.2);
    buildings_ = findLayer(scope_, root_, "building", 0.5);
    valleys_ = findLayer(scope_, root_, "valley", 0.4);
    road_.useGround = ground_.tiles;
    food_.bind(root_);
    gags_.bind(root_);
    // Food and gags are not part of the answer: with empty pools, their spawn and pick simply
    // return.
    return characters_.bind(root_) && !ground_.tiles.empty() && !buildings_.tiles.empty() && !valleys_.tiles.empty();
}

void ChompingChristmasTrip::startPlay() {
    for (const char* path : {"loadingScreen/ld", "loadingScreen/gft"}) root_.child(path).gotoAndStop(1);
    layOutControls();
    layOutWorld();

    const Clip train = road_.train;
    // Size and place are measured on frame 1, before layEgg turns the train to its egg. With the
    // ground at 0.2 H and the train at 0.35 H, y is H - 0.19 H - 0.175 H = 0.635 H.
    train.gotoAndStop(1);
    scalingheight(scope_, train, 0.35);
    train.moveTo({scope_.W() / 2, scope_.H() - 0.95 * ground_.tiles.front().height() - train.height() / 2});
    // It is in front only as an egg; startEnter moves it down to the lowest ground depth when it
    // hatches.
    train.raise();
    road_.layEgg(train, Pointer::Press);
    landing_ = scope_.everyFrame([this] { startEnter(); });
}

void ChompingChristmasTrip::layOutControls() {
    const Clip button = road_.btnGo, hand = root_.child("hand_exp2");
    button.gotoAndPlay(1);
    scalingheight(scope_, button, 0.15);
    button.moveTo({scope_.W() - button.width() / 2, scope_.H() - button.height() / 2});
    button.hide();
    // Raised before the hands are placed, since toFront puts them relative to the button's index.
    button.raise();
    scope_.onPress(button, [this] { btnDown(); });

    hand.gotoAndStop(1);
    scalingheight(scope_, hand, 0.1);
    hand.moveTo(button.position() - Point{button.width() / 1.2, 0});
    hand.hide();
    for (const char* name : {"hand_exp2", "hand_exp1", "hand_exp"}) road_.toFront(root_.child(name));
}

void ChompingChristmasTrip::layOutWorld() {
    const double H = scope_.H();
    const Clip sky = root_.child("sky");
    fillScreen(scope_, sky);
    sky.show();
    sky.setIndex(0);
    showLayer(ground_, {0, H - ground_.tiles.front().height()});
    showLayer(buildings_, {0, 0.81 * H});
    showLayer(valleys_, {-0.3 * valleys_.tiles.front().width(), 0.41 * H});
    for (const Clip& hill : valleys_.tiles) hill.setIndex(1);
}

void ChompingChristmasTrip::startEnter() {
    const Clip train = road_.train;
    if (road_.hatches(train)) {
        play("whistle/Whistle5");
        train.gotoAndStop("idle");
        runners().gotoAndStop(1);
        train.setIndex(road_.groundDepths().first);
        characters_.dropRiders();
    }
    // The egg test comes first, so fall is not called before dropRiders. In the frame of the burst
    // the label is already "idle", and the fall begins at once.
    if (sledge::isEgg(train) || !characters_.fall(fallSpeed * scope_.H())) return;

    road_.btnGo.show();
    root_.child("hand_exp2").show();
    root_.child("hand_exp2").gotoAndPlay(1);
    landing_.cancel();
    scope_.everyFrame([this] { movement(); });
}

void ChompingChristmasTrip::movement() {
    characters_.spawn();
    food_.spawn();
    gags_.pick();
    characters_.step();
    food_.step();
    gags_.step();
    // Eggs go on hatching and food goes on sinking while the sledge stands; the scrolling below
    // waits for the button.
    if (!allowMove_) return;

    characters_.moveMarker(speed_);
    // The speed drops only after the release. With H = 640 it starts at 32 pixels a frame and
    // loses 1 each frame, so the sledge glides for about 32 frames before it stops.
    if (slowDown_ && (speed_ -= retardation * scope_.H()) < 0) {
        speed_ = 0;
        runners().gotoAndStop(1);
        allowMove_ = false;
    }
    // Farther layers move more slowly, which gives depth: when the ground moves 32 pixels, the
    // buildings move 16 and the valleys 8. Roadside things take the full speed, so that they stay
    // put on the ground.
    ground_.scrollInTurn(speed_);
    buildings_.scrollInTurn(0.5 * speed_);
    valleys_.scrollInTurn(0.25 * speed_);
    characters_.scroll(speed_);
    food_.scroll(speed_);
    gags_.scroll(speed_);
}

void ChompingChristmasTrip::btnDown() {
    road_.btnGo.gotoAndStop(1);
    root_.child("hand_exp2").hide();
    root_.child("hand_exp2").gotoAndStop(1);
    gags_.hideHand();

    allowMove_ = true;
    slowDown_ = false;
    speed_ = fullSpeed * scope_.H();
    runners().play();
    // Ends the sound and the release listener of the previous drive, so that a press during the
    // slowdown starts afresh.
    drive_.clear();
    playLooping(drive_, ownSound("Sleigh moving"));
    // Listens on the stage, so that a finger lifted away from the button counts too.
    drive_.onRelease(scope_.stage(), [this] { btnUp(); });
}

void ChompingChristmasTrip::btnUp() {
    slowDown_ = true;
    // Cleared before the new sound starts, or that sound would be cut off as well.
    drive_.clear();
    drive_.play(ownSound("sleigh deceleraion"));
}

std::unique_ptr<Game> makeChompingChristmasTrip(Scope& scope) { return std::make_unique<ChompingChristmasTrip>(scope); }

} // namespace wt::christmas
