/*
 * Runs two chores: scrubbing patches until they fade, and watering plants until they reach their
 * last frame. A press on the brush or can fills `hold_`, a scope inside the visit's, with the drag
 * and the work that goes with it, and the release clears it again. The press itself is a job on
 * the visit's scope, so it outlasts each hold and has to be cancelled once the goal is met.
 * Control then passes to the visit's final animation. The start functions check the art first,
 * because the constructors look up children without testing them.
 */
#include "gameASFiles/worldwalk/MiniGames.h"

#include "kit/SoloSound.h"
#include "kit/Sounds.h"

namespace wt::worldwalk {
namespace {

class Cleaning {
public:
    static constexpr int patchCount = 8;

    Cleaning(DoorVisit& visit, const Clip& scene)
        : visit_(visit), scene_(scene), brush_(scene.child("_source")), lather_(brush_.child("lather")),
          patches_(numberedChildren(scene, "_target", patchCount)) {
        rewind({scene.child("finalAnimation"), scene.child("sparkle")});
        scene.child("finalAnimation").setInput(false);
        scene.child("sparkle").hide();
        lather_.setPassesInput(true);
        putDown();
        pressing_ = visit.scope.onPress(brush_, [this] { onDownCleaning(); });
    }

private:
    static constexpr Rect brushBounds = Rect::between({254, 211.95}, {1163.1, 647.15});
    // A patch at alpha 1 needs about 45 overlapping moves to reach 0.1, as 45 x 0.02 = 0.9.
    static constexpr double fadePerMove = 0.02, cleanAlpha = 0.1;

    void onDownCleaning() {
        // Drops the handlers of an earlier hold, so that a press without a release in between does
        // not double them.
        hold_.clear();
        lather_.show();
        brush_.gotoAndPlay(1);
        hold_.drag(brush_, {.bounds = brushBounds});
        hold_.onMove(hold_.stage(), [this] { onMoveCleaning(); });
        hold_.onRelease(hold_.stage(), [this] { putDown(); });
    }

    /// The sound of the last scrub plays on, and no longer holds back the next.
    void putDown() {
        hold_.clear();
        scrubbing_ = {};
        brush_.gotoAndStop(1);
        lather_.hide();
    }

    // Fading depends on pointer moves, so a brush held still cleans nothing. It is the lather that
    // must touch a patch, not the whole brush.
    void onMoveCleaning() {
        if (!scrubbing_.playing()) scrubbing_ = visit_.play("Sfx/SfxSwipeDryLeaves1");
        for (const Clip& patch : patches_)
            if (lather_.overlaps(patch)) patch.setAlpha(patch.alpha() - fadePerMove);
        // Stops at the first patch still above 0.1, so a later one that is already faint keeps its
        // alpha until those before it are done.
        for (const Clip& patch : patches_) {
            if (patch.alpha() > cleanAlpha) return;
            patch.setAlpha(0);
        }
        pressing_.cancel();
        // Must come before putDown(), which lets go of the channel and would leave the sound
        // playing.
        scrubbing_.stop();
        putDown();
        visit_.play("Sfx/SfxWindChime2");
        playThrough(visit_.scope, scene_.child("sparkle"), [this, sparkle = scene_.child("sparkle")] {
            sparkle.gotoAndStop(1);
            sparkle.hide();
            visit_.cheer();
            visit_.playFinalAnimation(scene_.child("finalAnimation"));
        });
    }

    DoorVisit& visit_;
    Scope hold_{visit_.scope};
    Clip scene_, brush_, lather_;
    std::vector<Clip> patches_;
    Job pressing_;
    Channel scrubbing_;
};

class Watering {
public:
    static constexpr int plantCount = 3;

    Watering(DoorVisit& visit, const Clip& scene) : visit_(visit), scene_(scene), can_(scene.child("can")) {
        rewind(numberedChildren(scene, "obj", plantCount));
        rewind({can_, scene.child("finalAnimaton")});
        scene.child("finalAnimaton").setInput(false);
        pressing_ = visit.scope.onPress(can_, [this] { fn_wateringDown(); });
    }

private:
    static constexpr Rect canBounds{365, 275, 930.55, 10};

    void fn_wateringDown() {
        hold_.clear();
        hold_.drag(can_, {.lockCentre = true, .bounds = canBounds});
        // Runs on each frame, so a can held still over a plant goes on watering it.
        hold_.everyFrame([this] { fn_wateringCan(); });
        hold_.onRelease(hold_.stage(), [this] {
            hold_.clear();
            stopPouring();
        });
    }

    void stopPouring() const {
        can_.gotoAndStop(1);
        water_.stop();
    }

    void fn_wateringCan() {
        for (const Clip& plant : childrenNamed(scene_, "obj"))
            if (plant.overlaps(can_.child("_hitArea"))) water(plant);
        if (!std::ranges::all_of(numberedChildren(scene_, "obj", plantCount), &Clip::onLastFrame)) return;
        hold_.clear();
        pressing_.cancel();
        visit_.cheer();
        visit_.playFinalAnimation(scene_.child("finalAnimaton"));
    }

    // Moves the plant on by one frame per call. With 10 frames, the step from 8 lands on 9, and
    // the second step goes on to 10 in the same call, with the chime. A plant on its last frame
    // stops the pouring instead.
    void water(const Clip& plant) {
        plant.nextFrame();
        if (plant.frame() == plant.frameCount() - 1) {
            plant.nextFrame();
            visit_.play("Sfx/SfxWindChime2");
        }
        if (plant.onLastFrame()) return stopPouring();
        can_.play();
        water_.play();
    }

    DoorVisit& visit_;
    Scope hold_{visit_.scope};
    Clip scene_, can_;
    Job pressing_;
    SoloSound water_{visit_.scope, sharedSound("water/WaterFall1")};
};

} // namespace

bool setCleaning(DoorVisit& visit) {
    const Clip scene = visit.gardenScene("myContent", 1.01);
    // Checked before the instruction is spoken, so a scene that lacks a clip starts no game.
    if (!scene.needAll({"_source/lather", "sparkle", "finalAnimation"}) ||
        !scene.needAll(numberedNames("_target", Cleaning::patchCount)))
        return false;
    visit.say("Time_to_Clean");
    visit.keep<Cleaning>(visit, scene);
    return true;
}

bool setBeeWatering(DoorVisit& visit) {
    const Clip scene = visit.gardenScene("myContent", 1);
    if (!scene.needAll({"can/_hitArea", "finalAnimaton"}) || !scene.needAll(numberedNames("obj", Watering::plantCount)))
        return false;
    visit.say("water-them");
    visit.keep<Watering>(visit, scene);
    return true;
}

} // namespace wt::worldwalk
