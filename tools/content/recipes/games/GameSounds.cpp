// The shared sounds that the games play by name.

#include "content/recipes/games/GameTemplate.h"

namespace wt::content {
namespace {

// Fills the shared sound library in two passes started by gameSounds: spoken words first, then
// made-up effects. An entry is a name paired with speech, or with audio put together from tones,
// noise, notes and ready-made effects. The names are the contract, since a game lists the same
// strings as its needs, as jungleArt does. A letter changed here would leave that game asking for
// a name that this code no longer registers.
void words(Content& content) {
    // Only names are passed, with no separate text to say. Keep_it_up and Keep_It_up are two
    // entries that differ in one capital.
    content.spoken("zz_Games",
                   {"Amazing",        "Awesome",        "Bravo",       "Brilliant",   "Excellent", "Fantastic",
                    "Great_job",      "Great_work",     "Keep_it_up",  "Keep_It_up",  "Marvelous", "Nice_one",
                    "Nice_work",      "Outstanding",    "Sensational", "Spectacular", "Superb",    "that's_great",
                    "that's_perfect", "that's_the_way", "very_good",   "well_done",   "wonderful", "You_Rock"});
    // jungleArt lists One to Nine of these among its needs, but not Ten.
    content.spoken("zz_Games", {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten"});
    content.spoken("zz_Games", {"find the", "Matching cards", "Tapping_Time", "Collect_them_all", "Join_the_dots",
                                "Complete_the_Puzzle", "Sort_by_color", "Sort_them_correctly", "Feeding_Time",
                                "Coloring_time", "Time_to_Clean", "Match_them_with_their_shadows", "Dress_up_time"});
    // Some of these are fragments and not whole phrases: tap on the, number, red and birds are
    // separate sounds that can be joined into a sentence.
    content.spoken("zz_Games", {"odd one out", "tap on the", "number", "red", "birds", "Square", "Circle", "Triangle",
                                "Match_the_shapes", "Zap_them"});
    // Here the sentence stands beside the name, because the two can differ: the-honey-bubbles says
    // "Catch the honey bubbles!". The name is a std::string and not a character pointer, since the
    // loop below joins it to a literal with +, which two pointers would not allow.
    const std::pair<std::string, const char*> worded[] = {
        {"tap-on-the-correct-number", "Tap on the correct number!"},
        {"fill-all-the-jars-with-honey", "Fill all the jars with honey!"},
        {"music-time", "Music time!"},
        {"the-honey-bubbles", "Catch the honey bubbles!"},
        {"water-them", "Water them!"},
    };
    for (const auto& [name, text] : worded) content.shared("zz_Games/" + name, speech(text));
}

void effects(Content& content) {
    using namespace effect;
    // Building this array makes all the audio before the loop registers the first sound. The
    // digits of a name are not the argument: wind chimes 1, 2, 4, 5, 10 and 16 call sparkle with
    // 5, 2, 0, 1, 3 and 4, all different. Longer sounds are chained: LaLaLaGirl2 is three calls
    // joined by then, while win combines pop(1) and right() by with.
    const std::pair<const char*, Audio> sounds[] = {
        {"birds/BirdChirp9", tone({.hertz = {2600, 3600, 3000}, .seconds = 0.1, .decay = 1}).repeated(4, 0.15)},
        {"birds/BirdChirp12", tone({.hertz = {3200, 2400, 3400}, .seconds = 0.16, .decay = 1}).repeated(3, 0.22)},
        {"birds/BirdChirpShort3", tone({.hertz = {2300, 3300}, .seconds = 0.1, .decay = 1}).repeated(2, 0.14)},
        {"birds/Parrot4", speech("Hello! Hello!", childVoice)},
        {"boing/Boing1", boing(1)},
        {"boing/Boing5", boing(2)},
        {"boing/Boing8", boing(3)},
        {"eating/Chew5", munch(2)},
        {"eating/Chew11", munch(1)},
        {"emotions/Applaud1", notes("applause", "C:3", 120)},
        {"emotions/Cheerkids2", cheer(1)},
        {"emotions/OuchMan4", speech("Oh!", deepVoice)},
        {"emotions/UhohLady1", speech("Uh oh!")},
        {"instruments/accordion1", notes("accordion", "C E G E F D C:2", 260)},
        {"instruments/Banjo1", backgroundTune("Sea Puzzles", "banjo")},
        {"instruments/Drum9", notes("drums", "C,, D,, C,,:0.5 C,,:0.5 D,, B,, A,, C#,:2", 260)},
        {"instruments/Guitar6", notes("guitar", "C, E, G, C E C G,:2", 260)},
        {"instruments/Trumpet3", notes("trumpet", "G C' E' G':2 E' G':2", 260)},
        {"laugh/LaughBoy3", giggle(1)},
        {"laugh/LaughBoy7", giggle(2)},
        {"laugh/LaughEvil6", call("ho", 50, 0.22).repeated(3, 0.3)},
        {"other sounds/BalloonBurst2", pop(2)},
        {"other sounds/BlastSingle3", noise({.hertz = {900, 200}, .seconds = 0.4}).with(pop())},
        {"other sounds/Crack1", noise({.hertz = {3000, 1500}, .seconds = 0.06}).repeated(2, 0.08)},
        {"other sounds/RocketBurning1", noise({.hertz = {150, 300, 900}, .seconds = 1.8, .attack = 0.3})},
        {"Sfx/Sfx2", fanfare(1)},
        {"Sfx/Sfx8", tone({.hertz = {1600, 400}, .seconds = 0.4, .wobble = 2})},
        {"Sfx/Sfx14", click(2)},
        {"Sfx/Sfx38", whoosh(1).with(whistleUp(3), 0.1)},
        {"Sfx/SfxBeep1", right(1)},
        {"Sfx/SfxBeep3", right(2)},
        {"Sfx/SfxComputerError22", notes("vibraphone", "G C' G", 600)},
        {"Sfx/SfxComputerError28", notes("vibraphone", "C G E C' G E' C'':2", 600)},
        {"Sfx/SfxSwipeDryLeaves1", scrub(1)},
        {"Sfx/SfxWetHit1", splash(1)},
        {"Sfx/SfxWhooshHit9", whoosh(2)},
        {"Sfx/SfxWindChime1", sparkle(5)},
        {"Sfx/SfxWindChime2", sparkle(2)},
        {"Sfx/SfxWindChime4", sparkle(0)},
        {"Sfx/SfxWindChime5", sparkle(1)},
        {"Sfx/SfxWindChime10", sparkle(3)},
        {"Sfx/SfxWindChime16", sparkle(4)},
        {"Sfx/SfxWoodenHit2", notes("woodblock", "G C'", 500)},
        {"vehicle/IceslatePassingBy1", whoosh(3).with(sparkle(), 0.2)},
        {"vocals/LaLaLaGirl2", call("la", 64, 0.35).then(call("la", 67, 0.35)).then(call("la", 72, 0.8))},
        {"vocals/YeahBoy1", speech("Yeah!", childVoice)},
        {"vocals/YumLady1", speech("Yum!")},
        {"water/WaterFall1",
         noise({.hertz = {2400, 2800, 2400}, .seconds = 1.6, .attack = 0.1}).with(bubbles(1), 0, 0.5)},
        {"water/WaterVesselFilling3", bubbles(2)},
        {"whistle/Whistle2", whistleUp(3)},
        {"whistle/Whistle18", whistleUp(4)},
        {"whistle/WhistleShort1", whistleUp(0)},
        {"whistle/WhistleShort2", whistleDown(0)},
        {"whistle/WhistleShort9", whistleUp(1)},
        {"whistle/WhistleShort12", whistleUp(2)},
        {"xtra/Chalk", scrub(2)},
        {"xtra/Ding1", notes("glockenspiel", "G", 160)},
        {"xtra/Ding2", notes("glockenspiel", "C'", 160)},
        {"xtra/Levelup1", fanfare(0)},
        {"xtra/Levelup2", fanfare(3)},
        {"xtra/Levelup3", right(3)},
        {"xtra/Levelup5", fanfare(4)},
        {"xtra/Wrong3", wrong(1)},
        {"xtra/Wrong4", boing(4)},
        {"y_activities/ExploreVictoryAnimation", fanfare(2)},
        {"y_activities/win", pop(1).with(right(), 0.05)},
        {"zz_Games/Owl", call("who", 62, 0.35).repeated(2, 0.5)},
        {"zz_Games/Rhyme BG 20", backgroundTune("Space", "vibraphone")},
    };
    // The folder is already part of these names, so unlike the worded list above nothing is put in
    // front.
    for (const auto& [name, audio] : sounds) content.shared(name, audio);
}

} // namespace

void gameSounds(Content& content) {
    // The spoken names all go under zz_Games, and effects adds Owl and Rhyme BG 20 there, so both
    // functions share that folder.
    words(content);
    effects(content);
}

} // namespace wt::content
