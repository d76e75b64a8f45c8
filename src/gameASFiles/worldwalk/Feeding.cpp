/*
 * Runs two feeding games, in which food is dragged to an animal that then plays an eating
 * animation. The dolphin accepts the pieces in any order and is watched on every frame for sound
 * cues and the end of its bite. The bee asks for one food at a time in a shuffled order, and the
 * end of each eating clip starts the next round. Both keep a count that decides when the visit
 * ends.
 */
#include "gameASFiles/worldwalk/MiniGames.h"
#include "kit/DragAndDrop.h"

namespace wt::worldwalk {
namespace {

/// The dolphin takes ice creams in any order, but none while it is eating.
class Dolphin {
public:
    Dolphin(DoorVisit& visit, const Clip& area)
        : visit_(visit), dolphin_(area.child("_target")),
          drag_(visit.scope,
                {.raise = true, .heldFrame = 2, .onDrop = [this](const Held& held) { onIceCreamUp(held); }}) {
        for (const Clip& iceCream : childrenNamed(area, "obj")) {
            iceCream.gotoAndStop(1);
            drag_.arm(iceCream);
            ++uneaten_;
        }
        dolphin_.gotoAndStop(1);
        watching_ = visit.scope.everyFrame([this] { onIceCreamEnter(); });
    }

private:
    void onIceCreamUp(const Held& held) {
        held.piece.gotoAndStop(1);
        // Tested before putBack(), which takes the piece away from where it was dropped. A drop
        // during a bite counts as a miss.
        const bool taken = !isFeeding_ && held.piece.overlaps(dolphin_);
        held.putBack();
        if (!taken) return void(visit_.play("xtra/Wrong3"));
        held.piece.hide();
        dolphin_.play();
        isFeeding_ = true;
        // The home button goes as soon as the last piece is taken, while the dolphin is still
        // eating it.
        if (--uneaten_ == 0) visit_.hideHomeButton();
    }

    void onIceCreamEnter() {
        // The part after the first underscore names the sound: a label "PS_x" plays "x". Labels
        // without "PS" or without an underscore are passed over.
        if (const auto cue = split(dolphin_.label(), "_"); cue.size() > 1 && contains(dolphin_.label(), "PS"))
            visit_.play(cue[1]);
        if (!dolphin_.onLastFrame()) return;
        // Back at rest, the dolphin can take the next piece. The ending waits for this point too,
        // so the last bite is shown in full.
        dolphin_.gotoAndStop(1);
        isFeeding_ = false;
        if (uneaten_ > 0) return;
        watching_.cancel();
        visit_.scope.sound().stopAll();
        visit_.endWithPraise();
    }

    DoorVisit& visit_;
    Clip dolphin_;
    DragAndDrop drag_;
    Job watching_;
    int uneaten_ = 0;
    bool isFeeding_ = false;
};

/// The bee takes only the food that it is thinking of.
class HungryBee {
public:
    static constexpr int foods = 4;

    // `order_` holds the foods 1 to 4 shuffled, and `order_[eaten_]` is the one wanted now. It is
    // declared before `firstFood_`, which is looked up from it.
    HungryBee(DoorVisit& visit, const Clip& scene)
        : visit_(visit), scene_(scene), order_(shuffled(visit.scope.random(), std::vector{1, 2, 3, 4})),
          firstFood_(part("food", order_[0])),
          drag_(visit.scope, {.raise = true,
                              .onPickUp = [this](const Clip& food) { onBeeBurgerDown(food); },
                              .onDrop = [this](const Held& held) { onBeeBurgerUp(held); }}) {
        rewind(numberedChildren(scene, "food", foods));
        scene.child("finalAnimation").gotoAndStop(1);
        firstFood_.play();
        generateRandomFood();
    }

private:
    Clip part(std::string_view name, int k) const { return scene_.child(numbered(name, k)); }

    // Starts a round. With the order 3, 1, 4, 2 and one food eaten, only bubble 1 shows. All foods
    // are armed again, since the last success disarmed them.
    void generateRandomFood() {
        scene_.child("beeThinking").show();
        for (int k = 1; k <= foods; ++k) {
            part("bubble", k).setVisible(k == order_[eaten_]);
            part("beeEating", k).gotoAndStop(1);
            part("beeEating", k).hide();
            drag_.arm(part("food", k));
        }
    }

    void onBeeBurgerDown(const Clip& food) const {
        // The first food stands still while held. The drop starts it again, whichever food was
        // held.
        if (food == firstFood_) food.gotoAndStop(1);
    }

    void onBeeBurgerUp(const Held& held) {
        const int wanted = order_[eaten_];
        // Tests the wanted food, not the held one, so another food dropped here does not win while
        // the wanted one lies clear in its place. It has to run before returnHome() moves the
        // piece.
        const bool won = part("food", wanted).overlaps(scene_.child("beeThinking"));
        firstFood_.play();
        held.returnHome();
        if (!won) return;
        for (const Clip& gone : {scene_.child("beeThinking"), part("bubble", wanted), held.piece}) gone.hide();
        // Nothing can be picked up while the bee eats.
        drag_.disarmAll();
        visit_.play("eating/Chew11");
        // `wanted` is copied, because `eaten_` moves on before the clip is put away.
        playThrough(visit_.scope, part("beeEating", wanted), [this, wanted] {
            if (++eaten_ < foods) return generateRandomFood();
            part("beeEating", wanted).gotoAndStop(1);
            part("beeEating", wanted).hide();
            visit_.cheer();
            visit_.playFinalAnimation(scene_.child("finalAnimation"));
        });
    }

    DoorVisit& visit_;
    Clip scene_;
    std::vector<int> order_;
    Clip firstFood_; ///< the only one that draws attention to itself
    DragAndDrop drag_;
    int eaten_ = 0;
};

} // namespace

bool startIceCreamEat(DoorVisit& visit) {
    const Clip area = visit.centred("bg", 1.13).need("ccontent");
    if (!area.need("_target")) return false;
    visit.say("Feeding_Time");
    visit.keep<Dolphin>(visit, area);
    return true;
}

bool setBeeBurger(DoorVisit& visit) {
    const Clip scene = visit.gardenScene("beeBurger", 1.01);
    for (const char* kind : {"food", "bubble", "beeEating"})
        if (!scene.needAll(numberedNames(kind, HungryBee::foods))) return false;
    if (!scene.needAll({"beeThinking", "finalAnimation"})) return false;
    // Puts the bottom edge of the scene on the bottom of the screen. At H = 720 the scene is 727.2
    // high, so y is -7.2 and the excess lies above the top.
    scene.setY(visit.scope.H() - scene.height());
    visit.say("Feeding_Time");
    visit.keep<HungryBee>(visit, scene);
    return true;
}

} // namespace wt::worldwalk
