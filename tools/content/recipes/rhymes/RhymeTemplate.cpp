/*
 * Turns scenes into the layers and labels of one movie per song, and registers that movie with its
 * recording, lyrics and menu button. Scene collects clips in a layer, numbers them and puts their
 * tags into their names; a shared sound travels as a label on the clip. songArt gives each scene a
 * frame of its own, and addRhyme hands the drawing over as a function to be called later.
 */
#include "content/recipes/rhymes/RhymeTemplate.h"

namespace wt::content {

// The label holds the folder's position, counted from 1, in place of its name: "animals/Sheep"
// gives the kind followed by "_2_Sheep". The order of the table is therefore part of the format,
// and a new folder in the middle would renumber those after it.
std::string tapSoundLabel(const std::string& sharedSound, std::string_view kind) {
    constexpr std::array<std::string_view, 20> folders = {
        "actions",     "animals", "birds",        "boing", "eating",          "emotions", "house",
        "instruments", "laugh",   "other sounds", "Sfx",   "springs&strings", "switch",   "vehicle",
        "vocals",      "water",   "whistle",      "xtra",  "y_activities",    "zz_Games"};
    const auto parts = split(sharedSound, "/");
    const auto folder = std::ranges::find(folders, parts.front());
    if (parts.size() != 2 || folder == folders.end() || contains(parts[1], "_"))
        throw std::runtime_error("a label cannot name the sound " + sharedSound);
    return fmt::format("{}_{}_{}", kind, folder - folders.begin() + 1, parts[1]);
}

// The clip rests on frame 1 and has its sound label on frame 2. The breathing argument lies
// between 48 and 76, for example 48 + 280 % 29 = 67 for size 280. The gesture gets a size of at
// most 260, so that large figures do not move too far.
Movie tappable(const Art& art, double size, Gesture kind, const std::string& sharedSound) {
    constexpr int frames = 24;
    Movie clip(frames);
    // Figures of different sizes breathe at different rates, so that a scene does not pulse as one.
    gesture(clip.add(breathing(art, 48 + int(size) % 29)), kind, 1, frames, std::min(size, 260.0));
    return clip.label(1, "stop").label(2, tapSoundLabel(sharedSound)).needs({sharedSound});
}

// The touch area is an ellipse around the bounds, 8 units larger, so that gaps between thin parts
// can be touched too.
Movie tappableFigure(const Shape& shape, const std::string& sharedSound, Gesture kind) {
    const Art figure = Movie::of(shape).touchArea(Path::ellipse(shape.bounds().grown(8)));
    return tappable(figure, shape.bounds().height, kind, sharedSound);
}

Scene::Scene(Scenery scenery, const Rect& box) : dark_(scenery == Scenery::Night || scenery == Scenery::Space) {
    layer_.add(backdrop(scenery, box));
}

Scene& Scene::decor(const Art& art, Point at) {
    layer_.add(art).at(at).passesInput();
    return *this;
}

// The count goes up with each tagged clip, so two clips with the same tags still get different
// names. Decor is not counted.
Scene& Scene::tagged(const Art& clip, std::string_view tags, Point at) {
    layer_.add(clip, numbered("actor", ++clips_, tags)).at(at);
    return *this;
}

Scene& Scene::actor(const Shape& shape, Point at, const std::string& sharedSound, Gesture kind) {
    return tagged(tappableFigure(shape, sharedSound, kind), "_TAP", at);
}

Scene& Scene::stand(const Shape& shape, double x, const std::string& sharedSound, Gesture kind) {
    return actor(shape, onGround(shape, x), sharedSound, kind);
}

// Frame 6 gets the trigger chosen by the tags; frames 1 and 2 already carry the labels of
// tappable.
Scene& Scene::leader(const Shape& shape, Point at, const std::string& sharedSound, std::string_view tags) {
    const char* trigger = tags == "_SYNC" ? "SYNCPLAY" : contains(tags, "_ASYNC") ? "PLAYANOTHER" : "both";
    tagged(tappableFigure(shape, sharedSound, Gesture::Wiggle).label(6, trigger), tags, at);
    // Has to follow tagged(), which raised the count: clips_ is now this clip's number, and the
    // same arguments give the same name again. A second leader replaces the first for the
    // followers after it.
    leader_ = numbered("actor", clips_, tags);
    return *this;
}

Scene& Scene::follower(const Shape& shape, Point at, const std::string& sharedSound, Gesture kind) {
    // It joins in just after its own sound, so that a crowd stays quiet.
    return tagged(tappableFigure(shape, sharedSound, kind).label(3, leader_), "_TAP", at);
}

Scene& Scene::layout(std::string_view tags) {
    layoutTags_ = tags;
    return *this;
}

// Name and shade are built per frame: the layer's name holds the frame, the layout tags and the
// tick at which the scene ends.
void Scene::addTo(Movie& root, int frame, int endTick) const {
    root.add(layer_, fmt::format("scene{}{}_{}", frame, layoutTags_, endTick)).only(frame);
    // The karaoke line is both black and white, so it needs a middle tone behind it. The topmost layer sets its
    // colours.
    const Color tone = dark_ ? lighter(palette::night, 0.75) : palette::ink;
    const Path band = Path::rectangle(Rect::around({}, sceneBox.width, 130));
    const Shape shade = Shape().gradient(band, tone.withAlpha(0), tone.withAlpha(0.32));
    root.add(Movie::of(shade), dark_ ? "shade_WIDE_BC_WB" : "shade_WIDE_BC").only(frame).passesInput();
}

Movie songArt(const Song& song, const std::vector<Scene>& scenes) {
    // The child turns the pages of a song that marks no scenes.
    if (song.sceneStarts().size() > 1 && scenes.size() != song.sceneStarts().size())
        throw std::runtime_error(fmt::format("{} scenes are drawn for the {} of \"{}\"", scenes.size(),
                                             song.sceneStarts().size(), song.title()));
    Movie root(int(scenes.size()));
    for (std::size_t i = 0; i < scenes.size(); ++i) scenes[i].addTo(root, int(i) + 1, song.sceneEndTick(i));
    return root.stopAt(1);
}

// The function keeps its own song and scenes pointer and no reference to the rhyme, which may be
// gone by the time it draws.
void addRhyme(Content& content, const Rhyme& rhyme) {
    addRhyme(content, rhyme,
             [song = Song::load(rhyme.song), scenes = rhyme.scenes] { return songArt(song, scenes()); });
}

void addRhyme(Content& content, const Rhyme& rhyme, std::function<Art()> draw) {
    const Song song = Song::load(rhyme.song);
    const std::string folder = rhyme.pack.empty() ? "Rhymes_Free" : rhyme.pack;
    const std::string art = folder + "/SWF/" + rhyme.song, vocal = folder + "/Music/" + rhyme.song;
    // A rhyme without a pack is built in and lives under "Rhymes_Free"; otherwise the pack's name
    // serves as both archive and folder.
    const auto place = [&](const std::string& path) {
        return rhyme.pack.empty() ? builtIn(path) : inArchive(rhyme.pack, path);
    };
    content.art(place(art), std::move(draw));
    content.sound(place(vocal), song.recording());

    // Rhymes of one category share a section. Its attributes are set anew, not appended, so a
    // repeat changes nothing, while the children add up with the art before its lyrics.
    Xml& section = content.rhymeSection(upperCase(rhyme.category));
    section.attributes = {{"PROPERTY", "SINGLE"}};
    section.children.push_back(
        {"SWF", {{"NAME", rhyme.id}, {"NUMTIMES", std::to_string(rhyme.plays)}, {"TYPE", rhyme.type}}, art + ".art"});
    section.children.push_back({"LYRICS", {{"NAME", vocal}}, song.timedLyrics()});

    // The item must equal the NAME of the SWF entry above; both come from the rhyme's id.
    content.menuButton({.section = rhyme.pack.empty() ? Section::Songs : Section::MoreSongs,
                        .target = "1-LoadNRRhymes",
                        .item = rhyme.id,
                        .category = rhyme.category,
                        .pack = rhyme.pack,
                        .card = rhyme.card});
}

} // namespace wt::content
