/*
 * Draws the scenes of a song within a band of fixed size and joins them under one root, a frame
 * each. A Scene turns the origin it is given into an offset and a top edge once, when it is made;
 * painting, placing, resting figures and hints then work in the band's coordinates and add that
 * offset. The small makers beside it supply the figures, with the feet at the origin, and the
 * clips that play when tapped.
 */
#include "content/recipes/christmas/MerryChristmas.h"

#include "content/recipes/games/christmas/outdoors/Outdoors.h"

namespace wt::content::merry {
namespace {

constexpr int hintFrames = 84;

Point offsetOf(Origin origin) {
    switch (origin) {
    case Origin::TopLeft: return {0, 0};
    case Origin::Centre: return {-bandWidth / 2, -bandHeight / 2};
    case Origin::BottomLeft: return {0, -bandHeight};
    }
    return {};
}

// Says where the height that a scene has beyond the band goes: below it for TopLeft, half above
// and half below for Centre, and above it for BottomLeft.
double topOf(Origin origin) {
    switch (origin) {
    case Origin::TopLeft: return 0;
    case Origin::Centre: return -(sceneHeight - bandHeight) / 2;
    case Origin::BottomLeft: return bandHeight - sceneHeight;
    }
    return 0;
}

} // namespace

Scene::Scene(Origin origin) : offset_(offsetOf(origin)), top_(topOf(origin)) {}

Rect Scene::box() const { return {0, top_, bandWidth, sceneHeight}; }

Scene& Scene::paint(const Shape& scenery) {
    clip_.add(scenery.cropped(Path::rectangle(box()))).at(offset_);
    return *this;
}

Placed Scene::put(const Art& art, std::string_view name, Point at) { return clip_.add(art, name).at(offset_ + at); }

Placed Scene::rest(const Movie& figure, std::string_view name, Point at, int bob) {
    Movie resting(bob);
    // The name belongs to the figure inside, while the returned placement is that of the bobbing
    // clip around it. The first and last keys agree, so the loop has no jump.
    resting.add(figure, name).key(1, {}).key(bob / 2, {.y = -5}).key(bob, {});
    return clip_.add(resting).at(offset_ + at);
}

void Scene::hint(std::string_view name, Point at) {
    Movie hand(hintFrames);
    hand.add(pointingHand(130).turned(-20))
        .key(1, {.alpha = 0})
        .key(8, {})
        .key(20, {.y = 22})
        .key(32, {})
        .key(44, {.y = 22})
        .key(56, {})
        .key(68, {.y = 22})
        .key(hintFrames, {.alpha = 0});
    // The hand lies over what it points at, so taps must go through it.
    put(hand, name, at).passesInput();
}

Movie antic(const Shape& picture, int frames, Gesture kind, int beats) {
    Movie clip(frames);
    const Rect box = picture.bounds();
    const Placed placed = clip.add(picture);
    // Neighbouring beats share a frame: 41 frames and 2 beats give 1 to 21 and 21 to 41. A
    // remainder is left as rest at the end. There must be at least one beat, and fewer beats than
    // frames.
    const int span = (frames - 1) / beats;
    for (int beat = 0; beat < beats; ++beat) gesture(placed, kind, 1 + beat * span, 1 + (beat + 1) * span, box.height);
    return clip.touchArea(Path::ellipse(box.grown(12)));
}

Movie marker() { return Movie().extent({0, 0, 1, 1}); }

Shape standing(const Shape& picture, double height) {
    // The floor of 1 keeps an empty picture from dividing by zero.
    const Shape sized = picture.scaled(height / std::max(1.0, picture.bounds().height));
    const Rect box = sized.bounds();
    return sized.moved({-box.centre().x, -box.bottom()});
}

Shape figureOf(std::string_view name, double height) { return standing(figure(name, 400), height); }

Shape person(const char* head, Color coat, double height, bool hat) {
    return standing(christmas::outdoors::standing({head, coat, hat}), height);
}

Movie songArt() {
    const Scene scenes[] = {homeScene(),   walkScene(),  kitchenScene(), forestScene(), firesideScene(),
                            sleighScene(), trainScene(), partyScene(),   endPicture()};
    Movie root(int(std::size(scenes)));
    for (int frame = 1; const Scene& scene : scenes) {
        // The place in the array gives both the frame and the name, "Merry_Sc1" onwards, so a
        // scene put in between renames those after it.
        root.add(scene.clip(), fmt::format("Merry_Sc{}", frame)).only(frame);
        ++frame;
    }
    return root.stopAt(1);
}

} // namespace wt::content::merry

namespace wt::content {

void merryChristmasSong(Content& content) {
    using namespace carols;
    content.art(songArt("MerryChristmas"), merry::songArt);
    content.sound(vocal("MERRYXMAS_VOCAL_211014"), Song::load("merry").recording());
    for (const auto& [name, audio] : merry::tapSounds()) content.sound(tapSound(name), audio);
}

} // namespace wt::content
