// What the figures of the Merry Christmas song say and do when they are tapped. Some names serve several scenes.

#include "content/recipes/christmas/MerryChristmas.h"

namespace wt::content::merry {
namespace {

using namespace effect;

// A short burst of noise that falls to 0.7 of its first pitch, as from 1600 to 1120. A higher
// number makes a smaller, lighter clap: the doll has 2200, and the lady's plate 900.
Audio clap(double hertz) { return noise({{hertz, hertz * 0.7}, 0.07, 0.05}); }
// The variant moves only the first pitch, 2200, 2500 or 2800 for 0 to 2, and the rest stays the
// same, so the squirrels of different scenes are alike but not equal.
Audio chitter(int variant) {
    return tone({.hertz = {2200.0 + 300 * variant, 3100, 2500}, .seconds = 0.07, .brightness = 0.3, .decay = 2})
        .repeated(5, 0.09);
}
// Rises to 3400 from a start that the variant lifts by 200 a step. The rise shrinks with it: at
// variant 4 the squeak would be flat, and above that it would fall.
Audio squeak(int variant) {
    return tone({.hertz = {2600.0 + 200 * variant, 3400}, .seconds = 0.1, .decay = 1}).repeated(3, 0.15);
}
// Here the variant shifts the whole finished call, not only its first pitch, so the tune keeps its
// shape. The birds of the last scene lay two such calls over each other.
Audio tweets(int variant) {
    return tone({.hertz = {2400, 3400, 2700}, .seconds = 0.12, .decay = 1}).repeated(4, 0.16).pitched(variant);
}
// A single pitch that dies away quickly. The short form, 0.2 long, is for the tree, where two
// tings and a little noise follow closely.
Audio ting(double hertz, double seconds = 0.9) { return tone({.hertz = {hertz}, .seconds = seconds, .decay = 5}); }
Audio crackle() {
    // A bed of soft noise, 1.1 long, carries the pops.
    Audio fire = noise({{700, 1400, 900}, 1.1, 0.3});
    // Each turn lays one more pop over the result so far. They start at 0.12 and come every 0.15,
    // the last at 0.87, so that all of them end before the bed does. Their pitch climbs from 3000
    // to 5000 so that no two are the same.
    for (int pop = 0; pop < 6; ++pop) fire = fire.with(noise({{3000.0 + 400 * pop}, 0.03}), 0.12 + 0.15 * pop, 0.7);
    return fire;
}

} // namespace

// Builds the whole list anew at each call. `then` sets one sound after another, while `with` lays
// it over the first from a given moment, often more quietly. The names are what the figures ask
// for, so they have to match to the letter, even the space in "a_mr_sc1_dog bark"; a sound can
// change freely behind its name. A figure that asks for a new name needs an entry here.
std::vector<std::pair<std::string, Audio>> tapSounds() {
    // Made ahead of the list, which gives it to the Santa on the train.
    const Audio ho = speech("Ho, ho, ho!", deepVoice);
    return {
        {"a_mr_sc1_boy_blue_clapp", clap(1600).repeated(3, 0.22)},
        {"a_mr_sc1_dog bark", call("woof", 52, 0.25).repeated(2, 0.4)},
        {"a_mr_sc1_doll_single_clapp", clap(2200)},
        {"a_mr_sc1_gift", sparkle(1)},
        {"a_mr_sc1_girl_jump", boing(1)},
        {"a_mr_sc1_curtain", whoosh(1)},
        {"a_mr_sc3_bell", notes("bells", "G' E' C':2", 200)},
        {"a_mr_sc3_christmas_tree", notes("glockenspiel", "C' E' G' C'' G' C'':2", 480)},
        {"a_mr_sc2_girl_tap", speech("Yay, snow!", childVoice)},
        {"a_mr_sc2_greenbluehat_boy", speech("Hooray!", childVoice)},
        {"a_mr_sc2_pink_hat_boy", giggle(1)},
        {"a_mr_sc2_tree_tap", ting(2093, 0.2).with(ting(2637, 0.2), 0.08).with(noise({{3000}, 0.12, 0.3}), 0, 0.3)},
        {"a_mr_sc2_whoppii_blue_hat_boy", speech("Whoopee!", childVoice)},
        {"a_mr_sc2_door", tone({.hertz = {180}, .seconds = 0.12, .brightness = 0.5, .decay = 6}).repeated(3, 0.2)},
        {"a_mr_clouds", tone({.hertz = {520, 880}, .seconds = 0.28, .wobble = 0.4, .decay = 3})
                            .with(noise({{900, 500}, 0.3}), 0, 0.4)},
        {"a_mr_sc2_reindeer", sleighBells(0)},
        {"a_mr_sc3_boy_tap", speech("Hello!", childVoice)},
        {"a_mr_sc3_dog_bark", call("woof", 56, 0.2).repeated(3, 0.3)},
        {"a_mr_sc3_gift_tap", pop(1).then(sparkle(3))},
        {"a_mr_sc3_girl_tap", giggle(2)},
        {"a_mr_sc3_lady_tap_plate", speech("Cookies for everyone!").with(clap(900), 0)},
        {"a_mr_sc3_reindeer_toy", boing(2).then(squeak(1), 0.05)},
        {"a_mr_sc3_socks", whoosh(3).then(pop(2))},
        {"a_mr_sc4_birdbasket_tap", tweets(2)},
        {"a_mr_sc4_cat_meow", call("meow", 72, 0.7)},
        {"a_mr_sc4_dog_bark", call("woof", 50, 0.3).repeated(2, 0.45)},
        {"a_mr_sc4_reindeer_ears_ting", ting(1760).with(ting(2637), 0.15)},
        {"a_mr_sc4_squirrel_tap", chitter(0)},
        {"a_mr_sc8_birds", tweets(0).with(tweets(5), 0.3, 0.7)},
        {"a_mr_sc8_rat", squeak(0)},
        {"a_mr_sc6_santa_merry_christmas", speech("Ho, ho! Merry Christmas!", deepVoice)},
        {"a_mr_sc5_cat_hmmm", call("mmm", 66, 0.9)},
        {"a_mr_sc5_christmas_tree", sparkle(2)},
        {"a_mr_sc5_deer_tap_plate_fall", whistleDown(1).then(noise({{2500, 1200}, 0.35, 0.02}))},
        {"a_mr_sc5_dog_eating", munch(1)},
        {"a_mr_sc5_gifts_zoominout", whistleUp(1).then(whistleDown(2))},
        {"a_mr_sc5_lights_on_off", click(1).then(ting(1320), 0.05)},
        {"a_mr_sc5_rabbit_eye_blink", tone({.hertz = {900, 1500}, .seconds = 0.1, .decay = 3}).repeated(2, 0.25)},
        {"a_mr_sc5_rat_tap", squeak(2)},
        {"a_mr_sc5_squirrel", chitter(1)},
        {"a_mr_sc7_gingerbreadman_jump", boing(3).with(giggle(3), 0.2, 0.6)},
        {"a_mr_sc5_fire", crackle()},
        {"a_mr_sc6_reindeer1", sleighBells(1)},
        {"a_mr_sc6_reindeer2", sleighBells(2).with(call("hoo", 60, 0.3), 0.2, 0.5)},
        {"a_mr_sc6_reindeer3", sleighBells(3)},
        {"a_mr_sc6_reindeer4", sleighBells(4).with(boing(4), 0.1, 0.5)},
        {"a_mr_sc6_santa_hello", speech("Hello, everyone!", deepVoice)},
        {"a_mr_sc6_snowman_tap", speech("Brr! I love the snow!", childVoice)},
        {"a_mr_sc6_squirrel_tap", chitter(2)},
        {"a_mr_sc6_house_smoke_whistle",
         tone({.hertz = {700, 1000, 1500}, .seconds = 0.35, .wobble = 0.3, .decay = 1})},
        {"a_mr_sc8_rabbit_tap", boing(5).quieter(0.8).then(tone({.hertz = {1200}, .seconds = 0.1, .decay = 4}))},
        {"a_mr_sc7_girl_tap_hey", speech("Hey!", childVoice)},
        {"a_mr_sc7_rabbit_jump", boing(6)},
        {"a_mr_sc7_reindeer_jump", boing(7).with(sleighBells(5), 0.1, 0.6)},
        {"a_mr_sc7_santa_laugh", ho},
        {"a_mr_sc7_train_whistle", notes("whistle", "G':.7 r:.3 G':2", 200).with(engine(2), 0, 0.4)},
        {"a_mr_sc7_whoppii_boy", speech("Wheee!", childVoice)},
        {"a_mr_sc8_biplane", engine(1).with(whoosh(5), 0.3, 0.4)},
        {"a_mr_sc8_boy_laughing_teasing", giggle(3)},
        {"a_mr_sc8_cat_djscratch_dance", noise({{600, 2400, 600, 2400, 700}, 0.8, 0.05}).then(call("meow", 74, 0.5))},
        {"a_mr_sc8_deer", sleighBells(6).with(call("hmm", 55, 0.4), 0.3, 0.5)},
        {"a_mr_sc8_dog_whistle", whistleUp(3).then(call("woof", 54, 0.25))},
        {"a_mr_sc8_squirrel_laugh", giggle(4).pitched(4)},
    };
}

} // namespace wt::content::merry
