/*
 * Registers the song's picture, its vocal and its tap sounds with the content, and makes up the
 * tap sounds from effects, short tunes and speech. The entry function walks a table of name and
 * audio pairs and turns each name into an id with carols::tapSound. Some of the sounds pass
 * through a wrapper that trims them when they are rendered, not when the table is built.
 */
#include "content/recipes/christmas/twelvedays/TwelveDays.h"

namespace wt::content {

void twelveDaysSong(Content& content) {
    using namespace twelvedays;
    // The art goes in as a function, so the twelve scenes are built only when that function is
    // called; the vocal's song is loaded right here.
    content.art(carols::songArt("twelvedays"), [] { return Art(twelveDaysArt()); });
    content.sound(carols::vocal("12DAYS_VOCAL_211014"), Song::load("twelvedays").recording());
    for (const auto& [name, audio] : twelveDaysSounds()) content.sound(carols::tapSound(name), audio);
}

} // namespace wt::content

namespace wt::content::twelvedays {

namespace {

/// Cut off, with a quick fade: several figures share these, and each waits until the sound is free again.
Audio shared(const Audio& audio) {
    // Of the 0.45 seconds, the first 0.39 keep their level and the last 0.06 fade.
    constexpr double seconds = 0.45, fade = 0.06;
    // The key wraps the source's key and the length, so the cut sound is told apart from the uncut
    // one. The source is captured by value, as the render function outlives this call's argument.
    return {fmt::format("cut({},{})", audio.key(), seconds), [audio] {
                Samples samples = audio.render();
                // A sound shorter than the cut keeps its length; without the minimum, resize would
                // pad it with silence.
                samples.resize(std::min(samples.size(), sampleAt(seconds)));
                const std::size_t fading = std::min(samples.size(), sampleAt(fade));
                // Counts back from the last sample, which becomes 0. With four fading samples the
                // factors in playing order are 0.75, 0.5, 0.25 and 0. An empty sound gives no
                // turns, so nothing is divided by zero.
                for (std::size_t i = 0; i < fading; ++i) samples[samples.size() - 1 - i] *= float(i) / float(fading);
                return samples;
            }};
}

} // namespace

std::vector<std::pair<std::string, Audio>> twelveDaysSounds() {
    using namespace effect;
    // Each name goes into a registered id as it is spelled, day10_jumo included, so respelling one
    // changes the id under which its sound is found.
    return {
        {"day1_partridge_hello", speech("Hello!", childVoice).then(call("tweet", 84, 0.12).repeated(2, 0.18), 0.1)},
        {"day1_pear_tap", pop(1).then(boing(2), 0.05)},
        {"day2_heart_poof", sparkle(1).with(pop(4), 0.1, 0.6)},
        {"day2_suntap", whistleUp(1).then(speech("Sunny day!", childVoice), 0.05)},
        {"day3_center_chicken", call("cluck", 72, 0.14).repeated(3, 0.2)},
        {"day3_hay_on_the_door", noise({.hertz = {1800, 600}, .seconds = 0.5, .attack = 0.2}).then(pop(6))},
        {"day3_left_chicken_clapping", notes("woodblock", "C C C", 300).with(call("bawk", 70, 0.2), 0.7)},
        {"day3_right_chicken_rooster", speech("Cock a doodle doo!", deepVoice).pitched(5)},
        {"day4_bird1_hello", speech("Hello, hello!", childVoice)},
        {"day4_bird2_showing_cell", click(2).then(speech("Look at this!", childVoice), 0.05)},
        {"day4_bird3_with_cellphone", notes("telephone", "E' C' E' C'", 400).then(speech("Hello?"), 0.1)},
        {"day4_bird4_megaphone", speech("Merry Christmas!", deepVoice).pitched(4)},
        {"day4_fountain", splash(2).with(bubbles(1), 0.2, 0.5)},
        {"day5_rings", sparkle(5).then(notes("bells", "C' E' G'", 420), 0.05)},
        {"day5_teddy_jump", boing(3)},
        {"day5_teddy_tap_hey", speech("Hey there!", childVoice)},
        {"day6_geese_book_hmm", speech("Hmm, hmm.", deepVoice)},
        {"day6_geese_green_hat", call("honk", 60, 0.25).repeated(2, 0.35)},
        {"day6_geese_hiding", speech("Peekaboo!", childVoice)},
        {"day6_geese_with_drink", noise({.hertz = {600, 2000}, .seconds = 0.4, .attack = 0.5}).then(speech("Ah!"))},
        {"day7_ball_tap", boing(4).then(pop(2), 0.05)},
        {"day7_swan_bubbles", bubbles(2)},
        {"day7_swan_jump_splash", whistleUp(3).then(splash(1))},
        {"day7_swans_tube_flapping",
         shared(noise({.hertz = {900, 500}, .seconds = 0.08}).repeated(4, 0.1).with(splash(0), 0.1, 0.5))},
        {"day8_cow_mooing", call("moo", 48, 1.1)},
        {"day8_maid_bucket_fall", shared(whistleDown(1).with(notes("woodblock", "C,", 300), 0.3))},
        {"day8_maid_hello", speech("Hello!")},
        {"day8_maid_thumb", speech("Well done!")},
        {"day9_girls_weee", speech("Wheee!", childVoice).with(sparkle(2), 0.1, 0.5)},
        {"day10_jumo", boing(1).then(speech("Hup!", deepVoice), 0.05)},
        {"day11_monkey_bagpiper", shared(notes("bagpipe", "G B D':2", 480))},
        {"day11_monkey_flute_righttop", notes("flute", "E' G' A' G' E':2", 320)},
        {"day11_monkey_trumphet", shared(notes("trumpet", "G C':2", 480))},
        {"day12_hand_drum", shared(notes("timpani", "C C", 400))},
        {"day12_right_first_top_drum", shared(notes("timpani", "G:.5 G:.5 C", 480))},
        {"day12_single_stick_pat", notes("woodblock", "C", 300)},
    };
}

} // namespace wt::content::twelvedays
