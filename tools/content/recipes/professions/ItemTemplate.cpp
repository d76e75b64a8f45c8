/*
 * Turns one `PlacingItem` into a song scene, a placing game, its recording, the spoken words and
 * the entry that ties them together. `addPlacingItem` is the way in; it registers `itemArt`, a
 * two-frame movie with the song on frame 1 and the game on frame 2. A thing's position in the
 * item's list links its clips in the game, and `Thing::sound` gives the scene and the registered
 * speech the same name. The entries also name sounds that `addPlacingSounds` has to register.
 */
#include "content/recipes/professions/ItemTemplate.h"

#include "content/Sources.h"
#include "content/recipes/rhymes/Props.h"

namespace wt::content {
namespace {

using namespace palette;

constexpr Rect playBox = Rect::around({}, 1400, 934);
constexpr double thingSize = 170, holderSize = 220;
/// Around the subject, and clear of the holders at the sides of a 4:3 screen.
constexpr Point targetPlaces[] = {{-240, -150}, {245, 150}, {-245, 150}, {240, -150}};

std::string withoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

// Splits the text of one thing. "vertical-traffic-light=traffic-light" gives that figure, the word
// "traffic light" and the sound "vocals/trafficlight". Without a "=" both halves are the whole
// text, so "light-bulb" is drawn under that name and spoken as "light bulb".
struct Thing {
    explicit Thing(const std::string& text)
        : figure(split(text, "=").front()), word(join(split(split(text, "=").back(), "-"), " ")) {}

    std::string sound() const { return "vocals/" + withoutBlanks(word); }

    std::string figure, word;
};

Shape disc(double size, Color rim) { return Shape().circle({}, size / 2, rim).circle({}, size / 2 - 8, cream); }

Movie holder() {
    constexpr int opening = 8, frames = 16;
    constexpr Pose shut{.scaleX = 0, .scaleY = 0};
    Movie clip(frames);
    // The disc is scaled to nothing on the first and last frames, so the clip is given its full
    // size here.
    clip.extent(Rect::around({}, holderSize, holderSize));
    clip.add(disc(holderSize, orange)).key(1, shut, Blend::Out).key(opening + 1, {}, Blend::In).key(frames, shut);
    return clip.label(1, std::to_string(opening));
}

Movie playArea(const PlacingItem& item) {
    Movie area;
    area.add(backdrop(item.scenery, playBox));
    area.add(holder(), "lbs");
    area.add(holder(), "rbs");
    const Shape subject = item.portrait(400).fitted(Rect::around({}, 300, 400));
    area.add(breathing(subject)).at(onGround(subject, 0, 250));
    // There are four places, so an item may have at most four things. The pale disc goes in first,
    // then the target, then the piece to drag, which therefore lies over both.
    for (int i = 0; i < int(item.things.size()); ++i) {
        const Thing thing(item.things[i]);
        const Shape picture = figure(thing.figure, thingSize);
        // A circle of radius 85 + 10 = 95 takes the touches, so a thin figure is as easy to catch
        // as a round one.
        const Movie face = Movie::of(picture).touchArea(circlePath({}, thingSize / 2 + 10));
        // A pale disc makes the silhouette show on any backdrop, and goes when the thing is in place.
        area.add(Movie::of(Shape().circle({}, 106, white.withAlpha(0.6))), numbered("spot", i)).at(targetPlaces[i]);
        Movie target(2);
        target.add(picture).only(1);
        target.add(swaying(picture.rimmed(white, 5))).only(2);
        area.add(target, numbered("o", i, "target")).at(targetPlaces[i]);
        // The label carries the word, the tint and the disc's name, so its last part has to stay
        // in step with the name that the disc gets above.
        area.add(Movie(face).label(1, fmt::format("PS_{}_tint_0x{:06X}_visible_spot{}", thing.word, ink.rgb, i)),
                 numbered("o", i))
            .scale(0.85);
    }
    // The burst lies over the pieces and would otherwise take their touches.
    area.add(starBurst(170), "stars").passesInput();
    area.add(Movie::of(pointingHand(130).centred()), "dragHand");
    return area;
}

Scene songScene(const PlacingItem& item) {
    constexpr Point places[] = {{-340, -120}, {330, 110}, {-330, 125}, {340, -120}};
    const Shape subject = item.portrait(430).fitted(Rect::around({}, 400, 430));
    Scene scene(item.scenery);
    scene.leader(subject, onGround(subject, 0), "vocals/Hello");
    for (std::size_t i = 0; i < item.things.size(); ++i) {
        const Thing thing(item.things[i]);
        scene.follower(figure(thing.figure, 185).rimmed(white, 5), places[i], thing.sound());
    }
    return scene;
}

Art itemArt(const PlacingItem& item) {
    constexpr int endFrames = 66;
    Movie ending(endFrames);
    popIn(ending.add(disc(520, yellow).add(item.portrait(400).fitted(Rect::around({}, 340, 380)))), 1, 12);
    ending.add(confetti(Rect::around({}, 1200, 800), endFrames));
    // Holds the last frame, so that the ending does not start again.
    ending.stopAt(endFrames);

    // The activity is laid out from its top-left corner.
    const Point middle{playBox.width / 2, playBox.height / 2};
    Movie root(2);
    songScene(item).addTo(root, 1, 0);
    root.add(playArea(item), "ccontent").at(middle).only(2);
    root.add(Movie::of(Shape().box(playBox, ink.withAlpha(0.35))), "cover").at(middle).only(2);
    root.add(ending, "bgameover").at(middle).only(2);
    return root.stopAt(1);
}

} // namespace

std::string PlacingItem::name() const { return withoutBlanks(title); }

Shape PlacingItem::portrait(double height) const {
    const auto parts = split(subject, ":");
    // The shirt's color comes from the length of the title, so a person looks the same in the
    // menu, the song and the game.
    if (parts.front() == "head") return prop::person(parts[1], brightColor(title.size()), height);
    return parts.front() == "bust" ? prop::grownUp(parts[1], height) : figure(subject, height);
}

void addPlacingItem(Content& content, const PlacingItem& item, ItemKind kind, const std::string& pack) {
    constexpr std::array leads = {"flute", "marimba", "clarinet", "banjo", "xylophone", "accordion"};
    const bool isPlace = kind == ItemKind::Place;
    // The song's text is read at run time and has its gaps filled with the two lines and a lead
    // instrument. The title's length picks the lead: "Baker" has 5 letters and gets the accordion,
    // "Artist" has 6 and wraps round to the flute.
    const Song song(
        fmt::format(fmt::runtime(readSource(isPlace ? "data/songs/place.song" : "data/songs/profession.song")),
                    item.firstLine, item.secondLine, leads[item.title.size() % leads.size()]));
    content.art(inPack(pack, "SWF/" + item.name()), [item] { return itemArt(item); });
    content.sound(inPack(pack, "Music/" + item.name()), song.recording());
    // Items may share a thing, such as the ladder; the sound's name and its speech then come out
    // the same.
    for (const std::string& text : item.things) content.shared(Thing(text).sound(), speech(Thing(text).word + "!"));

    const char* sounds = "PlacingTune,CommonSounds/Sfx/Placed.mp3,CommonSounds/Sfx/Missed.mp3";
    content.rhymeSection(isPlace ? "PLACES" : "PROFESSION")
        .children.push_back({"SWF", {{"Name", item.name()}, {"Sounds", sounds}}, song.timedLyrics()});
}

void addPlacingSounds(Content& content) {
    content.shared("y_activities/PlacingTune", backgroundTune("PlacingTune"));
    content.shared("Sfx/Placed", effect::right());
    content.shared("Sfx/Missed", effect::wrong());
    content.shared("emotions/Hurray2", speech("Hooray!", childVoice).with(effect::fanfare(), 0.3, 0.6));
}

} // namespace wt::content
