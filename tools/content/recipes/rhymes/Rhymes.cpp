#include "content/art/Characters.h"
#include "content/recipes/rhymes/RhymeTemplate.h"

namespace wt::content {
namespace {

using enum Gesture;

std::vector<Scene> twinkle() {
    const std::string sparkle = "Sfx/Sparkle";
    const Shape star = smilingStar(280), moon = figure("crescent-moon", 130);
    const Scene refrain = Scene(Scenery::Night)
                              .actor(star, {0, -70}, sparkle, Twirl)
                              .actor(moon, {350, -170}, "Sfx/Whoosh", Wiggle)
                              .actor(figure("owl", 170), {-310, 130}, "birds/Owl")
                              .actor(figure("cat", 170), {300, 135}, "animals/Cat");
    return {
        refrain,
        Scene(Scenery::Space)
            .actor(figure("globe-showing-europe-africa", 270), {-190, 85}, "Sfx/Whoosh", Twirl)
            .actor(smilingStar(200), {60, -140}, sparkle, Twirl)
            .actor(figure("gem-stone", 160), {310, 30}, sparkle, Pop),
        refrain,
        Scene(Scenery::Night)
            .actor(figure("sun-with-face", 190), {-310, 110}, "laugh/Giggle", Wiggle)
            .actor(smilingStar(190), {30, -120}, sparkle, Twirl)
            .actor(figure("ewe", 180), {280, 130}, "animals/Sheep"),
        Scene(Scenery::Night)
            .decor(breathing(Shape()
                                 .circle({}, 190, palette::yellow.withAlpha(0.14))
                                 .circle({}, 150, palette::yellow.withAlpha(0.2)),
                             30),
                   {0, -70})
            .actor(smilingStar(230), {0, -80}, sparkle, Twirl)
            .actor(smilingStar(120, palette::pink), {-300, -90}, "laugh/Giggle", Pop)
            .actor(smilingStar(120, palette::sky), {310, -150}, "boing/Boing", Pop)
            .actor(figure("house-with-garden", 190), {290, 120}, "animals/Dog"),
        refrain,
    };
}

} // namespace

void rhymesRecipe(Content& content) {
    const Rhyme rhymes[] = {
        {"nr1_thumb1", "twinkle", twinkle,
         [](const Rect& box) { return pictureCard(box, Scenery::Night, smilingStar(100), "Twinkle, Twinkle"); }},
    };
    for (const Rhyme& rhyme : rhymes) addRhyme(content, rhyme);
}

} // namespace wt::content
