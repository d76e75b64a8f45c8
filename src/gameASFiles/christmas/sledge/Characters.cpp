/*
 * Keeps the characters of the sledge ride in three places: an unused pool, the roadside list in
 * `road_` and the two seats. bind() fills the pool, dropRiders() and fall() bring two riders down
 * to the sledge, and spawn() and scroll() move the others between pool and roadside. A drop of a
 * roadside character on a seat, or of a rider on a roadside character, exchanges the two. Each
 * place has its own drag handler, so a change of place must also change the handler, which swap()
 * does.
 */
#include "gameASFiles/christmas/sledge/Characters.h"

#include "gameASFiles/christmas/ChristmasGame.h"

namespace wt::christmas::sledge {
namespace {

constexpr double standingHeight = 0.35; ///< of H
constexpr std::size_t mostByRoad = 3;

struct Seat {
    const char* zone;
    Point offset; ///< from the sledge, as shares of its width and of the rider's height
};
constexpr Seat seats[] = {{"checker1", {0, 0.2}}, {"checker2", {-0.32, -0.1}}};

void rest(const Clip& character, std::string_view pose = "idle") {
    character.gotoAndStop(pose);
    character.need("char1").gotoAndStop("idle");
}

void endAction(const Clip& character) {
    const Clip figure = character.child("char1");
    // The label is tested first, so `action` is looked up only while an action's frame is showing.
    // At its last frame the figure goes back to idle, so an action plays once.
    if (figure.label() != "idle" && figure.child("action").onLastFrame()) figure.gotoAndStop("idle");
}

} // namespace

// The roadside drag area is the screen moved down by 0.75 * 0.35 of H, about 202 pixels at H =
// 768.
Characters::Characters(Road& road)
    : road_(road),
      roadsideDrag_(scope_, {.drag = {.lockCentre = true,
                                      .bounds = screenBox(scope_).moved({0, 0.75 * standingHeight * scope_.H()})},
                             .onPickUp =
                                 [this](const Clip& character) {
                                     rest(character);
                                     road_.toFront(road_.held = character);
                                 },
                             .onDrop = [this](const Held& held) { charUp(held); }}),
      riderDrag_(scope_, {.onPickUp = [this](const Clip& rider) { road_.toFront(rider); },
                          .onDrop = [this](const Held& held) { carCharStopDrag(held.piece); }}) {}

bool Characters::bind(const Clip& root) {
    for (const Clip& character : shuffled(scope_.random(), findNumbered(root, "char"))) {
        rest(character);
        scalingheight(scope_, character, standingHeight);
        character.hide();
        unUseCharecter_.push_back(character);
    }
    if (unUseCharecter_.size() >= truckChar_.size()) return true;
    scope_.log().missing("two characters for the sledge");
    return false;
}

void Characters::dropRiders() {
    for (std::size_t seat = 0; seat < truckChar_.size(); ++seat) {
        // The seat must be filled before seatOf() is called, since that reads the rider's height.
        // bind() has made sure that the pool holds enough.
        const Clip rider = truckChar_[seat] = takeFrom(unUseCharecter_);
        rider.show();
        rider.moveTo({seatOf(seat).x, -rider.height()});
        rider.setIndex(road_.train.index());
    }
}

bool Characters::fall(double step) {
    for (const Clip& rider : truckChar_) {
        rider.moveBy({0, step});
        if (rider.y() <= road_.train.y()) continue;
        // Takes back the overshoot: from 290 with a step of 20 and the sledge at 300, the rider
        // reaches 310 and is set to 300.
        rider.setY(road_.train.y());
        ++arrivals_;
    }
    if (arrivals_ < 2) return false;
    for (std::size_t seat = 0; seat < truckChar_.size(); ++seat) {
        truckChar_[seat].setY(seatOf(seat).y);
        riderDrag_.arm(truckChar_[seat]);
    }
    return true;
}

void Characters::spawn() {
    lastmarker_ = std::max(lastmarker_, 0.0);
    if (road_.useChar.size() >= mostByRoad || unUseCharecter_.empty()) return;
    const Clip character = takeFrom(unUseCharecter_);
    road_.layEgg(character);
    road_.toFront(character);
    character.setY(road_.anyGroundY());
    const double W = scope_.W();
    // The least gap is 1.1 screen widths from a marker of at least 0, so the newcomer starts
    // beyond the right edge. `useGround` must not be empty.
    lastmarker_ += randomRange(scope_.random(), 1.1 * W, road_.useGround.front().width() + W);
    character.setX(lastmarker_);
    road_.useChar.push_back(character);
    road_.makeRoom(character, road_.useFood, road_.useChar);
}

void Characters::step() {
    for (const Clip& character : road_.useChar) {
        // An egg cannot be dragged; it is armed once it hatches.
        if (road_.hatches(character)) {
            rest(character);
            roadsideDrag_.arm(character);
        }
        endAction(character);
    }
    for (const Clip& rider : truckChar_) endAction(rider);
}

void Characters::scroll(double step) {
    for (const Clip& character : road_.scroll(road_.useChar, step)) {
        rest(character);
        roadsideDrag_.disarm(character);
        unUseCharecter_.push_back(character);
    }
}

std::vector<Clip> Characters::everyone() const {
    // A copy, so dropping the eggs leaves the road's own list as it is.
    std::vector<Clip> all = road_.useChar;
    std::erase_if(all, isEgg);
    all.insert(all.end(), truckChar_.begin(), truckChar_.end());
    return all;
}

void Characters::act(const Clip& character, std::string_view action) {
    const Clip figure = character.child("char1");
    if (!figure.frameOf(action)) return;
    // The frame comes first, so that the `action` played is the one on that frame.
    figure.gotoAndStop(action);
    figure.child("action").gotoAndPlay(1);
}

void Characters::charUp(const Held& held) {
    road_.held = {};
    // A reference to the list's slot, not to the character: after a swap it names the former
    // rider. The dropped character must be in `useChar`, as the result is not checked.
    Clip& bystander = *std::ranges::find(road_.useChar, held.piece);
    for (std::size_t seat = 0; seat < truckChar_.size(); ++seat) {
        if (!held.piece.overlaps(road_.train.child(seats[seat].zone))) continue;
        scope_.play(sharedSound("Sfx/SfxBeep4"));
        // Once a swap has happened the slot holds someone else, so touching the second zone as
        // well does not swap again. The former rider goes to where the dropped character was
        // picked up.
        if (bystander != held.piece) continue;
        swap(truckChar_[seat], bystander);
        bystander.moveTo(held.home);
    }
    road_.toFront(bystander);
    seatRiders();
    leaveByRoad(bystander);
}

void Characters::carCharStopDrag(const Clip& rider) {
    const auto met =
        std::ranges::find_if(road_.useChar, [&](const Clip& other) { return !isEgg(other) && rider.overlaps(other); });
    if (met == road_.useChar.end()) return seatRiders();

    scope_.play(sharedSound("Sfx/SfxBeep4"));
    swap(*std::ranges::find(truckChar_, rider), *met);
    // The newcomer may still be in its floating pose. In charUp() the pick-up has already done
    // this.
    for (const Clip& seated : truckChar_) rest(seated);
    seatRiders();
    road_.toFront(rider);
    leaveByRoad(rider);
}

void Characters::swap(Clip& rider, Clip& bystander) {
    riderDrag_.disarm(rider);
    roadsideDrag_.disarm(bystander);
    // The references now name the exchanged characters. If A rode and B stood by, A and B were
    // disarmed above, and below B is armed as rider and A for the roadside.
    std::swap(rider, bystander);
    riderDrag_.arm(rider);
    roadsideDrag_.arm(bystander);
}

Point Characters::seatOf(std::size_t seat) const {
    const Point offset = seats[seat].offset;
    // For the second seat, a sledge 400 wide and a rider 200 high give an offset of -128 across
    // and -20 down, that is, 20 up.
    return road_.train.position() + Point{offset.x * road_.train.width(), offset.y * truckChar_[seat].height()};
}

// Also brings back a rider who was dropped on nobody.
void Characters::seatRiders() {
    for (std::size_t seat = 0; seat < truckChar_.size(); ++seat) {
        road_.behindSledge(truckChar_[seat]);
        truckChar_[seat].moveTo(seatOf(seat));
    }
}

void Characters::leaveByRoad(const Clip& character) const {
    rest(character, road_.onGround(character) ? "idle" : "parafloat");
}

} // namespace wt::christmas::sledge
