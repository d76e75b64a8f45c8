// A letter's art file: a frame for each scene, with the big letter, its word, the picture and the background.

#include "content/recipes/alphabet/LetterArt.h"

namespace wt::content::alphabet {
namespace {

using namespace palette;
using enum Gesture;
using Kind = SceneSubject::Motion::Kind;
using Props = SceneSubject::Props;

// One length for a tap's gesture throughout, from which framesOf works out how long a clip has to
// be.
constexpr int gestureFrames = 32;
constexpr Pose nothing{.scaleX = 0, .scaleY = 0};

Movie gesturing(const Art& art, Gesture kind) { return looping(art, kind, gestureFrames, 100); }

/// A tap plays one gesture; the A has a second, for its second sound.
Movie bigLetter(char letter) {
    const Color color = letterColor(letter);
    const char small = char(letter - 'A' + 'a');
    Movie card(80);
    card.add(panel(Rect::around({}, 170, 200), color));
    // A single char has no terminator, so the text is given as a pointer and a length.
    const Shape capital = lettering({&letter, 1}, 136, color);
    // Wide capitals are shrunk to 124 and narrow ones keep their size: a width of 155 is scaled by
    // 0.8.
    card.add(capital.scaled(std::min(1.0, 124 / capital.bounds().width))).at({-8, -28});
    const Shape inset = lettering({&small, 1}, 62, darker(color, 0.3));
    card.add(inset).at({40, 58}).key(40, {.y = -6}).key(80, {});

    // Frames 1 to 32 hold the bounce, and for A frames 33 to 64 the wiggle. The card inside has 80
    // frames of its own for the small letter's bobbing.
    Movie clip(letter == 'A' ? 2 * gestureFrames : gestureFrames);
    const Placed inside = gesture(clip.add(card, "insidelet"), Bounce, 1, gestureFrames, 100);
    if (letter == 'A') gesture(inside, Wiggle, gestureFrames + 1, clip.frames());
    return clip;
}

/// On a plate of one size, so that all words are about as high and can be read on any backdrop.
Movie wordPlate(const std::string& word, char letter) {
    Shape text = lettering(word, 56, ink);
    // Short words share a plate of 230, and longer ones get 18 of space on either side. The white
    // box is 8 smaller each way, which leaves a rim of 4 in the letter's colour.
    const double width = std::max(230.0, text.bounds().width + 36);
    return Movie::of(Shape()
                         .box(Rect::around({}, width, 76), letterColor(letter), 28)
                         .box(Rect::around({}, width - 8, 68), white, 24)
                         .add(text));
}

/// Of the picture, around the figure's centre.
Rect boundsOf(const SceneSubject& subject) {
    const auto [left, top, right, bottom] = subject.margins;
    return {-50 - left, -50 - top, 100 + left + right, 100 + top + bottom};
}

// Finds the point of the box that is to become the clip's origin; picture() moves everything by
// its negative. Without margins BottomLeft is {-50, 50}, so the figure is drawn around {50, -50}.
Point originOf(const SceneSubject& subject) {
    const Rect box = boundsOf(subject);
    using enum SceneSubject::Origin;
    switch (subject.origin) {
    case BottomLeft: return {box.x, box.bottom()};
    case BottomRight: return {box.right(), box.bottom()};
    case BottomCentre: return {box.centre().x, box.bottom()};
    case MiddleRight: return {box.right(), box.centre().y};
    case TopLeft: break;
    }
    return box.topLeft();
}

Movie touchable(const Shape& shape) { return Movie::of(shape).touchArea(Path::ellipse(shape.bounds())); }

// Must agree with the keys that picture() and enter() set. A figure that enters with its sound at
// 90 needs 132 frames: 32 for the gesture and 10 to shrink away.
int framesOf(const SceneSubject::Motion& motion) {
    switch (motion.kind) {
    case Kind::Enters: return motion.sound + gestureFrames + 10;
    case Kind::Twice: return motion.stop + gestureFrames;
    case Kind::Flies: return 60;
    case Kind::Lights: return 6;
    default: return gestureFrames;
    }
}

/// It pops up and sways until its stop. After the tap's gesture it shrinks away, to pop up again.
void enter(const Placed& figure, const SceneSubject::Motion& motion, Gesture kind, int frames) {
    popIn(figure, 1, 14);
    // The sway and the shake are left out when there are too few frames for them; the gesture at
    // the sound always plays.
    if (motion.stop > 30) gesture(figure, Sway, 15, motion.stop);
    if (motion.sound - motion.stop > 12) gesture(figure, Shake, motion.stop, motion.sound, 100);
    gesture(figure, kind, motion.sound, motion.sound + gestureFrames, 70).key(frames, nothing);
}

Movie picture(const SceneSubject& subject) {
    const Shape shape = wordPicture(subject.figure).rimmed(white, 2).scaled(0.96);
    const Point centre = originOf(subject) * -1;
    const int frames = framesOf(subject.motion);
    // The first two characters of the key choose the gesture, so a picture keeps the same one each
    // time it is drawn. "R4" gives 82 + 52 = 134, whose remainder of 2 means Pop.
    const Gesture kind = std::array{Bounce, Wiggle, Pop}[(subject.key[0] + subject.key[1]) % 3];
    const Movie resting = drifting(touchable(shape), {0, -3}, 64);
    Movie clip(frames);
    clip.extent(boundsOf(subject).moved(centre));
    const auto add = [&](const Art& art, std::string_view name = {}) { return clip.add(art, name).at(centre); };

    switch (subject.motion.kind) {
    case Kind::Once: gesture(add(resting), kind, 1, frames, 70); break;
    case Kind::Enters: enter(add(resting), subject.motion, kind, frames); break;
    case Kind::Twice:
        gesture(gesture(add(resting), Wiggle, 1, subject.motion.stop), Bounce, subject.motion.stop, frames, 70);
        break;
    // Turns 20 degrees too far and settles back. It ends on a full turn, which looks like the
    // start, so going back to frame 1 shows no jump.
    case Kind::Unwinds: add(resting).key(frames - 8, {.y = 14, .rotation = 380}).key(frames, {.rotation = 360}); break;
    case Kind::Flutters: add(gesturing(resting, Twirl), "fairyanim"); break;
    case Kind::Lights:
        // The glow lies behind the figure and fades in as it doubles in size. Scaling moves its
        // centre from -20 to -40, and the 18 downwards brings it back to -22, so it stays in
        // place.
        add(Shape().circle({0, -20}, 30, yellow.withAlpha(0.5)).circle({0, -20}, 24, yellow.withAlpha(0.7)))
            .passesInput()
            .key(1, {.alpha = 0})
            .key(frames, {.y = 18, .scaleX = 2, .scaleY = 2});
        add(touchable(shape)).key(1, {.tint = ink.withAlpha(0.25)}).key(frames, {});
        break;
    // Has to remain the last case: a label after it would jump past the initialisation of flying,
    // which C++ does not allow.
    case Kind::Flies:
        Movie flying;
        flying.add(gesturing(figure("mouse-face", 24), Wiggle), "aeroMouse").at({-22, -21});
        flying.add(touchable(shape));
        gesture(add(flying, "aeroFlying"), Bob, 1, 20, 100)
            .key(20, {}, Blend::In)
            .key(frames, {.x = -260, .y = -130, .rotation = 25});
    }
    return clip;
}

// Every list has three names, while the board has four spots; backgroundElement uses the second
// name again for the fourth.
std::array<const char*, 3> propsOf(Scenery scenery) {
    switch (scenery) {
    case Scenery::Farm: return {"butterfly", "strawberry", "honeybee"};
    case Scenery::Forest: return {"maple-leaf", "mushroom", "butterfly"};
    case Scenery::Town: return {"balloon", "tulip", "kite"};
    case Scenery::Beach: return {"kite", "spiral-shell", "balloon"};
    case Scenery::Underwater: return {"fish", "spiral-shell", "blowfish"};
    case Scenery::Night:
    case Scenery::Space: return {"glowing-star", "ringed-planet", "star"};
    case Scenery::Snow: return {"snowflake", "snowman-without-snow", "snowflake"};
    case Scenery::Room: return {"balloon", "teddy-bear", "red-heart"};
    case Scenery::Stage: return {"musical-note", "maracas", "musical-notes"};
    case Scenery::Sea: return {"balloon", "ring-buoy", "dove"};
    default: return {"butterfly", "tulip", "balloon"};
    }
}

/// Small things to tap, where the letter and the picture leave room. They hop in turn, or idle and then twirl.
Movie backgroundElement(const SceneSubject& subject, const Rect& screen) {
    constexpr int idleFrames = 66;
    const bool centred = subject.props == Props::Centred, replayed = subject.props == Props::Replayed;
    // The spots are the same kind of places in two coordinate systems: centred ones count from the
    // middle of the screen, the others from its top left corner.
    const auto spots = centred ? std::vector<Point>{{-636, -90}, {-636, 110}, {-80, -150}, {20, 220}}
                               : std::vector<Point>{{54, 230}, {54, 480}, {560, 190}, {1340, 500}};
    Movie element(replayed ? 100 : idleFrames);
    element.extent(centred ? Rect::around({}, screen.width, screen.height) : screen);
    for (std::size_t i = 0; i < spots.size(); ++i) {
        // What is tapped sits in a holder, since a transition takes its place out of the timeline's hands.
        const Shape prop = figure(propsOf(subject.scenery)[i == 3 ? 1 : i], 92);
        const Movie item = Movie::of(prop).touchArea(circlePath({}, 50));
        const Placed holder = element.add(Movie::of(item, "prop")).at(spots[i]);
        // Each hop begins six frames after the one before. The fourth ends on frame 48, well
        // before the idle stretch is over and the twirls begin on 67.
        gesture(holder, Bounce, 2 + 6 * int(i), 30 + 6 * int(i), 120);
        if (replayed) gesture(holder, Twirl, idleFrames + 1, element.frames());
    }
    return element;
}

/// Fitted by its first frame, and so much larger in its leap.
Movie dolphin() {
    Movie leap(gestureFrames);
    leap.add(figure("dolphin", 100))
        .passesInput()
        .key(1, {}, Blend::Out)
        .key(gestureFrames / 2, {.x = -70, .y = -170, .scaleX = 2.2, .scaleY = 2.2, .rotation = -25}, Blend::In)
        .key(gestureFrames, {.x = -140, .scaleX = 1.5, .scaleY = 1.5, .rotation = -50});
    return leap;
}

Movie background(const SceneSubject& subject) {
    constexpr Rect screen{0, 0, 1400, 800};
    // Wide screens cut the bottom off, so the horizon is raised.
    Shape scenery = backdrop(subject.scenery, {0, -150, 1400, 950}).cropped(Path::rectangle(screen));
    // The karaoke's highlight is white, so the ground under it is shaded.
    const Color shade = subject.scenery == Scenery::Snow ? blue.withAlpha(0.5) : night.withAlpha(0.16);
    // The gradient reaches full shade at 600, where the even box takes over, so no edge can be
    // seen between them.
    scenery.gradient(Path::rectangle({0, 470, 1400, 130}), shade.withAlpha(0), shade).box({0, 600, 1400, 200}, shade);
    Movie bg;
    bg.add(Movie::of(scenery), "background");
    if (subject.props == Props::Dolphin)
        bg.add(dolphin(), "dolphin");
    else
        bg.add(backgroundElement(subject, screen), "backgroundelem");
    return bg;
}

} // namespace

// Builds one frame for each subject. Every scene uses the same four names, each placed only on its
// own frame, so a name means the same part in whatever scene is showing. Frames count from 1 and
// the lists from 0. There must be a verse for each subject, or at() throws.
Art letterArt(const LetterSheet& sheet) {
    const auto subjects = subjectsOf(sheet.letter);
    const Art letter = bigLetter(sheet.letter);
    Movie root(int(subjects.size()));
    for (int scene = 1; scene <= root.frames(); ++scene) {
        root.add(background(subjects[scene - 1]), "bg").only(scene);
        root.add(letter, "letter").only(scene);
        root.add(wordPlate(sheet.verses.at(scene - 1).shownWord(), sheet.letter), "word").only(scene);
        root.add(picture(subjects[scene - 1]), "clip").only(scene);
    }
    return root.stopAt(1);
}

} // namespace wt::content::alphabet
