/*
 * Adds two rhymes to the content, each with a picture card and the function that makes its art.
 * The sounds registered first are shared by name: the duckling scenes, for one, play
 * "birds/Duckling".
 */
#include "content/recipes/bespoke/Puppets.h"

namespace wt::content {

void bespokeRhymesRecipe(Content& content) {
    using namespace puppets;
    content.shared("vocals/HeyBoy4", speech("Hey! Ahoy!", childVoice));
    content.shared("vocals/HeyLady1", speech("Hey, hello there!"));
    content.shared("birds/Duckling", effect::call("quack", 73, 0.2).repeated(2, 0.3));
    content.shared("instruments/ToyDrum", notes("timpani", "C G, C:2", 300));
    content.shared("vehicle/ToyTrain", notes("flute", "G':.7 r:.3 G':2", 200));

    // The inner function holds copies of the scenery and the shape, so it can still draw after
    // this recipe has returned. The caption is copied as a pointer only, so it must be a literal.
    const auto card = [](Scenery scenery, const Shape& subject, const char* caption) {
        return [=](const Rect& box) { return pictureCard(box, scenery, subject, caption); };
    };
    const Shape bears = teddy(1, 70).add(teddy(2, 85), {68, -7}).add(teddy(3, 70), {136, 0});
    const Shape ducks = duckling(palette::red, 75).add(duckling(palette::blue, 100), {90, -12});
    addRhyme(content,
             {.id = "nr12_thumb4", .song = "teddies", .card = card(Scenery::Space, bears, "Ten Little Teddies")},
             teddiesArt);
    addRhyme(content,
             {.id = "nr13_thumb4", .song = "ducklings", .card = card(Scenery::River, ducks, "Five Little Ducklings")},
             ducklingsArt);
}

} // namespace wt::content
