// Jingle Bells: its scenes, its vocal and the sounds of its figures.

#include "content/recipes/christmas/jingle/JingleBells.h"

namespace wt::content {

// Registers all that the song consists of under names made by tapSound, vocal and songArt: first
// the effects, then the recording, then the art. The effects are synthesised here from speech,
// notes, noise and calls, and longer ones are joined from shorter ones with then, with and
// repeated.
void jingleBellsSong(Content& content) {
    using namespace effect;
    using namespace carols;
    // Built ahead of the table because it is the base that one entry mixes with sleigh bells; the
    // other laughs of Santa are spoken with their own words.
    const Audio hoHoHo = speech("Ho, ho, ho!", deepVoice);
    // Pairs a sound's name with its audio. The names are handed on exactly as written, odd
    // spellings such as "sc5_pig_trumphet" included, so tidying one up changes the name under
    // which the sound is registered. The entries are not sorted by scene, and "dummy_Sound" is no
    // silent filler but a short music box tune.
    const std::pair<const char*, Audio> sounds[] = {
        {"tree_melting", whistleDown(1)},
        {"sc1_bell_tap", sleighBells(2)},
        {"sc1_green_boy_tap", speech("Yay!", childVoice)},
        {"sc1_horse_tap", call("neigh", 64, 0.8)},
        {"sc1_left_pink_girl_clap", noise({.hertz = {2500, 1200}, .seconds = 0.06}).repeated(4, 0.25)},
        {"sc1_lights_on_off", click(2)},
        {"sc1_moon_tap", sparkle(1)},
        {"sc1_purple_boy_whistle", whistleUp(0)},
        {"sc1_snowman_nose_fall", whistleDown(3).then(pop(1), 0)},
        {"sc8_santa_laughing_sleigh", hoHoHo.with(sleighBells(0), 0, 0.6)},
        {"sc2_balloon_tap_burst", pop(4)},
        {"sc2_bell_tap", sleighBells(3)},
        {"sc2_boy_instrument_tap", notes("flute", "C' E' G' C'':2", 240)},
        {"sc2_girl_tap_laugh", giggle(1)},
        {"sc8_christmas_tree_tap", sparkle(2)},
        {"sc2_dog_bark", call("woof", 57, 0.25).repeated(2, 0.35)},
        {"sc2_santa_whip", whoosh(0).pitched(9)},
        {"Tree_Shake", noise({.hertz = {2600, 1400}, .seconds = 0.12}).repeated(4, 0.13)},
        {"sc3_dog_barking", call("woof", 60, 0.22).repeated(3, 0.3)},
        {"sc3_girl_tap_throw", whoosh(1).then(giggle(2), 0.1)},
        {"sc3_horse_tap_fall", whistleDown(0).then(noise({.hertz = {900, 200}, .seconds = 0.3}), 0)},
        {"sc3_lights_on_off", click(4)},
        {"smoke", noise({.hertz = {600, 300}, .seconds = 0.8, .attack = 0.5})},
        {"sc7_boy_snow_throw_laugh", whoosh(2).then(giggle(0), 0.1)},
        {"sc4_bear_tap_jump", boing(1)},
        {"sc4_boy_tap_fall", whistleDown(1).then(speech("Oops!", childVoice), 0)},
        {"sc4_lightoff", click(5)},
        {"sc4_characters_in_sleigh", speech("Woof! Meow!", childVoice)},
        {"sc4_snowman_laughing", call("ho", 58, 0.2).repeated(3, 0.28)},
        {"sc4_santa_guitar", notes("guitar", "C E G C':2", 200)},
        {"sc5_girl_laughing", giggle(4)},
        {"sc5_dog_drum", notes("timpani", "C C G, C:2", 240)},
        {"sc5_boy_tap_banjo", notes("guitar", "G B D' G':2", 260)},
        {"sc5_boy_guitar", notes("guitar", "E G B E':2", 220)},
        {"sc5_pig_trumphet", notes("trumpet", "C E G C':2", 220)},
        {"sc6_santa_laugh", speech("Ho, ho, ho! Merry Christmas!", deepVoice)},
        {"sc5_boy_dance_laugh", speech("Whee!", childVoice)},
        {"sc6_first_left_reindeer", sleighBells(4)},
        {"sc6_right_second_reindeer", boing(2)},
        {"sc6_right_first_reindeer", notes("marimba", "C E G C'", 300)},
        {"sc6_lights_on_off", click(6)},
        {"sc6_snowman_laugh", giggle(5)},
        {"airballoon_tap", noise({.hertz = {700, 1400}, .seconds = 0.5, .attack = 0.5})},
        {"sc6_reindeer_dance", notes("marimba", "G E G E C:2", 260)},
        {"sc7_girl_snow_throw_laugh", whoosh(3).then(giggle(6), 0.1)},
        {"sc7_alien", tone({.hertz = {300, 1200, 500}, .seconds = 0.9, .wobble = 6, .decay = 0.6})},
        {"sc7_boy_tap", speech("Hi!", childVoice)},
        {"sc7_santa_gliding_laugh", whoosh(4).with(speech("Ho, ho!", deepVoice), 0.2, 1)},
        {"sc8_squirrel_licking", munch(1)},
        {"sc8_horse_tap", call("neigh", 62, 0.7)},
        {"sc8_light_on_off", click(7)},
        {"sc8_tiger_bell", sleighBells(5)},
        {"sc8_elephant", tone({.hertz = {250, 500, 300}, .seconds = 0.8, .brightness = 0.9, .wobble = 4})},
        {"sc8_hippo", call("mmm", 45, 0.6)},
        {"sc8_fox", call("yip", 70, 0.15).repeated(3, 0.22)},
        {"dummy_Sound", notes("music-box", "C' E' G' E' C':2", 300)},
    };
    // The table is complete before the first sound is registered, so by then each effect has been
    // made. A new effect needs only a new line in the table.
    for (const auto& [name, sound] : sounds) content.sound(tapSound(name), sound);
    // The singing is not put together from effects here; it is the recording belonging to the song
    // loaded as "jingle".
    content.sound(vocal("JingleBells_Vocal_291014"), Song::load("jingle").recording());
    // Passes the function itself, without calling it, so the nine scenes are not built on this
    // line, whereas the sounds above are handed over as finished audio.
    content.art(songArt("jingleBells"), jingleBellsArt);
}

} // namespace wt::content
