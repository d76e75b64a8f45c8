/*
 * Sets out the nursery rhymes as one table and registers them with the content. The purchase pack
 * and a few shared sounds are entered first, then a loop passes the rows to addRhyme. A row ties a
 * song's name to a function that makes its scenes and to another that draws its menu picture for
 * whatever box it is given. Two rows name the pack; the rest leave that field empty.
 */
#include "content/art/Characters.h"
#include "content/recipes/rhymes/Props.h"
#include "content/recipes/rhymes/RhymeScenes.h"

namespace wt::content {
namespace {

using enum Scenery;

// The lambda copies its captures, so the picture can be drawn long after the table is gone. Of the
// caption it copies just the pointer, so pass a string literal or other text that lives as long.
std::function<Shape(const Rect&)> card(Scenery scenery, const Shape& subject, const char* caption) {
    return [=](const Rect& box) { return pictureCard(box, scenery, subject, caption); };
}

} // namespace

void rhymesRecipe(Content& content) {
    // One constant names the pack both here and in the rows that belong to it, which keeps the two
    // in step.
    const std::string pack = "Nr1_New_Purchase";
    content.pack({pack, "More Rhymes", "The Muffin Man, and Where Has My Little Dog Gone?"});
    content.sharedOnServer("house/DingDong", notes("bells", "E' C':2", 130));
    content.shared("instruments/Chime", notes("bells", "G':2", 120));
    // The tortoise story plays this sound by the same name for its sleeping hare, so rename it in
    // both places.
    content.shared("vocals/Snore", noise({.hertz = {160, 260}, .seconds = 0.7, .attack = 0.6})
                                       .then(tone({.hertz = {1100, 600}, .seconds = 0.6, .decay = 1}), 0.1));

    // Positional rows must follow the field order of Rhyme: id, song, scenes, card, category,
    // pack. A row that skips a field names its fields instead, as the one with plays = 2 does. The
    // farm and boat rows put their own category in place of the default "nr".
    const Rhyme rhymes[] = {
        {"nr1_thumb1", "twinkle", scenesOf::twinkle, card(Night, smilingStar(100), "Twinkle, Twinkle")},
        {"nr2_thumb1", "blacksheep", scenesOf::blackSheep, card(Farm, prop::blackSheep(100), "Baa, Baa, Black Sheep")},
        {"nr3_thumb1", "lamb", scenesOf::lamb,
         card(Meadow, prop::person("girl-medium-light", palette::pink, 100).add(prop::whiteLamb(70), {70, 15}),
              "Mary's Little Lamb")},
        {"nr4_thumb1", "spider", scenesOf::spider, card(Sky, prop::spider(100), "Itsy Bitsy Spider")},
        {"nr5_thumb1", "hickory", scenesOf::hickory,
         card(Room, prop::grandfatherClock(1, 100).add(figure("mouse", 62), {58, 19}), "Hickory Dickory Dock")},
        {"nr6_thumb1", "bridge", scenesOf::bridge,
         card(River, prop::bridge(prop::Bridge::Stone, 100), "London Bridge")},
        {.id = "nr7_thumb1",
         .song = "sleeping",
         .scenes = scenesOf::sleeping,
         .card = menuCard(Night, {"person-in-bed", "bell"}, "Are You Sleeping?"),
         .plays = 2},
        {"nr8_thumb1", "mulberry", scenesOf::mulberry, card(Meadow, prop::berryBush(100), "The Mulberry Bush")},
        {"nr9_thumb1", "rain", scenesOf::rain, menuCard(Sky, {"umbrella-with-rain-drops"}, "Rain, Rain, Go Away")},
        {"nr10_thumb1", "bingo", scenesOf::bingo, menuCard(Farm, {"dog", "bone"}, "Bingo")},
        {"farm", "farm", scenesOf::farm, menuCard(Farm, {"man-farmer", "cow", "pig"}, "Old MacDonald"), "OMD"},
        {"RYboat", "boat", scenesOf::boat, card(River, prop::rowingBoat("girl-medium", 100), "Row Your Boat"), "RYB"},

        {"nr11_thumb4", "muffin", scenesOf::muffin, menuCard(Town, {"man-cook-medium", "cupcake"}, "The Muffin Man"),
         "nr", pack},
        {.id = "nr14_thumb4",
         .song = "littledog",
         .scenes = scenesOf::littleDog,
         .card = menuCard(Forest, {"dog-face", "paw-prints"}, "Where Is My Dog?"),
         .pack = pack,
         .type = "BUTTON"},
    };
    for (const Rhyme& rhyme : rhymes) addRhyme(content, rhyme);
}

} // namespace wt::content
