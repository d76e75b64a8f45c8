#include "content/recipes/rhymes/RhymeTemplate.h"

namespace wt::content {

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

Movie tappable(const Art& art, double size, Gesture kind, const std::string& sharedSound) {
    constexpr int frames = 24;
    Movie clip(frames);
    // Figures of different sizes breathe at different rates, so that a scene does not pulse as one.
    gesture(clip.add(breathing(art, 48 + int(size) % 29)), kind, 1, frames, std::min(size, 260.0));
    return clip.label(1, "stop").label(2, tapSoundLabel(sharedSound)).needs({sharedSound});
}

Scene& Scene::decor(const Art& art, Point at) {
    layer_.add(art).at(at).passesInput();
    return *this;
}

Scene& Scene::actor(const Shape& shape, Point at, const std::string& sharedSound, Gesture kind) {
    const Art figure = Movie::of(shape).touchArea(Path::ellipse(shape.bounds().grown(8)));
    layer_.add(tappable(figure, shape.bounds().height, kind, sharedSound), numbered("actor", ++actors_, "_TAP")).at(at);
    return *this;
}

Movie songArt(const Song& song, const std::vector<Scene>& scenes) {
    if (scenes.size() != song.sceneStarts().size())
        throw std::runtime_error(fmt::format("{} scenes are drawn for the {} of \"{}\"", scenes.size(),
                                             song.sceneStarts().size(), song.title()));
    Movie root(int(scenes.size()));
    for (std::size_t i = 0; i < scenes.size(); ++i)
        root.add(scenes[i].layer(), fmt::format("scene{}_{}", i + 1, song.sceneEndTick(i))).only(int(i) + 1);
    return root.stopAt(1);
}

void addRhyme(Content& content, const Rhyme& rhyme) {
    const Song song = Song::load(rhyme.song);
    const std::string folder = rhyme.pack.empty() ? "Rhymes_Free" : rhyme.pack;
    const std::string art = folder + "/SWF/" + rhyme.song, vocal = folder + "/Music/" + rhyme.song;
    const auto place = [&](const std::string& path) {
        return rhyme.pack.empty() ? builtIn(path) : inArchive(rhyme.pack, path);
    };
    content.art(place(art), [song, scenes = rhyme.scenes] { return songArt(song, scenes()); });
    content.sound(place(vocal), song.recording());

    Xml& section = content.rhymeSection(upperCase(rhyme.category));
    section.attributes = {{"PROPERTY", "SINGLE"}};
    section.children.push_back(
        {"SWF", {{"NAME", rhyme.id}, {"NUMTIMES", std::to_string(rhyme.plays)}, {"TYPE", rhyme.type}}, art + ".art"});
    section.children.push_back({"LYRICS", {{"NAME", vocal}}, song.timedLyrics()});

    content.menuButton({.section = rhyme.pack.empty() ? Section::Songs : Section::MoreSongs,
                        .target = "1-LoadNRRhymes",
                        .item = rhyme.id,
                        .category = rhyme.category,
                        .pack = rhyme.pack,
                        .card = rhyme.card});
}

} // namespace wt::content
