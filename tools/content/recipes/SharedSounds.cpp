// Shared sounds that more than one recipe uses. A sound that only one uses is declared there.

#include "content/recipes/Recipes.h"

namespace wt::content {

// Declares one table of generated sounds. A name is a path without extension, its folder before
// the slash, and it is how users refer to the sound, so renaming one means changing them as well.
void sharedSoundsRecipe(Content& content) {
    using namespace effect;
    // For the two repeated tones, the step given to `repeated` is longer than the tone itself:
    // 0.14 against 0.09 for the mouse, 0.17 against 0.12 for the tweet.
    const std::pair<const char*, Audio> sounds[] = {
        {"animals/Cat", call("meow", 70, 0.8)},
        {"animals/Cow", call("moo", 49, 1.2)},
        {"animals/Dog", call("woof", 52, 0.25).repeated(2, 0.4)},
        {"animals/Mouse", tone({.hertz = {2600, 3300}, .seconds = 0.09, .decay = 1}).repeated(3, 0.14)},
        {"animals/Pig", call("oink", 55, 0.3).repeated(2, 0.42)},
        {"animals/Sheep", call("baa", 60, 0.9)},
        {"birds/Duck", call("quack", 64, 0.25).repeated(2, 0.4)},
        {"birds/Owl", call("who", 62, 0.35).repeated(2, 0.5)},
        {"birds/Rooster", speech("Cock a doodle doo!", childVoice)},
        {"birds/Tweet", tone({.hertz = {2400, 3400, 2700}, .seconds = 0.12, .decay = 1}).repeated(3, 0.17)},
        {"boing/Boing", boing()},
        {"eating/Munch", munch()},
        {"laugh/Giggle", giggle()},
        {"Sfx/Pop", pop()},
        {"Sfx/Sparkle", sparkle()},
        {"Sfx/Whoosh", whoosh()},
        {"vehicle/Engine", engine()},
        {"vehicle/Horn", horn()},
        {"vocals/Hello", speech("Hello!")},
        {"water/Bubbles", bubbles()},
        {"water/Splash", splash()},
    };
    // Every row is declared here, so a new sound needs nothing but its row.
    for (const auto& [name, audio] : sounds) content.shared(name, audio);
}

} // namespace wt::content
