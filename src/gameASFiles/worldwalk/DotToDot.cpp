/*
 * Runs a join-the-dots picture, with a stroke object that follows the drawing and calls back on a
 * press, on a dot reached and on completion. The callbacks speak the numbers and remember the
 * latest dot. Completion hides the drawn line and gives the picture's `final` clip to the visit as
 * its ending.
 */
#include "gameASFiles/GameSounds.h"
#include "gameASFiles/worldwalk/MiniGames.h"
#include "kit/DotStroke.h"

namespace wt::worldwalk {
namespace {

class DotToDot {
public:
    DotToDot(DoorVisit& visit, const Clip& picture, const Dots& variant)
        : visit_(visit), picture_(picture),
          stroke_(visit.scope, picture, numberedChildren(picture, "btn", variant.count),
                  {.closingLine = variant.closingLine,
                   .onPress = [this] { onSharkDotDown(); },
                   .onReach = [this](int number) { reach(number); },
                   .onJoined = [this, variant] { finish(variant.praiseDelay); }}) {
        picture.child("final").gotoAndStop(1);
        picture.child("final").hide();
    }

private:
    void onSharkDotDown() {
        // Repeats the number of the latest dot, but not while the word from an earlier press is
        // still playing.
        if (!pressWord_.playing()) pressWord_ = visit_.scope.play(numberWord(curDot_));
    }
    void reach(int number) {
        curDot_ = number;
        picture_.child("feedArrow").hide();
        visit_.scope.play(numberWord(number));
    }
    void finish(Millis praiseDelay) {
        stroke_.hide();
        visit_.endWith(picture_.child("final"), {.praiseDelay = praiseDelay});
    }

    DoorVisit& visit_;
    Clip picture_;
    DotStroke stroke_;
    // Starts at 1, so a press before any dot is reached says "one". After reach(4) it says "four".
    int curDot_ = 1;
    Channel pressWord_;
};

} // namespace

bool startJoinDots(DoorVisit& visit, const Dots& dots) {
    const Clip picture = visit.centred("ccontent", dots.height);
    if (!picture.need("final") || !picture.needAll(numberedNames("btn", dots.count))) return false;
    visit.say("Join_the_dots");
    visit.keep<DotToDot>(visit, picture, dots);
    return true;
}

} // namespace wt::worldwalk
