/*
 * Puts one activity's art on the stage, starts its rule and plays the victory when "backFromAct"
 * is raised. The constructor does the whole setup: it checks and places the art, adds the buttons
 * and the hidden victory, listens for the finish, and starts the activity last, when all of that
 * is ready for it. The row is read only during construction, while the art and the host's
 * callbacks are kept.
 */
#include "activities/wall/ActivityRun.h"

#include "kit/Fit.h"
#include "kit/Furniture.h"
#include "kit/Sounds.h"
#include "kit/Watchers.h"

namespace wt {
namespace {

void centre(const Scope& scope, const Clip& clip, double height) {
    scalingheight(scope, clip, height);
    clip.moveTo(screenCentre(scope));
}

} // namespace

ActivityRun::ActivityRun(Scope& scope, const ActivityRow& row, const ActivityArt& art, Host host)
    : scope_(scope), art_(art), host_(std::move(host)) {
    if (!placeArt(row)) {
        host_.onUnplayable();
        return;
    }
    const Clip skip = scope.show("btnSkip");
    skip.setName("ActSkip");
    scalingwidth(scope, skip, 0.09);
    skip.moveTo({scope.W() - 0.675 * skip.width(), scope.H() - 0.6 * skip.height()});
    scope.onTap(skip, host_.nxtActivity);
    placeVictory();

    // The sound's name is copied, as the row need not live as long as this listener.
    finishing_ = scope.on("backFromAct", [this, sound = row.EndStarSound] { ftnBackFromAct(sound); });
    const Clip home = showAt(scope, "btnhome", 0.12, Point{0.02, 0.02} * scope.H());
    home.setName("actHome");
    scope.onTap(home, host_.actBackBtn);
    setActClass(row);
}

// Checks every clip before adding any to the stage, so that a refusal leaves nothing behind. A
// background is optional, but one that is present must have its "bg".
bool ActivityRun::placeArt(const ActivityRow& row) {
    const Clip mainAct = art_.activity.need("mainAct"), hand = art_.hand.need("hand_exp"),
               tapAnim = art_.star.need("tapAnim");
    const bool dragHand = row.HandExp == "dragHand";
    if (!mainAct.need("_startPt") || (dragHand && !mainAct.need("_endPt")) || !hand || !tapAnim ||
        !art_.victory.needAll({"cover", "bgameover"}) || (art_.background && !art_.background.need("bg")))
        return false;

    for (const Clip& root : {art_.background, art_.activity, art_.hand, art_.star}) scope_.stage().add(root);
    centre(scope_, art_.background.child("bg"), 1.01);
    centre(scope_, mainAct, 1);

    art_.hand.setName("handTutorial");
    scalingheight(scope_, hand, 0.15);
    // Read after `mainAct` is scaled and centred, since both change where its points lie on the
    // stage.
    const Point start = mainAct.toStage(mainAct.child("_startPt").position());
    hand.moveTo(start);
    if (dragHand) {
        const Point end = mainAct.toStage(mainAct.child("_endPt").position());
        // Turns the hand along its path: from (100, 100) to (200, 200) the angle is 45 degrees.
        hand.setRotation(degrees(std::atan2(end.y - start.y, end.x - start.x)));
        moveHand(start, end);
    }

    art_.star.hide();
    tapAnim.gotoAndStop(1);
    scalingheight(scope_, tapAnim, 0.03);
    return true;
}

void ActivityRun::placeVictory() const {
    scope_.stage().add(art_.victory);
    art_.victory.hide();
    art_.victory.child("bgameover").gotoAndStop(1);
    centre(scope_, art_.victory.child("cover"), 1.2);
    centre(scope_, art_.victory.child("bgameover"), 0.25);
}

// Repeats the drag for as long as the scope lets the tween run: each end starts the next pass from
// `from`.
void ActivityRun::moveHand(Point from, Point to) {
    const Clip hand = art_.hand.child("hand_exp");
    hand.moveTo(from);
    scope_.tween(hand, {.x = to.x, .y = to.y, .duration = 2s, .easing = ease::quadInOut, .onEnd = [=, this] {
                            moveHand(from, to);
                        }});
}

// An unknown class is only logged: the art stays up, with the skip and home buttons working, but
// no rule or tune starts.
void ActivityRun::setActClass(const ActivityRow& row) {
    const NewActivityClass loadGame = findNewActivityClass(row.ClassName);
    if (!loadGame) return scope_.log().missing("activity class " + row.ClassName);
    // Made before the rule, which is given a reference to it. `rule_` is declared after
    // `activity_` and so is destroyed first.
    activity_.emplace(scope_, row, art_.activity, art_.star, art_.hand);

    // Before the instruction and the rule, whose own sounds it would otherwise cut off.
    scope_.sound().stopAll();
    if (row.Instruction.empty()) {
        playLooping(scope_, host_.drawTune());
    } else {
        scope_.onOver(scope_.play(sharedSound("zz_Games/" + row.Instruction)), [this](SoundEnd how) {
            // The tune follows an instruction that ran out, but not one that was stopped, or
            // stopping all sounds would start music.
            if (how != SoundEnd::Stopped) playLooping(scope_, host_.drawTune());
        });
    }
    rule_ = loadGame(*activity_);
    if (!rule_) host_.onUnplayable();
}

void ActivityRun::ftnBackFromAct(const std::string& endStarSound) {
    // A second "backFromAct" must not start the victory again.
    finishing_.cancel();
    art_.victory.show();
    playThrough(scope_, art_.victory.child("bgameover"), host_.nxtActivity);
    if (!endStarSound.empty()) scope_.play(storageFile(endStarSound));
}

} // namespace wt
