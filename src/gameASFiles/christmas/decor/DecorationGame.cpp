/*
 * Runs a decorating screen: setGame places the figure, buildDrawer slides in the category buttons,
 * and onClick opens a column in which layOut shows one copy from each row. A copy that is picked
 * up leaves its row's stack; onUp then either leaves it on the figure or lets it fall, which puts
 * it back on the stack. So a stack holds the copies still to be had, while the row's copies list
 * keeps them all. Handlers hold references to shelves and rows, which therefore must stay in place
 * until enterFrame has cleared screen_. The photo hides the controls for a moment and then
 * restores them.
 */
#include "gameASFiles/christmas/decor/DecorationGame.h"

#include "gameASFiles/Series.h"
#include "platform/render/Bitmap.h"

namespace wt::christmas {
namespace {

constexpr int decorationFrame = 3;
// Upper bounds for the search by name in fillShelves; a category may have fewer of either.
constexpr int mostRows = 10, mostCopies = 10;
constexpr Millis columnSlide = 500ms, popTime = 300ms, liftTime = 200ms, fallTime = 300ms, handPass = 2s;
// Factors on a row's resting scale, except growth, which is applied to the figure as it appears.
constexpr double onFigure = 0.8, turned = 1.3, onStar = 1.4, growth = 1.05;
/// The name that the photo is offered under. Where there is no dialog, the device picks a free variant of it.
constexpr const char* photoName = "test2.jpg";
constexpr int photoQuality = 80;
// From full opacity the flash is gone after about 20 frames.
constexpr double flashFade = 0.05; ///< of opacity, a frame

// For example, shape2_3_1 is the first copy in the third row of the second category, and
// shape2_3_tint is that row's marker.
std::string copyName(int c, int r, int k) { return fmt::format("shape{}_{}_{}", c, r, k); }
std::string tintName(int c, int r) { return fmt::format("shape{}_{}_tint", c, r); }
/// Where a light chain rests while it is out.
int parkedFrame(const Clip& chain) { return chain.frameCount() - 1; }
// The frame is set as well as the visibility, because showSwitch reads the frame of the chain to
// tell which pattern is lit.
void park(const Clip& chain) {
    chain.hide();
    chain.gotoAndStop(parkedFrame(chain));
}

} // namespace

DecorationGame::DecorationGame(Scope& scope, std::string_view className, const DecorRules& rules)
    : ChristmasGame(scope, className), rules_(rules),
      drag_(screen_, {.drag = {.lockCentre = true},
                      .onPickUp = [this](const Clip& copy) { onObjDown(copy); },
                      .onMove = [this](const Held&) { onMove(); },
                      .onDrop = [this](const Held& held) { onUp(held.piece); }}) {}

// Leaves the current screen for another frame of root_. The handlers on screen_ refer to shelves
// and rows, so they are dropped before shelves_ is emptied. figure_ is emptied too, so a caller
// has to set it after this call.
void DecorationGame::enterFrame(int frame) {
    stopHints();
    screen_.clear();
    shelves_.clear();
    held_ = figure_ = {};
    leavesCnt_ = 0;
    offArmed_ = nullptr;
    root_.gotoAndStop(frame);
}

// The hand repeats its pass from the end of each tween, so clearing hint_ is what breaks the loop.
void DecorationGame::stopDragHint() {
    hint_.clear();
    part("directionHand").hide();
}

// While handTap_ is set the arrow has not had its turn yet, so there is nothing to put away.
void DecorationGame::stopHints() {
    stopDragHint();
    if (!handTap_) {
        part("tapArrow").hide();
        part("tapArrow").gotoAndStop(1);
    }
}

// Checks by name for the clips that the screen can't do without. A category needs only the first
// copy of its first row; further rows and copies are optional and are found by fillShelves.
bool DecorationGame::complete() const {
    std::vector<std::string> names = {"bg",      "objContainer",   "shpContainer", "savebtn",       "pimbletotLogo",
                                      "savepop", "errormsg/okbtn", "noTapArea",    "directionHand", "tapArrow"};
    for (int c = 1; c <= int(rules_.categories.size()); ++c) {
        names.push_back(numbered("shape", c));
        names.push_back(copyName(c, 1, 1));
        const Category& rule = rules_.categories[c - 1];
        if (!rule.chain.empty()) names.push_back(figure_.name() + "/" + std::string(rule.chain));
        if (rule.kind == Kind::Star) names.push_back(figure_.name() + "/stararea");
    }
    names.push_back(figure_.name() + "/leaves1");
    return figure_ && root_.needAll(names);
}

// Starts decorating the named figure at the given place. enterFrame comes first because it empties
// figure_, and complete() comes before any layout so that a lacking clip leads to leave() and not
// to a half-built screen.
void DecorationGame::setGame(const std::string& figureName, Point at) {
    enterFrame(decorationFrame);
    figure_ = root_.need(figureName);
    if (!complete()) return leave();
    voice_.stop();
    voice_ = scope_.play(ownSound("lets decorate Zorvy"));
    if (rules_.hideLogo) part("pimbletotLogo").hide();
    const double W = scope_.W();

    fillScreen(scope_, part("bg"));
    figure_.moveTo(at);
    scalingheight(scope_, figure_, rules_.figureHeight);
    tween(figure_, {.scaleX = figure_.scaleX() * growth,
                    .scaleY = figure_.scaleY() * growth,
                    .duration = rules_.figureGrowth,
                    .easing = ease::bounceOut});
    // The shift that brings the figure to the middle for the photo: on a screen 1140 wide with the
    // figure at 345 it is 570 - 345 = 225.
    snapX_ = W / 2 - figure_.x();
    figure_.gotoAndStop(2);
    for (const Category& rule : rules_.categories)
        if (!rule.chain.empty()) park(figure_.child(rule.chain));
    // leavesHit looks the areas up as leaves1 to leavesN, so their numbers must run without a gap.
    for (const Clip& child : figure_.children()) leavesCnt_ += contains(child.name(), "leaves");

    const Clip back = backButton(), camera = part("savebtn");
    scalingheight(scope_, camera, 0.1);
    camera.gotoAndStop(1);
    camera.moveTo({back.x() + back.width() + 0.8 * camera.width(), back.y() + back.height() / 2});
    // Shared by the two handlers below, which outlive this call.
    const auto armed = std::make_shared<bool>(false);
    screen_.onPress(camera, [camera, armed] {
        camera.gotoAndStop(2);
        *armed = true;
    });
    // A release elsewhere leaves it pressed and armed, so that the next release on it takes the photo.
    screen_.onRelease(camera, [this, armed] {
        // The exchange disarms the camera, so one press gives at most one photo.
        if (std::exchange(*armed, false)) snapShot();
    });

    const Clip cover = part("noTapArea"), box = part("errormsg");
    fillScreen(scope_, cover);
    cover.hide();
    scalingheight(scope_, box, 0.72);
    box.hide();
    part("savepop").hide();
    buildDrawer();
}

// Sets the drawer, column and buttons just outside the right edge and slides the drawer and
// buttons in. With W = 1140 and a drawer 200 wide, its centre goes from 1240 to 1040, which is
// also where the buttons stop.
void DecorationGame::buildDrawer() {
    const double W = scope_.W(), H = scope_.H();
    const Clip drawer = part("objContainer"), column = part("shpContainer");
    scalingheight(scope_, part("directionHand"), 0.12);
    scalingheight(scope_, part("tapArrow"), 0.12);
    scalingheight(scope_, drawer, 1.01);
    drawer.moveTo({W + drawer.width() / 2, H / 2});
    scalingheight(scope_, column, rules_.columnHeight);
    column.moveTo({W + column.width() / 2, H / 2});
    column.hide();
    fillShelves();
    wireCopies();
    armCopies(true);

    const double inside = W - drawer.width() / 2;
    tween(drawer, {.x = drawer.x() - drawer.width(), .duration = rules_.drawerSlide, .easing = ease::strongOut});
    buttonLive_.fill(rules_.buttonsWhileSliding);
    for (Shelf& shelf : shelves_) {
        // Divides the height into five equal places: with H = 640 the buttons are centred at 64,
        // 192, 320, 448 and 576.
        shelf.button.moveTo({W + drawer.width() / 2, (2 * shelf.number - 1) * H / 10});
        // The slides take equal time, so the end of the last one can make all the buttons live, if
        // they were dead meanwhile.
        const bool last = &shelf == &shelves_.back() && !rules_.buttonsWhileSliding;
        tween(shelf.button, {.x = inside,
                             .duration = rules_.drawerSlide,
                             .easing = ease::strongOut,
                             .onEnd = last ? Action([this] { setButtonsLive(true); }) : Action()});
        screen_.onTap(shelf.button, [this, &shelf] {
            if (buttonLive_[shelf.number - 1]) onClick(shelf);
        });
    }
}

// Collects the rows and copies of each category from their names. The handlers wired afterwards
// keep references to these elements, so neither shelves_ nor a shelf's rows may grow or shrink
// once this is done.
void DecorationGame::fillShelves() {
    shelves_.reserve(rules_.categories.size());
    for (int c = 1; c <= int(rules_.categories.size()); ++c) {
        Shelf& shelf = shelves_.emplace_back(Shelf{.number = c, .rule = &rules_.categories[c - 1]});
        shelf.button = part(numbered("shape", c));
        shelf.button.gotoAndStop(1);
        scalingheight(scope_, shelf.button, 0.13);
        for (int r = 1; r <= mostRows; ++r) {
            Row row{.number = r, .tint = part(tintName(c, r))};
            for (int k = 1; k <= mostCopies; ++k) {
                const Clip copy = part(copyName(c, r, k));
                // A gap in the copy numbers is skipped, whereas the first row without copies ends
                // the category: with copies in rows 1, 2 and 4, only rows 1 and 2 are used.
                if (!copy) continue;
                copy.gotoAndStop(1);
                scalingheight(scope_, copy, shelf.rule->height);
                copy.hide();
                row.copies.push_back(copy);
            }
            if (row.copies.empty()) break;
            row.stack.assign(row.copies.begin(), row.copies.end());
            // The resting size of the row, taken after fitting to the rule's height. Later scaling
            // is a factor of this and not of the current size, so changes don't pile up.
            row.scale = {row.copies[0].scaleX(), row.copies[0].scaleY()};
            row.tint.hide();
            shelf.rows.push_back(std::move(row));
        }
    }
}

void DecorationGame::wireCopies() {
    for (Shelf& shelf : shelves_)
        for (Row& row : shelf.rows) {
            // Shown only where a row is empty, or marks the lit pattern.
            screen_.onPress(row.tint, [this] { play("Sfx/Sfx wrong"); });
            // Only switches get tap handlers of their own; other copies are dragged, which
            // armCopies sees to.
            if (!shelf.switches()) continue;
            const Clip light = row.copies[0];
            if (&row != &shelf.rows.back()) {
                screen_.onTap(light, [this, &shelf, &row] { lightPattern(shelf, row); });
                continue;
            }
            // The last row of a switch category is the off switch, and it works in two steps,
            // press and release.
            screen_.onPress(light, [this, &shelf] { putOut(shelf, true); });
            screen_.onRelease(light, [this, &shelf] { putOut(shelf, false); });
        }
}

// Opens a category, closing the one before. The buttons are dead until the column has arrived, so
// a second tap can't start another slide in between.
void DecorationGame::onClick(Shelf& shelf) {
    const double W = scope_.W(), H = scope_.H();
    stopHints();
    setButtonsLive(false);
    for (const Shelf& each : shelves_) each.button.gotoAndStop(1);
    play("Sfx/SfxMechanicalPull6");
    const Clip column = part("shpContainer"), drawer = part("objContainer");
    column.show();
    shelf.button.gotoAndStop(2);
    for (const Shelf& each : shelves_)
        for (const Row& row : each.rows) {
            row.tint.hide();
            for (const Clip& copy : row.stack)
                if (!leavesHit(copy)) {
                    copy.hide();
                    copy.gotoAndStop(1);
                }
        }
    // A release that comes after the change of category must not put the lights out.
    offArmed_ = nullptr;

    column.setHeight(H);
    column.moveTo({W + column.width() / 2, H / 2});
    // Against the drawer's left edge where the drawer comes to rest, even if it is still sliding in.
    const double columnX = W - drawer.width() - column.width() / 2;
    // The slots are worked out from the column's position, so layOut has to wait until the slide
    // has ended. The button of the open category stays dead.
    tween(column, {.x = columnX, .duration = columnSlide, .easing = ease::strongOut, .onEnd = [this, &shelf] {
                       play("Sfx/Sfx Plungepop");
                       setButtonsLive(true, &shelf);
                       layOut(shelf);
                   }});
}

// Gives each row its slot and shows the front copy of its stack there, or the marker if the stack
// is empty. With H = 640, four rows in one column lie at 80, 240, 400 and 560. Five rows in two
// columns make three lines at about 107, 320 and 533, odd row numbers on the left and even ones on
// the right.
void DecorationGame::layOut(Shelf& shelf) {
    const double H = scope_.H();
    const Clip column = part("shpContainer");
    const int n = int(shelf.rows.size()), m = (n + 1) / 2;
    for (int i = 0; i < n; ++i) {
        Row& row = shelf.rows[i];
        const int p = i / 2;
        row.slot = shelf.rule->columns == 1
                       ? Point{column.x(), (2 * row.number - 1) * H / (2 * n)}
                       : Point{column.x() + (i % 2 == 0 ? -1 : 1) * column.width() / 4, H / (2 * m) + p * H / m};
        // The whole stack waits in the slot, though only its front copy is shown.
        for (const Clip& copy : row.stack) copy.moveTo(row.slot);
    }

    for (Row& row : shelf.rows) {
        if (row.stack.empty()) {
            row.tint.moveTo(row.slot);
            scalingheight(scope_, row.tint, shelf.rule->height);
            row.tint.show();
            continue;
        }
        const Clip copy = row.stack.front();
        copy.show();
        copy.gotoAndStop(2);
        row.slotShown = true;
        if (shelf.switches()) {
            showSwitch(shelf, row);
        } else if (row.number == 3) {
            // The dragging hand is shown for the first such opening only; the exchange uses up the
            // flag.
            if (std::exchange(handDown_, false))
                doTween(copy);
            else
                stopDragHint();
        }
        // The hints are raised after the copy, or the copy would cover them.
        copy.raise();
        part("tapArrow").raise();
        part("directionHand").raise();
        popIn(copy, row);
    }
}

// Brings a switch into line with the chain as the column opens. The last row, the off switch, goes
// back to its unpressed frame.
void DecorationGame::showSwitch(Shelf& shelf, Row& row) {
    const Clip light = row.copies[0], chain = chainOf(shelf);
    if (&row == &shelf.rows.back()) {
        light.gotoAndStop(1);
        return;
    }
    // The chain's frame number is the number of the lit row, so that row shows its marker in place
    // of its light.
    if (row.number == chain.frame()) {
        light.hide();
        row.tint.moveTo(light.position());
        row.tint.show();
    }
    if (row.number == 2 && std::exchange(handTap_, false)) {
        const Clip arrow = part("tapArrow");
        arrow.moveTo(light.position() + Point{0.25 * arrow.width(), arrow.height() / 2});
        arrow.show();
        arrow.gotoAndPlay(1);
    }
}

// Lights the pattern whose frame on the chain has the row's number. The other lights come back
// first, so that one row at a time is marked as lit.
void DecorationGame::lightPattern(Shelf& shelf, Row& row) {
    play("Sfx/Sfx pick");
    if (!handTap_) {
        part("tapArrow").hide();
        part("tapArrow").gotoAndStop(1);
    }
    const Clip chain = chainOf(shelf);
    chain.show();
    chain.gotoAndStop(row.number);
    for (Row& each : shelf.rows) {
        if (&each == &shelf.rows.back()) break;
        each.copies[0].show();
        scalingheight(scope_, each.tint, shelf.rule->height);
        each.tint.hide();
    }
    row.copies[0].hide();
    row.tint.moveTo(row.copies[0].position());
    row.tint.show();
}

// Pressing brings the pattern lights back and arms the switch; releasing counts only if this same
// shelf is armed. The rule offSwitchOnPress decides in which of the two steps the chain goes dark.
void DecorationGame::putOut(Shelf& shelf, bool press) {
    const Clip light = shelf.rows.back().copies[0];
    if (press) {
        light.gotoAndStop(2);
        offArmed_ = &shelf;
        for (Row& row : shelf.rows)
            if (&row != &shelf.rows.back()) row.copies[0].show();
        if (rules_.offSwitchOnPress) park(chainOf(shelf));
        return;
    }
    if (std::exchange(offArmed_, nullptr) != &shelf) return;
    if (!rules_.offSwitchOnPress) park(chainOf(shelf));
    play("Sfx/Sfx pick");
    light.gotoAndStop(1);
}

// Starts a drag: sizes the copy for the hand according to its kind, then frees its slot if it came
// from there.
void DecorationGame::onObjDown(const Clip& copy) {
    const Found found = find(copy);
    if (!found) return;
    stopDragHint();
    play("Sfx/Sfx pick");
    held_ = copy;
    copy.raise();

    const Row& row = *found.row;
    switch (found.shelf->rule->kind) {
    // A star grew to 1.4 in the star area, so it shrinks back to its resting size when taken from
    // there.
    case Kind::Star:
        if (copy.overlaps(figure_.child("stararea"))) scaleTo(copy, row.scale, 1, popTime, ease::bounceOut);
        break;
    case Kind::Ball:
    case Kind::Gift:
        // Remembered for onUp, which has to know the size that the copy already has in the hand:
        // 0.8 when it came from the drawer, 1 when it came from the figure.
        liftedFromFigure_ = leavesHit(copy);
        scaleTo(copy, row.scale, liftedFromFigure_ ? 1 : onFigure, liftTime, ease::strongOut);
        break;
    case Kind::Turning:
        // Kept without the sign, because a copy on the figure may be mirrored and movement()
        // applies the side itself.
        heldScale_ = {std::abs(copy.scaleX()), copy.scaleY()};
        if (!leavesHit(copy)) {
            heldScale_ = row.scale * turned;
            scaleTo(copy, row.scale, turned, liftTime, ease::strongOut);
        }
        break;
    default: break;
    }
    // A copy lifted from the figure is not in the stack, so its row stays as it is. For one from
    // the slot, clearing slotShown lets objUpDown bring up the next copy.
    if (const auto at = std::ranges::find(found.row->stack, copy); at != found.row->stack.end()) {
        found.row->tint.hide();
        found.row->slotShown = false;
        found.row->stack.erase(at);
    }
}

// Only turning pieces react to being moved. Over the leaves the turn is left to a frame job, and
// away from them the piece goes back to facing its normal way.
void DecorationGame::onMove() {
    if (const Found found = find(held_); !found || found.shelf->rule->kind != Kind::Turning) return;
    if (leavesHit(held_))
        screen_.everyFrame([this] { movement(); }, "movement");
    else if (held_.scaleX() < 0)
        held_.setScaleX(-held_.scaleX());
}

// Cancels its own job first, so it runs once for each request from onMove. A negative horizontal
// scale mirrors the piece.
void DecorationGame::movement() {
    screen_.cancel("movement");
    const bool right = held_.x() > figure_.width();
    // At the size that it is growing to, so that the growth cannot undo the turn.
    scope_.cancelTweens(held_);
    held_.setScaleX(right ? -heldScale_.x : heldScale_.x);
    held_.setScaleY(heldScale_.y);
    // The sound marks a change of side. After a turn to the right side_ is 0, so another right (1)
    // is silent, while the next left (0) matches and plays.
    if (side_ == int(right)) play("Sfx/SfxBeep4");
    side_ = right ? 0 : 1;
}

// Ends a drag: a star goes to the star area, a copy on the leaves stays where it was dropped, and
// anything else falls.
void DecorationGame::onUp(const Clip& copy) {
    held_ = {};
    screen_.cancel("movement");
    const Found found = find(copy);
    if (!found) return;
    const Kind kind = found.shelf->rule->kind;
    Row& row = *found.row;
    const Clip starArea = figure_.child("stararea");

    if (kind == Kind::Star && copy.overlaps(starArea)) {
        play("Sfx/Sfx stick");
        for (Row& other : found.shelf->rows)
            for (const Clip& star : other.copies) {
                // The star area holds one star, so one that is already there returns to its stack
                // and slot.
                if (star == copy || !star.overlaps(starArea)) continue;
                scope_.cancelTweens(star);
                star.setScaleX(other.scale.x);
                star.setScaleY(other.scale.y);
                star.moveTo(other.slot);
                other.stack.push_back(star);
                star.hide();
                objUpDown(*found.shelf, other);
            }
        // The star area lies inside the figure, whereas the star is placed in the coordinates of
        // root_, so the point is converted by way of the stage.
        const Point place = root_.fromStage(starArea.toStage({}));
        tween(copy, {.x = place.x,
                     .y = place.y,
                     .scaleX = row.scale.x * onStar,
                     .scaleY = row.scale.y * onStar,
                     .duration = popTime,
                     .easing = ease::bounceOut});
        objUpDown(*found.shelf, row);
    } else if (leavesHit(copy)) {
        play("Sfx/Sfx stick");
        // Back on the figure it shrinks from 1 to 0.8. One that came from the drawer has had that
        // size since it was picked up.
        if ((kind == Kind::Ball || kind == Kind::Gift) && liftedFromFigure_)
            scaleTo(copy, row.scale, onFigure, liftTime, ease::strongOut);
        objUpDown(*found.shelf, row);
    } else {
        play("Sfx/Sfx downnew");
        if ((kind == Kind::Ball || kind == Kind::Gift) && !liftedFromFigure_)
            scaleTo(copy, row.scale, 1, liftTime, ease::strongOut);
        if (kind == Kind::Turning) copy.setScaleX(1);
        fall(found, copy);
    }
}

// Returns the copy to its stack at once and drops it below the screen. It goes to the end, so
// copies that were waiting come up before it.
void DecorationGame::fall(const Found& found, const Clip& copy) {
    Shelf& shelf = *found.shelf;
    Row& row = *found.row;
    row.stack.push_back(copy);
    const bool open = openShelf() == &shelf;
    // While a copy of the open category falls, none can be picked up.
    if (open) armCopies(false);
    tween(copy, {.y = scope_.H() + copy.height(),
                 .duration = fallTime,
                 .easing = ease::strongOut,
                 .onEnd = [=, this, &shelf, &row] {
                     // Copies are armed again even if another category has been opened during the
                     // fall; objUpDown then checks for itself whether this one is still open.
                     if (!open) return;
                     armCopies(true);
                     if (shelf.rule->kind == Kind::Turning) {
                         copy.setScaleX(row.scale.x);
                         copy.setScaleY(row.scale.y);
                     }
                     objUpDown(shelf, row);
                 }});
}

// Arms or disarms dragging for the copies of all categories but the switches, which are only
// tapped.
void DecorationGame::armCopies(bool armed) {
    for (const Shelf& shelf : shelves_)
        for (const Row& row : shelf.rows)
            for (const Clip& copy : row.copies)
                if (!shelf.switches()) armed ? drag_.arm(copy) : drag_.disarm(copy);
}

// Refreshes one slot after a copy has left or come back: the front copy of the stack pops in, or
// the marker if none is left. For a closed category it does nothing, as layOut sets up the slots
// at the next opening. slotShown keeps a copy already on show from popping in again.
void DecorationGame::objUpDown(Shelf& shelf, Row& row) {
    if (openShelf() != &shelf) return;
    if (row.stack.empty()) {
        row.tint.moveTo(row.slot);
        scalingheight(scope_, row.tint, shelf.rule->height);
        row.tint.show();
        return;
    }
    if (row.slotShown) return;
    const Clip copy = row.stack.front();
    copy.gotoAndStop(2);
    copy.moveTo(row.slot);
    copy.show();
    copy.raise();
    popIn(copy, row);
    row.tint.hide();
    row.slotShown = true;
}

void DecorationGame::popIn(const Clip& copy, const Row& row) {
    // A scaling still under way would work against the one started here.
    scope_.cancelTweens(copy);
    copy.setScale(0);
    scaleTo(copy, row.scale, 1, popTime, ease::backOut);
}

// Tells whether a copy touches any of the figure's leaf areas. Under leavesByHittingArea a copy
// without a "hittingarea" child never does, and neither does a switch.
bool DecorationGame::leavesHit(const Clip& copy) {
    const Found found = find(copy);
    if (!found || found.shelf->switches()) return false;
    const Clip toucher = rules_.leavesByHittingArea ? copy.child("hittingarea") : copy;
    if (!toucher) return false;
    for (int n = 1; n <= leavesCnt_; ++n)
        if (toucher.overlaps(figure_.child(numbered("leaves", n)))) return true;
    return false;
}

// Moves the hand from the copy to the figure and starts again at the end of each pass, until
// stopDragHint.
void DecorationGame::doTween(const Clip& from) {
    const Clip hand = part("directionHand");
    hand.moveTo({from.x(), from.y() + hand.height() / 2});
    hand.show();
    hint_.tween(hand,
                {.x = figure_.x(), .y = figure_.y(), .duration = handPass, .onEnd = [this, from] { doTween(from); }});
}

// Arranges the picture, takes it and puts the screen back, all in one call. Buttons, markers,
// switches and unused decorations are hidden, and the logo is shown in the bottom right corner for
// the picture only.
void DecorationGame::snapShot() {
    const double W = scope_.W(), H = scope_.H();
    play("other sounds/CameraClick1");
    stopHints();
    const Clip logo = part("pimbletotLogo"), camera = part("savebtn"), drawer = part("objContainer"),
               column = part("shpContainer"), starArea = figure_.child("stararea");
    scalingheight(scope_, logo, 0.08);
    const double margin = 0.02 * H;
    logo.moveTo({W - logo.width() / 2 - margin, H - logo.height() / 2 - margin});
    camera.gotoAndStop(1);
    scope_.cancelTweens(column);

    std::vector<Clip> moved = {figure_};
    for (const Shelf& shelf : shelves_) {
        shelf.button.gotoAndStop(1);
        shelf.button.hide();
        for (const Row& row : shelf.rows) {
            row.tint.hide();
            for (const Clip& copy : row.copies) {
                if (shelf.switches()) {
                    copy.hide();
                } else if (copy.child("hittingarea")) {
                    if (leavesHit(copy) || (starArea && copy.overlaps(starArea)))
                        moved.push_back(copy);
                    else
                        copy.hide();
                }
            }
        }
    }
    // The figure and what hangs on it move by the same amount, so the decorations keep their
    // places on it. The opposite shift below undoes this.
    for (const Clip& clip : moved) clip.moveBy({snapX_, 0});
    logo.show();
    for (const Clip& control : {camera, backControl(), drawer, column}) control.hide();

    savePicture();
    // The flash comes after the picture has been taken, or it would be in it.
    camFlash();

    for (const Clip& control : {camera, backControl(), drawer}) control.show();
    part("savepop").hide();
    for (const Shelf& shelf : shelves_) shelf.button.show();
    // The column stays hidden, so no category is open and every button may be pressed, including
    // one that onClick had made dead.
    setButtonsLive(true);
    for (const Clip& clip : moved) {
        clip.moveBy({-snapX_, 0});
        clip.show();
    }
    logo.hide();
}

void DecorationGame::savePicture() {
    // This device keeps photos only as files: a photo that cannot be written is lost, and the child is told.
    if (!scope_.device().savePhoto(photoName, scope_.snapshot().toJpeg(photoQuality))) {
        scope_.log().line("the photo could not be saved");
        // Put off so that the message appears after snapShot has brought the controls back.
        screen_.after(0ms, [this] { showError(); });
    }
}

// Raises the cover first and the box after it, so that the box lies above the cover.
void DecorationGame::showError() {
    const Clip box = part("errormsg"), cover = part("noTapArea");
    part("savepop").hide();
    box.moveTo(screenCentre(scope_));
    cover.raise();
    box.raise();
    cover.show();
    box.show();
    // The handler needs its own job in order to cancel itself, so that repeated errors don't leave
    // several handlers on the button.
    const auto ok = std::make_shared<Job>();
    *ok = screen_.onTap(box.child("okbtn"), [this, box, cover, ok] {
        play("Sfx/Sfx pick");
        box.hide();
        cover.hide();
        ok->cancel();
    });
}

void DecorationGame::camFlash() {
    const Clip flash = scope_.newClip();
    flash.drawRect({0, 0, std::round(scope_.W()), std::round(scope_.H())}, 0xFFFFFF);
    // The flash only shows that the photo was taken: taps go through it.
    flash.setInput(false);
    scope_.stage().add(flash);
    // Runs on scope_ and not on screen_, so a change of screen doesn't stop the fading halfway;
    // the flash unloads itself at the end.
    scope_.everyFrame(flash, [flash] {
        flash.setAlpha(flash.alpha() - flashFade);
        if (flash.alpha() <= 0) flash.unload();
    });
}

// Searches the full list of copies and not the stack, so it also finds one that is in the hand or
// on the figure.
DecorationGame::Found DecorationGame::find(const Clip& copy) {
    for (Shelf& shelf : shelves_)
        for (Row& row : shelf.rows)
            if (std::ranges::find(row.copies, copy) != row.copies.end()) return {&shelf, &row};
    return {};
}

// A category counts as open from the tap on its button, while its column is still sliding in.
// Hiding the column is enough to close it.
DecorationGame::Shelf* DecorationGame::openShelf() {
    const auto open = std::ranges::find_if(shelves_, [](const Shelf& shelf) { return shelf.button.frame() == 2; });
    return open != shelves_.end() && part("shpContainer").visible() ? &*open : nullptr;
}

void DecorationGame::setButtonsLive(bool live, const Shelf* except) {
    for (const Shelf& shelf : shelves_) buttonLive_[shelf.number - 1] = live && &shelf != except;
}

// Run on screen_, so that enterFrame ends these tweens together with the handlers of the screen.
void DecorationGame::tween(const Clip& clip, Tween tween) { screen_.tween(clip, std::move(tween)); }

void DecorationGame::scaleTo(const Clip& clip, Point scale, double factor, Millis duration, Easing easing) {
    tween(clip, {.scaleX = scale.x * factor, .scaleY = scale.y * factor, .duration = duration, .easing = easing});
}

} // namespace wt::christmas
