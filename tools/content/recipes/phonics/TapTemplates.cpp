// The phonics templates of the tap and gesture types, on the boards that the wall uses too.

#include "content/recipes/activities/TapBoards.h"
#include "content/recipes/phonics/PhonicsTemplate.h"

namespace wt::content {
namespace {

// One drawing size for the boards, so that the subject and the distractors beside it are asked for
// at the same scale.
Shape pictureOf(const Thing& thing) { return thing.draw(100); }

// Compares the whole spoken word and not the figure's name: a thing written "ap-ple:red-apple" is
// found as "apple", never as "red-apple".
bool isOneOf(const Thing& thing, std::initializer_list<std::string_view> words) {
    return std::ranges::find(words, thing.word) != words.end();
}

/// The usual play area, with what `furnish` puts on the board in its room.
std::function<Movie()> areaWith(const PhonicsItem& item, std::function<void(const TapBoard&)> furnish) {
    // The item and `furnish` are kept by value, since the area is built when the function is
    // called, by which time the caller's item may be gone.
    return [item, furnish = std::move(furnish)] {
        Movie area = phonicsArea(item);
        // Boards measure from the centre of the room, here {900, 450}, and not from the corner of
        // the area.
        furnish({area, phonicsRoom.centre()});
        return area;
    };
}

// Takes a point as the boards give it, from their centre, and turns it into one of the area: {150,
// -100} on the usual board becomes {1050, 350}.
void hintAt(const TapBoard& board, Point at, std::string_view name = "tapArrow") {
    addTapHint(board.area, board.centre + at, name);
}

std::optional<Color> trackFor(Scenery scenery) {
    switch (scenery) {
    case Scenery::Meadow: return palette::sand;
    case Scenery::Town: return palette::grey;
    case Scenery::River: return palette::water;
    // Other sceneries give no colour at all, and `tapMovingPhonics` hands that on as an empty
    // optional.
    default: return std::nullopt;
    }
}

/// It is white already, so it takes no colour, and says what it is.
void addRefusingCloud(const TapBoard& board) {
    constexpr Point at{155, -215};
    // Two clouds share one place. The outlined one lies underneath and lets touches through, and
    // the named one over it is there to be tapped. The end of that name is the word that
    // `colouringPhonics` lists among its words.
    board.put(cloud(130).rimmed(palette::ink, 5), at).passesInput();
    board.put(Movie::of(cloud(130)), at, "colorWrong_cloud");
}

// Stands in for a colouring page when the word has none. `number` and `slots` keep their defaults,
// 0 and empty.
PhonicsPlay crayonPhonics(const PhonicsItem& item) {
    PhonicsPlay play{.instruction = "Slide a crayon over every picture!",
                     .area = areaWith(item, [item](const TapBoard& board) {
                         const Point crayon = addCrayons(board, std::vector(4, pictureOf(item.subject)));
                         // The name is given because a drag hint is otherwise called "feedArrow",
                         // while this type uses the name of the tap hints.
                         addDragHint(board.area, board.centre + crayon, board.centre + Point{150, -100}, "tapArrow");
                     })};
    // The words are the names of the crayons and not the item's, so a color added to
    // `crayonColors` gets its spoken name here too.
    for (const auto& [word, color] : crayonColors) play.words.push_back(word);
    return play;
}

} // namespace

PhonicsPlay whackPhonics(const PhonicsItem& item) {
    // The 5 is also the count handed to `addMoles`, so the two have to change together.
    return {.number = 5,
            .instruction = "Tap them when they pop up!",
            .slots = {"", item.subject.word},
            .words = {item.subject.word},
            .area = areaWith(item, [item](const TapBoard& board) {
                hintAt(board,
                       addMoles({board.area, board.centre + Point{0, 40}}, pictureOf(item.subject), 5, item.scenery));
            })};
}

PhonicsPlay oddOneOutPhonics(const PhonicsItem& item) {
    return {.number = 3,
            .instruction = "Which one is different?",
            .slots = {"", item.subject.word},
            .words = {item.subject.word},
            .area = areaWith(item, [item](const TapBoard& board) {
                std::vector<OddSet> sets;
                // Each distractor makes one set, in which the item's subject is paired with that
                // other thing, so four distractors give four sets.
                for (const Thing& usual : distractorsFor(item, 4))
                    sets.push_back({pictureOf(item.subject), pictureOf(usual)});
                addOddSets(board, sets, true);
            })};
}

PhonicsPlay tapToPlayPhonics(const PhonicsItem& item) {
    const std::string& word = item.subject.word;
    // Fetched once and used for both the pictures and the words, so that each wrong picture has
    // its spoken name. All three must be there, as the words below index them directly.
    const auto others = distractorsFor(item, 3);
    // `word` is only a reference into the item, but the capture copies the string itself, so the
    // function can outlive the item.
    const auto furnish = [=](const TapBoard& board) {
        const auto sticker = [](const Thing& thing) { return pictureOf(thing).rimmed(palette::white, 3); };
        // The sound's name has to be the one under which the effect is listed below.
        Surprises surprises{
            .word = word, .before = sticker(item.subject), .after = sticker(item.subject), .sound = "sparkle"};
        for (const Thing& other : others) surprises.wrong.push_back({other.word, sticker(other)});
        hintAt(board, addSurprises(board, surprises));
    };
    return {.number = 3,
            .instruction = fmt::format("Tap every {}!", word),
            .words = {word, others[0].word, others[1].word, others[2].word},
            .effects = {{"sparkle", effect::sparkle()}},
            .area = areaWith(item, furnish)};
}

PhonicsPlay tapToProgressPhonics(const PhonicsItem& item) {
    const auto area = [item] {
        // Fitted by its width alone: tall enough for 5:4, and 20:9 shows the lowest 630 units.
        constexpr Rect box{0, 0, 1420, 1130};
        // The foot is in the middle of the width and 40 above the bottom. On 20:9 the visible part
        // begins at 1130 - 630 = 500, so the word at 566 still shows.
        constexpr Point foot{710, 1090};
        const auto standing = [](const Thing& thing, double size) { return onItsFoot(thing.draw(size)); };
        Movie scene = phonicsArea(item, box, {foot.x, 566});
        // The subject goes in first and 170 higher, so the prop covers its lower part and it seems
        // to look out from behind. The stages are the prop alone, this one, then the subject at
        // 290 and at 430. As each stands on its foot, they grow upward from one spot.
        const Shape peeping = standing(item.subject, 190).moved({0, -170}).add(standing(item.prop, 260));
        scene
            .add(growingThing(
                     {standing(item.prop, 260), peeping, standing(item.subject, 290), standing(item.subject, 430)}),
                 "obj1")
            .at(foot);
        addTapHint(scene, foot + Point{0, -120});
        return scene;
    };
    return {.number = 1,
            .instruction = fmt::format("Tap the {}!", item.prop.word),
            .slots = {"grow"},
            .effects = {{"grow", effect::whistleUp()}},
            .area = area};
}

PhonicsPlay tapMovingPhonics(const PhonicsItem& item) {
    const auto furnish = [item](const TapBoard& board) {
        const Shape picture = pictureOf(item.subject);
        // Only the jet and the rocket are turned round; other subjects keep the way their figure
        // faces.
        addSwimmers(board, {.right = isOneOf(item.subject, {"jet", "rocket"}) ? picture.mirrored() : picture,
                            .wrong = pictureOf(distractorsFor(item, 1).front()),
                            .withArrow = true,
                            .track = trackFor(item.scenery)});
    };
    // The shared wrong sound is named twice, with its extension in the fourth slot and without it
    // in `needs`.
    return {.number = 3,
            .instruction = fmt::format("Tap every {}!", item.subject.word),
            .slots = {item.subject.word, "", "", "y_activities/Wrong.mp3"},
            .words = {item.subject.word},
            .needs = {"y_activities/Wrong"},
            .area = areaWith(item, furnish)};
}

PhonicsPlay sequencePhonics(const PhonicsItem& item) {
    // Six is the one word with its own count, 6 stones instead of 4. The same count goes to
    // `number`, so that it agrees with the stones on the board.
    const bool isSix = item.subject.word == "six";
    const int stones = isSix ? 6 : 4;
    const auto area = [=] {
        // Fitted to 1.17 times the screen's width: tall enough for 5:4, and 20:9 shows the lowest 610 units.
        Movie scene = phonicsArea(item, {0, 0, 1600, 1120}, {800, 570});
        // This area has its own size, so `phonicsRoom` does not apply. On 20:9 the visible part
        // begins at 1120 - 610 = 510, which leaves both the word at 570 and the stones' centre at
        // 846 in view.
        const TapBoard board{scene, {800, 846}};
        const Shape picture = pictureOf(item.subject);
        hintAt(board, addSteppingStones(board, isSix ? picture : picture.mirrored(), stones));
        return scene;
    };
    return {.number = stones,
            .instruction = "Tap the numbers in order!",
            .slots = {"hop"},
            .effects = {{"hop", effect::boing()}},
            .area = area};
}

PhonicsPlay scrubPhonics(const PhonicsItem& item) {
    const auto furnish = [item](const TapBoard& board) {
        Movie picture;
        // The picture's board has the same centre as the area's, so the clip can be added without
        // an offset and the points of both agree.
        addDirtyPicture({picture, board.centre}, pictureOf(item.subject), darker(palette::brown, 0.45));
        // The dirty picture itself takes the name "ccontent", which is why the area is called "bg"
        // below instead of by its default name.
        board.area.add(picture, "ccontent");
        const Point sponge = addSponge(board);
        addDragHint(board.area, board.centre + sponge, board.centre, "rubArrow");
    };
    return {.number = dirtPatches,
            .instruction = fmt::format("Wash the {}!", item.subject.word),
            .slots = {"scrub"},
            .effects = {{"scrub", effect::scrub()}},
            .areaName = "bg",
            .area = areaWith(item, furnish)};
}

PhonicsPlay dragToPlayPhonics(const PhonicsItem& item) {
    const auto furnish = [item](const TapBoard& board) {
        // Decided by the prop, the thing that is rubbed, and not by the subject, which is the
        // tool.
        const bool dwindles = isOneOf(item.prop, {"log", "fire", "butterfly"});
        addRubbedPictures(board, {item.subject.word, pictureOf(item.prop)}, 3, dwindles);
        const Point tool =
            addRubbingTool(board, pictureOf(item.subject), Shape().circle({}, 100, palette::white.withAlpha(0.5)), 2);
        // The hint starts where the tool lies and ends at {1010, 580} in the area.
        addDragHint(board.area, board.centre + tool, board.centre + Point{110, 130}, "rubArrow");
    };
    return {.number = 3,
            .instruction = fmt::format("Rub the {} over every {}!", item.subject.word, item.prop.word),
            .words = {item.subject.word},
            .areaName = "bg",
            .area = areaWith(item, furnish)};
}

PhonicsPlay colouringPhonics(const PhonicsItem& item) {
    // Must come before the page is fetched: a word without a page goes to the crayons instead.
    if (!hasColouringPage(item.subject.word)) return crayonPhonics(item);
    const ColouringPage page = colouringPage(item.subject.word);
    const bool matching = isOneOf(item.subject, {"house", "rainbow"});
    const auto furnish = [=](const TapBoard& board) {
        // The places of the colors come back in a list, which must not be empty, since the hint
        // below uses its first entry.
        const std::vector<Point> swatches = addColouringPage(board, page, matching);
        if (matching) {
            // When the parts are matched to dots, each dot has its own arrow, numbered from 1, and
            // an empty clip named "multiTapArrow" goes with them. Otherwise one arrow at the first
            // color is enough.
            board.put(Movie(), {}, "multiTapArrow");
            for (int n = 1; const Point& swatch : swatches) hintAt(board, swatch, numbered("tapArrow", n++));
        } else {
            addRefusingCloud(board);
            hintAt(board, swatches.front());
        }
        // Added last, so that the burst lies over the page and the hints.
        addStar(board.area);
    };
    // Counts the regions of the page, so the number follows the drawing and not a fixed figure.
    return {.number = int(page.regions.size()),
            .instruction = matching ? "Paint each part like its dot!" : "Pick a color, and tap the picture!",
            .slots = {"", "sparkle"},
            .words = {"cloud"},
            .effects = {{"sparkle", effect::sparkle()}},
            .area = areaWith(item, furnish)};
}

} // namespace wt::content
