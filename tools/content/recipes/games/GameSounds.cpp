// The shared sounds that the games play by name.

#include "content/recipes/games/GameTemplate.h"

namespace wt::content {
namespace {

void words(Content& content) {
    content.spoken("zz_Games",
                   {"Amazing",        "Awesome",        "Bravo",       "Brilliant",   "Excellent", "Fantastic",
                    "Great_job",      "Great_work",     "Keep_it_up",  "Keep_It_up",  "Marvelous", "Nice_one",
                    "Nice_work",      "Outstanding",    "Sensational", "Spectacular", "Superb",    "that's_great",
                    "that's_perfect", "that's_the_way", "very_good",   "well_done",   "wonderful", "You_Rock"});
    content.spoken("zz_Games", {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten"});
    content.spoken("zz_Games", {"find the", "Matching cards", "Tapping_Time", "Collect_them_all", "Join_the_dots",
                                "Complete_the_Puzzle", "Sort_by_color", "Sort_them_correctly", "Feeding_Time",
                                "Coloring_time", "Time_to_Clean", "Match_them_with_their_shadows", "Dress_up_time"});
    const std::pair<std::string, const char*> worded[] = {
        {"fill-all-the-jars-with-honey", "Fill all the jars with honey!"},
        {"music-time", "Music time!"},
        {"the-honey-bubbles", "Catch the honey bubbles!"},
        {"water-them", "Water them!"},
    };
    for (const auto& [name, text] : worded) content.shared("zz_Games/" + name, speech(text));
}

void effects(Content& content) {
    using namespace effect;
    const std::pair<const char*, Audio> sounds[] = {
        {"boing/Boing1", boing(1)},
        {"boing/Boing5", boing(2)},
        {"eating/Chew11", munch(1)},
        {"emotions/Applaud1", notes("applause", "C:3", 120)},
        {"emotions/Cheerkids2", cheer(1)},
        {"instruments/accordion1", notes("accordion", "C E G E F D C:2", 260)},
        {"instruments/Drum9", notes("drums", "C,, D,, C,,:0.5 C,,:0.5 D,, B,, A,, C#,:2", 260)},
        {"instruments/Guitar6", notes("guitar", "C, E, G, C E C G,:2", 260)},
        {"instruments/Trumpet3", notes("trumpet", "G C' E' G':2 E' G':2", 260)},
        {"other sounds/BlastSingle3", noise({.hertz = {900, 200}, .seconds = 0.4}).with(pop())},
        {"other sounds/RocketBurning1", noise({.hertz = {150, 300, 900}, .seconds = 1.8, .attack = 0.3})},
        {"Sfx/Sfx14", click(2)},
        {"Sfx/SfxBeep1", right(1)},
        {"Sfx/SfxSwipeDryLeaves1", scrub(1)},
        {"Sfx/SfxWhooshHit9", whoosh(2)},
        {"Sfx/SfxWindChime2", sparkle(2)},
        {"Sfx/SfxWindChime4", sparkle(0)},
        {"Sfx/SfxWindChime5", sparkle(1)},
        {"Sfx/SfxWindChime10", sparkle(3)},
        {"Sfx/SfxWindChime16", sparkle(4)},
        {"Sfx/SfxWoodenHit2", notes("woodblock", "G C'", 500)},
        {"vocals/LaLaLaGirl2", call("la", 64, 0.35).then(call("la", 67, 0.35)).then(call("la", 72, 0.8))},
        {"water/WaterFall1",
         noise({.hertz = {2400, 2800, 2400}, .seconds = 1.6, .attack = 0.1}).with(bubbles(1), 0, 0.5)},
        {"water/WaterVesselFilling3", bubbles(2)},
        {"whistle/Whistle2", whistleUp(3)},
        {"whistle/WhistleShort1", whistleUp(0)},
        {"whistle/WhistleShort2", whistleDown(0)},
        {"whistle/WhistleShort9", whistleUp(1)},
        {"whistle/WhistleShort12", whistleUp(2)},
        {"xtra/Wrong3", wrong(1)},
        {"y_activities/ExploreVictoryAnimation", fanfare(2)},
        {"y_activities/win", pop(1).with(right(), 0.05)},
    };
    for (const auto& [name, audio] : sounds) content.shared(name, audio);
}

} // namespace

void gameSounds(Content& content) {
    words(content);
    effects(content);
}

} // namespace wt::content
