// The three phonics packs: each item through the template of its type, and the `PHONICS` section that lists them.

#include "content/recipes/activities/ActivityTemplate.h"
#include "content/recipes/phonics/PhonicsTemplate.h"

namespace wt::content {
namespace {

using namespace palette;

// Finds the function for an item's type. The same type string is written to ACTIVITYTYPE in
// addActivity(), so a name changed here must change in the items too, and the output changes with
// it.
constexpr std::pair<std::string_view, PhonicsPlay (*)(const PhonicsItem&)> templates[] = {
    {"CollectAllObjectsInOne", collectAllPhonics},
    {"CollectMovingObjects", collectMovingPhonics},
    {"CollectObjects", sortingPhonics},
    {"FeedAnim", feedingPhonics},
    {"OneToOne", oneToOnePhonics},
    {"DragDrop", jigsawPhonics},
    {"WhackAMole", whackPhonics},
    {"OddOneOut", oddOneOutPhonics},
    {"TapToPlay", tapToPlayPhonics},
    {"TapToProgress", tapToProgressPhonics},
    {"TapMovingObjects", tapMovingPhonics},
    {"SequenceTap", sequencePhonics},
    {"BrushThrough", scrubPhonics},
    {"DragToPlay", dragToPlayPhonics},
    {"Colouring", colouringPhonics},
};

PhonicsPlay playOf(const PhonicsItem& item) {
    for (const auto& [type, make] : templates)
        if (type == item.type) return make(item);
    // An unknown type stops the recipe instead of leaving an activity out silently.
    throw std::runtime_error("there is no template for the type " + item.type);
}

Movie activityArt(const PhonicsPlay& play) {
    Movie root = Movie::of(play.area(), play.areaName);
    root.add(Movie::of(Shape().box({0, 0, 160, 90}, white.withAlpha(0.6))), "cover");
    root.add(victoryAnimation(), "bgameover");
    return root.needs(play.needs);
}

// Registers everything that one item needs: its art, its sounds and its entry in the section.
// `item.name` names the art, the spoken sentence and the entry, so it must be unique within its
// pack.
void addActivity(Content& content, const PhonicsItem& item) {
    PhonicsPlay play = playOf(item);
    const std::string pack = phonicsPackOf(item.letter()), startSound = fileOfWords(play.instruction);
    // Appends the spoken instruction to `needs` and registers it under that same name. This has to
    // happen before the next line copies `play` into the art's function, or the art would not list
    // this sound among its needs.
    content.sharedOnServer(play.needs.emplace_back("zz_Games/" + startSound), speech(play.instruction));
    content.art(inPack(pack, "SWF/" + item.name), [play] { return activityArt(play); });

    const std::string& word = item.subject.word;
    // The sentence takes "in" where the word doesn't begin with the letter: "ex is in taxi!", but
    // "bee is for bear!".
    content.sound(inPack(pack, "Music/" + item.name),
                  speech(fmt::format("{} is {} {}!", spokenLetter(item.letter()),
                                     word.front() == item.letter() ? "for" : "in", word)));
    for (const std::string& said : play.words)
        content.sound(inPack(pack, "Music/" + said), speech(said + "!").then(silence(0.8)));
    for (const auto& [name, audio] : play.effects) content.sound(inPack(pack, "Music/" + name), audio);

    // STARTSOUND holds the bare file name, without the "zz_Games/" under which the sound was
    // registered.
    const Xml swf{"SWF",
                  {{"ACTIVITYTYPE", item.type},
                   {"ACTIVITYNUM", std::to_string(play.number)},
                   {"SOUNDARRAY", join(play.slots, ",")},
                   {"STARTSOUND", startSound}},
                  item.name + ".art"};
    content.rhymeSection("PHONICS").children.push_back({.name = item.name, .children = {swf}});
}

Art note() {
    Movie sheet = Movie::of(backdrop(Scenery::Meadow, Rect::around({}, 1800, 800)));
    sheet.add(panel(Rect::around({}, 800, 440), purple));
    sheet.add(bobbing(rainbowLettering("Well done!", 90))).at({0, -120});
    sheet.add(lettering("The next letters can be downloaded\nfrom the phonics page.", 38, ink)).at({0, 10});
    sheet.add(downloadBadge(110)).at({0, 130});
    return sheet;
}

} // namespace

// Expects a small letter. Capitals come before 'a' in ASCII, so any of them would land in the
// first pack; phonicsRecipe() therefore converts its letters first.
std::string phonicsPackOf(char letter) {
    return letter <= 'c' ? "Phonics_AtoC_Free" : letter <= 'o' ? "Phonics_DtoO_Purchase" : "Phonics_PtoZ_Purchase";
}

Shape wordPlate(const PhonicsItem& item, double size) {
    const std::string& word = item.subject.word;
    // Marks the first place where the letter occurs, whatever its case: position 2 in "taxi" and 7
    // in "letter M".
    const std::size_t at = lowerCase(word).find(item.letter());
    const Shape text = highlightedLettering(word, size, ink, at, red);
    return Shape().box(Rect::around({}, text.bounds().width + size, size * 1.4), cream, size * 0.7).add(text);
}

Movie phonicsArea(const PhonicsItem& item, const Rect& box, Point wordAt) {
    Movie area = Movie::of(backdrop(item.scenery, box));
    area.add(wordPlate(item)).at(wordAt).passesInput();
    return area;
}

void addDragHint(Movie& area, Point from, Point to, std::string_view name) {
    const Point way = to - from;
    // The hand rests until frame 10, reaches the goal at 46, waits there until 54 and fades out by
    // 64. Its places are relative to `from`, where the whole hint is put.
    Movie hint(64);
    const Placed hand = hint.add(pointingHand(110)).key(10, {}).key(46, {.x = way.x, .y = way.y});
    // Both keys repeat the goal's place. Without the one at 54 the fade would begin at 46, and
    // without the place in the last key the hand would slide back to its start.
    hand.key(54, {.x = way.x, .y = way.y}).key(64, {.x = way.x, .y = way.y, .alpha = 0});
    area.add(hint, name).at(from).passesInput();
}

void addTapHint(Movie& area, Point at, std::string_view name) {
    area.add(looping(pointingHand(110), Gesture::Pop, 24), name).at(at).passesInput();
}

Placed addStar(Movie& area, std::string_view name) {
    return area.add(starBurst(150), name).at(phonicsRoom.centre()).passesInput();
}

void phonicsRecipe(Content& content) {
    for (const auto& [first, last] : {std::pair{'A', 'C'}, {'D', 'O'}, {'P', 'Z'}})
        content.pack({phonicsPackOf(char(std::tolower(first))), fmt::format("Phonics {} to {}", first, last),
                      "A song and four activities for each letter."});
    // `previous` starts as no letter, so the first item of each letter adds the song ahead of that
    // letter's activities. This relies on the items being grouped by letter: a letter that came
    // back later would get its song a second time.
    for (char previous = 0; const PhonicsItem& item : phonicsItems()) {
        if (std::exchange(previous, item.letter()) != item.letter()) addLetterSong(content, item.letter());
        addActivity(content, item);
    }
    for (int tune = 3; tune <= 18; ++tune) {
        const std::string name = numbered("y_activities/Rhyme ", tune, " BG");
        content.shared(name, backgroundTune(name));
    }
    content.shared("y_activities/finish", effect::fanfare(1));
    content.art(inLibrary("notePlaylist"), note);
    addPhonicsPage(content);
}

} // namespace wt::content
