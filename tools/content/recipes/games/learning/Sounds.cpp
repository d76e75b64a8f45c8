/*
 * Hands the spoken words and the short effects of the learning games to Content. Phrases that are
 * said just as they are named go in as bare lists, while words whose speech differs from their
 * name go through a table of name and text. The effects are put together in code and stored under
 * paths of their own.
 */
#include "content/recipes/games/learning/PanelTemplate.h"

namespace wt::content::learning {

void learningSounds(Content& content) {
    using namespace effect;
    content.spoken("zz_Games", {"Good_Going", "Great_effort", "Great_going", "Remarkable", "Super", "Super_Duper",
                                "Super_job", "way_to_go", "Terrific"});
    content.spoken("zz_Games",
                   {"object",    "green",       "Yellow", "Bigger", "Lighter", "smaller", "collect", "bird",
                    "umbrella",  "umbrellas",   "bug",    "bugs",   "gift",    "gifts",   "Leaf",    "leaves",
                    "butterfly", "butterflies", "kite",   "kites",  "balloon", "balloons"});
    // The left side is the name and the right side what is said, so W is spoken as "double you!"
    // but stored under W. The name is a std::string because the loop below joins the folder to it
    // with +, which two C strings do not allow.
    const std::pair<std::string, const char*> worded[] = {{"air-plane", "airplane!"},
                                                          {"air-planes", "airplanes!"},
                                                          {"E", "ee!"},
                                                          {"F", "eff!"},
                                                          {"G", "gee!"},
                                                          {"H", "aitch!"},
                                                          {"I", "eye!"},
                                                          {"N", "en!"},
                                                          {"O", "oh!"},
                                                          {"R", "ar!"},
                                                          {"S", "ess!"},
                                                          {"T", "tee!"},
                                                          {"U", "you!"},
                                                          {"V", "vee!"},
                                                          {"W", "double you!"},
                                                          {"X", "ex!"}};
    for (const auto& [name, text] : worded) content.shared("zz_Games/" + name, speech(text));
    // These names carry their folder already, so they are passed on unchanged. The whole table is
    // built before the first sound is handed over.
    const std::pair<const char*, Audio> effects[] = {
        {"emotions/YipeeGirl1", speech("Yippee!", childVoice)},
        {"Sfx/SfxWindChime3", sparkle(6)},
        {"Sfx/SfxWindChime17", sparkle(2).with(right(2), 0.1)},
        {"vehicle/CarEngineStart1", engine(1).with(horn(), 0.6)},
        {"vehicle/EngineTruck1", engine(0).with(horn(1), 0.6)},
        {"vehicle/MotorcycleEngine1", engine(3)},
        {"whistle/WhistleShort5", whistleUp(5)},
    };
    for (const auto& [name, audio] : effects) content.shared(name, audio);
}

} // namespace wt::content::learning
