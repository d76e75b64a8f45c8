/*
 * Runs two colouring games on one helper, which paints the regions white and fills them on taps.
 * Each game keeps the chosen colour in a field that the helper reads by reference, so a swatch tap
 * changes what later fills use. The frames of `colourMe` are the pictures. When one is filled, its
 * scope `picture_` is cleared, a celebration plays, and the game either sets up the next frame or
 * ends the visit.
 */
#include "gameASFiles/worldwalk/MiniGames.h"
#include "kit/Burst.h"
#include "kit/Paint.h"

namespace wt::worldwalk {
namespace {

/// Whitens the regions of the picture on show, and lets taps fill them with `color` until none is white.
/// The picture's scope is then cleared.
void colourRegions(Scope& picture, const Clip& colourMe, const Color& color, Action onFill, Action onFinished) {
    const auto regions = childrenNamed(colourMe, "mcColor");
    for (const Clip& region : regions) {
        paint(region, unpainted);
        // The handler copies the list of regions but refers to `picture` and `color`, which must
        // therefore outlive the taps. Both games pass their own fields.
        picture.onTap(region, [=, &picture, &color] {
            paint(region, color);
            onFill();
            // Judged from the regions as they are now, not by counting taps, so filling one region
            // twice does no harm.
            if (!std::ranges::all_of(regions, isPainted)) return;
            // Cleared before `onFinished`, which may put new handlers into the same scope.
            picture.clear();
            onFinished();
        });
    }
}

class SpaceColouring {
public:
    // The names of swatches that may be chosen at the start of a picture. startFindPlanet()
    // requires them all, since the draw can give any one.
    static constexpr std::array preselectable = {"x66FFFF", "x00FF33", "xCC0000", "xFFFF66"};

    SpaceColouring(DoorVisit& visit, const Clip& scene)
        : visit_(visit), scene_(scene), stars_(visit.scope, scene.child("stars")) {
        for (const Clip& child : scene.children()) {
            if (!child.name().starts_with('x')) continue;
            // These taps belong to the visit's scope, not to `picture_`, so they survive the
            // change of picture and are set up just once.
            visit.scope.onTap(swatches_.emplace_back(child), [this, child] {
                pickColor(child);
                visit_.play("whistle/WhistleShort12");
            });
        }
        setSpaceColor(1);
    }

private:
    void pickColor(const Clip& swatch) {
        rewind(swatches_);
        swatch.play();
        color_ = swatchColor(swatch.name());
    }

    // Sets up one picture, counted from 1. A swatch is chosen in advance, so the first tap on a
    // region already has a colour to use.
    void setSpaceColor(int frame) {
        const Clip colourMe = scene_.child("colourMe");
        colourMe.gotoAndStop(frame);
        pickColor(scene_.child(anyOf(picture_.random(), preselectable)));
        colourRegions(
            picture_, colourMe, color_, [this] { visit_.play("whistle/WhistleShort9"); },
            [this, colourMe] {
                rewind(swatches_);
                visit_.play("Sfx/SfxWindChime4");
                stars_.play();
                // The next step waits for the stars to be hidden. `picture_` can hold this wait
                // because the helper has just cleared it.
                when(
                    picture_, stars_.clip(), [this] { return !stars_.clip().visible(); },
                    [this, colourMe] {
                        if (!colourMe.onLastFrame()) return setSpaceColor(colourMe.frame() + 1);
                        // Comes before the praise word starts, so as not to cut it off.
                        picture_.sound().stopAll();
                        visit_.endWithPraise();
                    });
            });
    }

    DoorVisit& visit_;
    Scope picture_{visit_.scope};
    Clip scene_;
    Burst stars_;
    std::vector<Clip> swatches_;
    Color color_ = unpainted;
};

class BeeColouring {
public:
    static constexpr int swatchCount = 5, pictures = 4;

    BeeColouring(DoorVisit& visit, const Clip& scene)
        : visit_(visit), scene_(scene), swatches_(numberedChildren(scene, "beecolor", swatchCount)) {
        rewind({scene.child("confetti"), scene.child("finalAnimation")});
        scene.child("finalAnimation").setInput(false);
        resetBeeColor(1);
    }

private:
    // Sets up picture `number`, from 1 to `pictures`. The swatch taps are added anew each time,
    // because they live in `picture_`, which is cleared after each picture.
    void resetBeeColor(int number) {
        const std::array<std::uint32_t, swatchCount> colors = {0xFFFC00, 0xFF0000, 0x00CDFF, 0x1DDB0E,
                                                               number == 1 ? 0xF061CFU : 0xFF95E6U};
        // No colour is chosen yet, so until a swatch is tapped a fill leaves the region white and
        // makes no sound.
        hexColor_ = unpainted;
        rewind(swatches_);
        for (int i = 0; i < swatchCount; ++i) {
            // The colour is copied into the handler, as `colors` is gone when this method returns.
            picture_.onTap(swatches_[i], [this, i, color = colors[i]] {
                rewind(swatches_);
                swatches_[i].play();
                hexColor_ = color;
            });
        }
        const auto onFill = [this] {
            if (hexColor_ != unpainted) visit_.play("whistle/WhistleShort9");
        };
        scene_.child("colourMe").gotoAndStop(number);
        colourRegions(picture_, scene_.child("colourMe"), hexColor_, onFill, [this, number] { celebrate(number); });
    }

    void celebrate(int number) {
        rewind(swatches_);
        visit_.play("emotions/Applaud1");
        playThrough(visit_.scope, scene_.child("confetti"), [this, number] {
            scene_.child("confetti").gotoAndStop(1);
            // Pictures 1 to 3 lead on to the next, and 4 goes on to the ending.
            if (number < pictures) return resetBeeColor(number + 1);
            visit_.cheer();
            visit_.playFinalAnimation(scene_.child("finalAnimation"));
        });
    }

    DoorVisit& visit_;
    Scope picture_{visit_.scope};
    Clip scene_;
    std::vector<Clip> swatches_;
    Color hexColor_ = unpainted;
};

} // namespace

bool startFindPlanet(DoorVisit& visit) {
    const Clip scene = visit.centred("ccontent", 1.22);
    const auto& swatches = SpaceColouring::preselectable;
    if (!scene.needAll({"colourMe", "stars"}) || !scene.needAll({swatches.begin(), swatches.end()})) return false;
    visit.say("Coloring_time");
    visit.keep<SpaceColouring>(visit, scene);
    return true;
}

bool setBeeColor(DoorVisit& visit) {
    const Clip scene = visit.gardenScene("beeColorMain", 1);
    if (!scene.needAll({"colourMe", "confetti", "finalAnimation"}) ||
        !scene.needAll(numberedNames("beecolor", BeeColouring::swatchCount)))
        return false;
    visit.say("Coloring_time");
    visit.keep<BeeColouring>(visit, scene);
    return true;
}

} // namespace wt::worldwalk
