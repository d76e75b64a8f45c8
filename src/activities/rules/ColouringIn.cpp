// A picture is coloured in: by tapping swatches and regions, or by dragging crayons over targets. The art decides.

#include "activities/rules/Conventions.h"
#include "activities/rules/GestureRules.h"
#include "kit/DragAndDrop.h"
#include "kit/Paint.h"
#include "kit/Watchers.h"

namespace wt {
namespace {

// The match is on the first letter alone and is case-sensitive. Regions are found with 'c', which
// takes in both color_2 and colorWrong_cat, and swatches with 'x'.
std::vector<Clip> childrenBeginning(const Clip& area, char letter) {
    auto children = area.children();
    std::erase_if(children, [letter](const Clip& child) { return !child.name().starts_with(letter); });
    return children;
}

// Both ways of playing are wired up at once, and the one whose clips the art lacks simply has
// empty lists. Taps go from tapSwatch, which sets color_, to tapRegion, fill and scan, and scan
// calls showPicture when nothing is left to paint. Crayons go through scribble on every move and
// putDown on release, which runs the ending itself.
class ColouringIn {
public:
    struct Setup {
        Clip area;
        bool showsChoice = false;  ///< a swatch is chosen from the start, and the chosen one stands on frame 2
        bool judgesInside = false; ///< a tap is on the innermost clip, not on the swatch or region around it
        bool repaints = false;     ///< outside the matching mode
        bool swatchHidesArrow = false;
        std::optional<File> acceptedSound, refusedSound;
        std::function<File(const std::string&)> word; ///< without it, crayons and refusing regions do not speak
        // The argument is the wait before the first step: 800ms after the picture appears, or
        // crayonEndDelay after the last crayon is put down.
        std::function<Ending(Millis from)> ending;
        Millis crayonEndDelay{0};
    };

    // Gives null when the art is incomplete. Art without crayons must have color_1 up to the
    // family's number, a realInner must have the same set if it exists, and each crayon needs the
    // _end clip that scribble tests.
    static Rule start(Family& family, Setup setup) {
        const Clip area = setup.area, realInner = area.child("real/realInner");
        const auto crayons = childrenNamed(area, "obj");
        const auto hasRegions = [&](const Clip& clip) { return bool(needNumbered(clip, "color_", family.number())); };
        const bool whole = area.need("real") && (!crayons.empty() || hasRegions(area)) &&
                           (!realInner || hasRegions(realInner)) &&
                           std::ranges::all_of(crayons, [](const Clip& crayon) { return bool(crayon.need("_end")); });
        return whole ? std::make_shared<ColouringIn>(family, std::move(setup)) : nullptr;
    }

    ColouringIn(Family& family, Setup setup)
        : family_(family), setup_(std::move(setup)), crayons_(family.scope(), crayonHandling()) {
        // The listener is the clip that the handler was registered on, and the target is the
        // innermost clip under the tap. Everything after this judges by the name and children of
        // whichever is picked here.
        const auto tapped = [this](const PointerEvent& tap) { return setup_.judgesInside ? tap.target : tap.listener; };
        for (const Clip& region : childrenBeginning(area_, 'c')) {
            region.gotoAndStop(1);
            paint(region, unpainted);
            taps_.onTap(region, [=, this](const PointerEvent& tap) {
                if (std::ranges::count(locked_, region) == 0) tapRegion(tapped(tap));
            });
        }
        for (const Clip& swatch : swatches_)
            taps_.onTap(swatch, [=, this](const PointerEvent& tap) { tapSwatch(tapped(tap)); });
        if (setup_.showsChoice) choose(swatches_.empty() ? Clip() : swatches_.back());

        // Frame 1 means not yet coloured; scribble counts the targets that still stand there.
        for (const Clip& target : targets_) target.gotoAndStop(1);
        for (const Clip& crayon : childrenNamed(area_, "obj")) {
            crayon.gotoAndStop(1);
            crayons_.arm(crayon);
        }
        stowAway(area_.child("real"));
    }

private:
    Clip region(int n) const { return area_.child(numbered("color_", n)); }
    bool hasMarker(std::string_view name) const { return bool(area_.child(name)); }
    // With the multiTapArrow marker there is an arrow for each region, and scan keeps arrow_ on
    // the region that is next: 2 gives tapArrow2. Otherwise one tapArrow serves throughout.
    Clip arrow() const { return area_.child(hasMarker("multiTapArrow") ? numbered("tapArrow", arrow_) : "tapArrow"); }

    // An empty clip matches no swatch, so passing one puts them all back on frame 1. The colour in
    // hand is not touched by this.
    void showChoice(const Clip& chosen) const {
        if (!setup_.showsChoice) return;
        for (const Clip& swatch : swatches_) swatch.gotoAndStop(swatch == chosen ? 2 : 1);
    }

    void choose(const Clip& swatch) {
        chosenName_ = swatch.name();
        color_ = swatchColor(chosenName_);
        showChoice(swatch);
    }

    void tapSwatch(const Clip& swatch) {
        family_.hideHint();
        if (setup_.swatchHidesArrow) arrow().hide();
        // Swatches with these words in their names leave no colour in hand, so the next tap on a
        // region is refused. chosenName_ and the swatch frames stay as they were.
        const bool eraser = contains(swatch.name(), "wrong") || contains(swatch.name(), "instance");
        eraser ? void(color_ = unpainted) : choose(swatch);
    }

    // The mark on the chosen swatch goes at the first tap on a region, but color_ stays, so
    // several regions can be filled in a row with one choice.
    void tapRegion(const Clip& region) {
        showChoice({});
        const bool matching = hasMarker("noColor");
        // In matching mode a region takes only a swatch whose name one of its children bears: a
        // swatch called x_red needs a child x_red in the region. Having no colour is tested first,
        // so a colorWrong region speaks its own word only when there is a colour in hand.
        if (color_ == unpainted || (matching && (chosenName_.empty() || !region.child(chosenName_))))
            family_.play(setup_.refusedSound);
        else if (!matching && contains(region.name(), "colorWrong"))
            family_.play(setup_.word ? setup_.word(keyOf(region)) : setup_.refusedSound);
        else
            fill(region, matching);
        scan();
    }

    void fill(const Clip& region, bool matching) {
        family_.hideHint();
        family_.play(setup_.acceptedSound);
        paint(region, color_);
        family_.burstStar(area_.toStage(middleOf(region)));
        // A locked region ignores later taps. In matching mode a filled region is always locked;
        // elsewhere it stays open if the setup allows repainting.
        if (matching || !setup_.repaints) locked_.push_back(region);
        // complete_ is read when the second is up, not at the tap. A region filled midway vanishes
        // then, while the one that completes the picture stays, since scan sets complete_ within
        // the same tap.
        if (!matching && hasMarker("removecolor"))
            family_.scope().after(1000ms, [this, region] { region.setVisible(complete_); });
    }

    // Looks for the lowest-numbered region that is still unpainted. With 1 and 3 of three painted,
    // arrow_ becomes 2; with all painted, the picture is shown.
    void scan() {
        for (int n = 1; n <= family_.number(); ++n) {
            if (isPainted(region(n))) continue;
            arrow_ = n;
            if (hasMarker("multiTapArrow")) showAndPlay(arrow());
            return;
        }
        // With a number of zero the loop finds nothing unpainted, and without this test any tap on
        // a region would count as finishing the picture.
        if (family_.number() > 0) showPicture();
    }

    // The colours are copied to the same-numbered parts of realInner, so the finished picture
    // appears as the child painted it.
    void showPicture() {
        complete_ = true;
        family_.perform(End::HideButtons);
        const Clip real = area_.child("real");
        for (int n = 1; n <= family_.number(); ++n) {
            real.child(numbered("realInner/color_", n)).setColor(region(n).color());
            if (!hasMarker("removecolor")) region(n).hide();
        }
        // Without this a further tap on a region could reach scan again, find everything painted
        // and start a second ending.
        taps_.clear();
        for (const char* name : {"borderColoring", "other"}) area_.child(name).hide();
        showAndPlay(real);
        family_.runEnding(setup_.ending(800ms));
    }

    // Called while the members are being initialised. It reads setup_, which must therefore stay
    // declared before crayons_; the handlers touch the later members only once a crayon is in
    // hand.
    DragAndDrop::Options crayonHandling() {
        DragAndDrop::Options options;
        if (setup_.word) options.heldSoundOf = [this](const Clip& crayon) { return setup_.word(stemOf(crayon)); };
        options.onPickUp = [this](const Clip&) {
            family_.hideHint();
            arrow().hide();
        };
        options.onMove = [this](const Held& held) { scribble(held.piece); };
        options.onDrop = [this](const Held& held) { putDown(held); };
        return options;
    }

    // The crayon's tip has to touch, not its body, and the target needs a frame labelled with the
    // crayon's name. A target that is already coloured changes again under another crayon that it
    // has a frame for.
    void scribble(const Clip& crayon) {
        for (const Clip& target : targets_)
            if (target.overlaps(crayon.child("_end")) && target.frameOf(crayon.name()))
                target.gotoAndStop(crayon.name());
        // Counts the targets left on frame 1. Art without targets would give a count of zero, so
        // it is ruled out separately.
        crayonsDone_ = !targets_.empty() && std::ranges::count(targets_, 1, &Clip::frame) == 0;
    }

    // The ending waits for the release even though the last target was coloured during a move.
    // Disarming comes first, so no crayon can be picked up and dropped again to start another
    // ending.
    void putDown(const Held& held) {
        held.returnHome();
        if (!crayonsDone_) return;
        crayons_.disarmAll();
        family_.runEnding(setup_.ending(setup_.crayonEndDelay));
    }

    Family& family_;
    Setup setup_;
    const Clip area_ = setup_.area;

    // A scope of its own, so that clearing it drops the tap handlers and leaves the timers in the
    // family's scope running.
    Scope taps_{family_.scope()};
    const std::vector<Clip> swatches_ = childrenBeginning(area_, 'x');
    std::vector<Clip> locked_;
    std::string chosenName_;
    Color color_ = unpainted;
    int arrow_ = 1;
    bool complete_ = false;

    DragAndDrop crayons_;
    const std::vector<Clip> targets_ = childrenNamed(area_, "target");
    bool crayonsDone_ = false;
};

} // namespace

Rule Colouring_Act(NewActivity& activity) {
    // After a picture, from is 800ms, so the end sound comes at 800ms and the finish at 3500ms.
    // After crayons it is 1000ms and 3700ms.
    const auto ending = [](Millis from) {
        return Ending{{from, End::EndSound}, {from + 2700ms, End::StopAllSound}, {from + 2700ms, End::Finish}};
    };
    return ColouringIn::start(activity, {.area = activity.mainAct,
                                         .showsChoice = true,
                                         .repaints = true,
                                         .acceptedSound = activity.rightSound,
                                         .refusedSound = activity.wrongSound,
                                         .ending = ending,
                                         .crayonEndDelay = 1000ms});
}

Rule Colouring(PhonicsActivity& activity) {
    activity.startBackground();
    const Clip area = activity.fitPlayArea("ccontent", 1.01, 1.01);
    if (area.child("tapAnim")) activity.useStar(area.child("tapAnim"));
    // tapArrow1 stays in view for the first region; the others wait until scan reaches their
    // regions.
    if (area.child("multiTapArrow"))
        for (int n = 2; n <= activity.number(); ++n) stowAway(area.child(numbered("tapArrow", n)));
    const auto ending = [](Millis from) {
        return Ending{{from, End::StopAllSound}, {from, End::EndSound}, {from + 2200ms, End::Finish}};
    };
    // Nothing is chosen at the start, so a region tapped before a swatch is refused, and a filled
    // region is locked because repainting is not asked for.
    return ColouringIn::start(activity,
                              {.area = area,
                               .judgesInside = true,
                               .swatchHidesArrow = true,
                               .acceptedSound = activity.musicSlot(1),
                               .word = [&activity](const std::string& name) { return activity.musicSound(name); },
                               .ending = ending});
}

} // namespace wt
