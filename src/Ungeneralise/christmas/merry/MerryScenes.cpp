// The eight scenes of the Merry Christmas song. What their figures need is in the tables; here is what each scene does
// beyond playing its figures once a tap.

#include "Ungeneralise/christmas/merry/DocClassMerryChristmas.h"
#include "kit/Fit.h"

namespace wt {
namespace {

using namespace deeds;
constexpr int lastFrame = SongScene::lastFrame;

constexpr SceneLayout centred{.width = 1, .fromCentre = Point{}};

/// W wide, with the scene's origin, its bottom-left corner, on the bottom edge of the screen.
void onBottomEdge(SongScene& scene) {
    scene.layOut({.width = 1});
    scene.clip().setY(scene.scope().H());
}

/// A function that can start itself again, for as long as the scene lasts.
using Again = std::shared_ptr<std::function<void()>>;
Again repeating(SongScene& scene) {
    auto again = std::make_shared<std::function<void()>>();
    scene.scope().onEnd([again] { *again = nullptr; });
    return again;
}

} // namespace

void DocClassMerryChristmas::scene1(SongScene& scene) {
    scene.layOut({.width = 1});
    setUp(scene, 1);
    scene.prepare({show("merrych_santa_sc1 merrych_girl_sc1 merrych_boy_sc1 merrych_dog_sc1")});
    tapsOff(scene, 1, "", true);
}

/// The children and the reindeer walk across as a group, in 15 seconds, and again, until the scene's taps go off.
void DocClassMerryChristmas::scene2(SongScene& scene) {
    constexpr auto walk = std::chrono::seconds(15);
    constexpr int lastWalkTick = 73;
    scene.layOut(centred);
    const Clip group = scene.figure("merrych_children_sc2");
    const double from = scene.figure("screendot1").x() - group.width(), to = scene.figure("screendot").x();
    const Again pass = repeating(scene);
    *pass = [&scene, group, from, to, pass = std::weak_ptr(pass)] {
        group.setX(from);
        scene.scope().tween(group, {.x = to, .duration = walk, .onEnd = [&scene, pass] {
                                        if (scene.tick().value_or(0) >= lastWalkTick) return;
                                        if (const auto again = pass.lock(); again && *again) (*again)();
                                    }});
    };
    (*pass)();
    setUp(scene, 2);
    tapsOff(scene, 2, "", false);
}

/// The lady plays by herself until frame 83 and waits there for a tap, which her twin plays out; then she begins again.
/// Her tap stays on through the scene's last ticks.
void DocClassMerryChristmas::scene3(SongScene& scene) {
    constexpr ClipNames lady = "merrych_lady_sc3", twin = "merrych_lady_sc3tap";
    constexpr int ladyWaits = 83, ladyPlate = 29;
    onBottomEdge(scene);
    scene.prepare({show(lady), play(lady), hide(twin), rewind(twin)});
    scene.taps({{lady, {hide, show(twin), restart(twin)}}});
    scene.setArmed(scene.figure(lady), false);
    scene.rules({
        {lady, ladyWaits, {stop, arm}},
        {twin, lastFrame, {hide, rewind, restart(lady), show(lady), disarm(lady)}},
        {twin, ladyPlate, {sound(5)}},
    });
    setUp(scene, 3);
    tapsOff(scene, 3, "", true);
}

/// One bird flies round and round by itself; a tap on it only sounds.
void DocClassMerryChristmas::scene4(SongScene& scene) {
    constexpr ClipNames bird = "merrych_bird1_sc4";
    scene.layOut(centred);
    scene.prepare({play(bird)});
    scene.taps({{bird, {sound(6)}}});
    scene.rules({{bird, lastFrame, {restart}}});
    setUp(scene, 4);
    tapsOff(scene, 4, bird, false);
}

/// A tap puts the fire out or lights it again, and switches the lamp on or off. Each takes the next tap only once its
/// change is over.
void DocClassMerryChristmas::scene5(SongScene& scene) {
    constexpr ClipNames fire = "merrych_fire_sc5", lamp = "merrych_lamp_sc5";
    constexpr int goneOut = 30, relights = 50, burning = 61, rearmed = 65;
    constexpr int isOn = 8, switchesOff = 11, hums = 14, fireSound = 12, lampSound = 6;
    chkfire_ = true;
    chklamp_ = false;
    scene.layOut(centred);
    scene.prepare({rewind(lamp), playFrom(burning)(fire)});
    const Deed toggleFire = [this](SongScene& scene, const Clip& clip) {
        scene.setArmed(clip, false);
        chkfire_ = !chkfire_;
        if (!chkfire_) return clip.gotoAndPlay(1);
        clip.gotoAndPlay(relights);
        _sound._clipPlayonTap_Sound(clip, fireSound);
    };
    const Deed toggleLamp = [this](SongScene& scene, const Clip& clip) {
        scene.setArmed(clip, false);
        clip.gotoAndPlay(chklamp_ ? switchesOff : 1);
        chklamp_ = !chklamp_;
    };
    scene.taps({{fire, {toggleFire}}, {lamp, {toggleLamp}}});
    scene.rules({
        {fire, lastFrame, {playFrom(burning)}},
        {fire, rearmed, {arm}},
        {fire, goneOut, {stop, arm}},
        {lamp, lastFrame, {rewind, arm}},
        {lamp, isOn, {stop, arm}},
        {lamp, 2, {sound(lampSound)}},
        {lamp, hums, {sound(lampSound)}},
    });
    setUp(scene, 5);
    tapsOff(scene, 5, "merrych_fire_sc5 merrych_lamp_sc5", true);
}

/// Santa's sleigh flies across, and down a little, again and again, with five figures on it that can be tapped.
void DocClassMerryChristmas::scene6(SongScene& scene) {
    constexpr Point flight{-8, 1}; // scene units a frame
    onBottomEdge(scene);
    const Clip sleigh = scene.figure("merrych_sleigh_sc6"), start = scene.figure("dotsc6_start");
    const double endX = scene.figure("sc6dot_end").x();
    sleigh.moveTo(start.position());
    scene.eachFrame([sleigh, start, endX, flight] {
        sleigh.moveBy(flight);
        if (sleigh.x() < endX - sleigh.width()) sleigh.moveTo(start.position());
    });
    setUp(scene, 6);
    tapsOff(scene, 6, "", std::nullopt);
}

/// The train comes in and waits at the line until its engine is tapped; then it leaves, and comes in again. Its engine
/// takes taps through the scene's last ticks.
void DocClassMerryChristmas::scene7(SongScene& scene) {
    constexpr auto run = std::chrono::seconds(5);
    constexpr int whistle = 6;
    onBottomEdge(scene);
    const Clip train = scene.figure("merrych_train_sc7"), line = scene.figure("merrych_line_sc7");
    const Clip start = scene.figure("merrych_dotstart_sc7"), end = scene.figure("merrych_dotend_sc7");
    const Clip engine = scene.figure("enginetap");
    const std::vector<Clip> wheels =
        scene.figures("sc7wheels1 sc7wheels2 sc7wheels3 sc7wheels4 sc7wheels5 sc7wheels6 sc7wheels7 sc7wheels8");
    line.hide();
    const Again approach = repeating(scene);
    // The wheels turn on the way in as the art has them, and stand still while the train waits.
    *approach = [&scene, train, line, start, engine, wheels] {
        train.setX(start.x());
        scene.scope().tween(train, {.x = line.x(), .duration = run, .onEnd = [&scene, engine, wheels] {
                                        scene.setArmed(engine, true);
                                        for (const Clip& wheel : wheels) wheel.gotoAndStop(1);
                                    }});
    };
    (*approach)();
    const Deed setOff = [this, train, line, end, wheels, approach = std::weak_ptr(approach)](SongScene& scene,
                                                                                             const Clip& clip) {
        scene.setArmed(clip, false);
        train.setX(line.x());
        scene.scope().tween(train, {.x = end.x() - train.width(), .duration = run, .onEnd = [approach] {
                                        if (const auto again = approach.lock(); again && *again) (*again)();
                                    }});
        _sound._clipPlayonTap_Sound(clip, whistle);
        for (const Clip& wheel : wheels) wheel.play();
    };
    scene.taps({{"enginetap", {setOff}}});
    scene.setArmed(engine, false);
    setUp(scene, 7);
    tapsOff(scene, 7, "", std::nullopt);
}

/// Two birds fly by themselves, and a tap on one only sounds. The end steps come at the first frame at or past their
/// tick.
void DocClassMerryChristmas::scene8(SongScene& scene) {
    constexpr ClipNames birds = "merrych_bird1_sc8 merrych_bird2_sc8";
    scene.layOut(centred);
    setUp(scene, 8);
    scene.prepare({show("merrych_squirrel_sc8 merrych_deer_sc8 merrych_dog_sc8 merrych_rabbit_sc8 merrych_rat_sc8 "
                        "merrych_cat_sc8 merrych_boy_sc8 merrych_girl_sc8 merrych_santa_sc8")});
    scene.taps({{birds, {sound(2)}}});
    tapsOff(scene, 8, birds, std::nullopt);
    scene.eachFrame([this, &scene] {
        if (scene.tick().value_or(0) >= changeTicks.back()) endSteps();
    });
}

} // namespace wt
