/*
 * Holds the table that the phonics songs and activities are made from, four items for each letter
 * of the alphabet, and picks unrelated things to set beside an item's subject. The table gives its
 * things as short strings, which `Thing` takes apart into syllables for singing, a word for
 * showing and speaking, and the name of a figure. The order of the table matters, because the
 * recipe walks through it and starts a new song whenever the letter changes.
 */
#include "content/recipes/phonics/PhonicsTemplate.h"

namespace wt::content {

// Reads "syllables:figure". From "ap-ple:red-apple" come the syllables "ap-ple", the word "apple"
// and the figure "red-apple". Without a colon the word is also the figure's name, so "neck-lace"
// draws "necklace". Only hyphens are dropped from the word, and spaces stay: "let-ter M" becomes
// "letter M". A figure whose own name has a hyphen must therefore be written out, as in
// "yo-yo:yo-yo", since the word alone would give "yoyo". The constructor takes plain text without
// a cast, which lets the tables below hold bare strings.
Thing::Thing(const char* text) {
    const auto parts = split(text, ":");
    syllables = parts.front();
    word = join(split(syllables, "-"), "");
    figureName = parts.size() > 1 ? parts.back() : word;
}

// The last column is, for
//   FeedAnim, what the subject eats;              OneToOne, where each subject goes;
//   CollectMovingObjects, where they come from;   TapToProgress, what the subject comes out of;
//   DragToPlay, what the subject, a tool, is rubbed over.
const std::vector<PhonicsItem>& phonicsItems() {
    using enum Scenery;
    // Each row has a name, a type, a subject, a scenery and, for the types listed above, one more
    // thing. The name ends up in file names and in the section, while what is shown, spoken and
    // sung comes from the subject: "y_for_yatch" still reads "yacht". Renaming a row therefore
    // renames its output. The type must be one of those in the table that playOf() searches. Keep
    // the rows of a letter together, and write the subject in small letters where it begins with
    // the item's letter, because the choice between "for" and "in" compares the first character
    // exactly.
    static const std::vector<PhonicsItem> items = {
        {"a_for_ant", "TapMovingObjects", "ant", Meadow},
        {"a_for_apple", "CollectMovingObjects", "ap-ple:red-apple", Farm, "tree:deciduous-tree"},
        {"a_for_axe", "DragToPlay", "axe", Forest, "log:wood"},
        {"a_for_arrow", "OneToOne", "ar-row", Meadow, "target"},

        {"b_for_balloon_burst", "TapMovingObjects", "bal-loon", Sky},
        {"b_for_ball_to_basket", "CollectAllObjectsInOne", "ball:basketball", Beach},
        {"b_for_bat_to_awake", "TapToPlay", "bat", Night},
        {"b_for_bear", "FeedAnim", "bear", Forest, "honey:honey-pot"},

        {"c_for_car", "BrushThrough", "car:automobile", Town},
        {"c_for_cat", "FeedAnim", "cat", Room, "fish"},
        {"c_for_cow", "DragDrop", "cow", Farm},
        {"c_for_carrot", "WhackAMole", "car-rot", Farm},

        {"d_for_dog", "FeedAnim", "dog", Meadow, "bone"},
        {"d_for_dinosourEgg", "TapToProgress", "di-no-saur:sauropod", Forest, "egg"},
        {"d_for_duck", "SequenceTap", "duck", River},
        {"d_for_dolphin", "TapMovingObjects", "dol-phin", Underwater},

        {"e_for_egg", "OneToOne", "egg", Farm, "nest:empty-nest"},
        {"e_for_engine", "DragDrop", "en-gine:locomotive", Meadow},
        {"e_for_elbow", "OddOneOut", "el-bow", Room},
        {"e_for_elephant", "BrushThrough", "el-e-phant", River},

        {"f_for_fire_extinguisher", "DragToPlay", "fire ex-tin-guish-er:fire-extinguisher", Town, "fire"},
        {"f_for_fish_coloring", "Colouring", "fish", Underwater},
        {"f_for_fairy_dressup", "OneToOne", "fai-ry:woman-fairy", Forest, "flower:tulip"},
        {"f_for_frog_eat", "FeedAnim", "frog", River, "fly"},

        {"g_for_girl", "OddOneOut", "girl", Room},
        {"g_for_grapes", "CollectAllObjectsInOne", "grapes", Farm},
        {"g_for_goat", "TapToPlay", "goat", Meadow},
        {"g_for_gorilla", "FeedAnim", "go-ril-la", Forest, "banana"},

        {"h_for_horse", "BrushThrough", "horse", Farm},
        {"h_for_hippo", "WhackAMole", "hip-po:hippopotamus", River},
        {"h_for_hen", "TapToProgress", "hen", Farm, "egg"},
        {"h_for_house", "Colouring", "house", Meadow},

        {"i_for_igloo", "DragDrop", "ig-loo", Snow},
        {"i_for_iguana", "FeedAnim", "i-gua-na", Beach, "leaf:leafy-green"},
        {"i_for_insects", "TapMovingObjects", "in-sect:lady-beetle", Meadow},
        {"i_for_ink", "CollectObjects", "ink", Room},

        {"j_for_jellyfish", "TapToPlay", "jel-ly-fish", Underwater},
        {"j_for_jungle", "DragDrop", "jun-gle", Forest},
        {"j_for_jaguar", "WhackAMole", "jag-uar:leopard", Forest},
        {"j_for_jet", "TapMovingObjects", "jet:airplane", Sky},

        {"k_for_kite", "Colouring", "kite", Sky},
        {"k_for_king", "OneToOne", "king", Meadow, "castle"},
        {"k_for_kangaroo", "SequenceTap", "kan-ga-roo", Meadow},
        {"k_for_kid", "FeedAnim", "kid", Room, "kiwi:kiwi-fruit"},

        {"l_for_lion", "DragDrop", "li-on", Meadow},
        {"l_for_ladder", "OddOneOut", "lad-der", Town},
        {"l_for_lemon", "CollectMovingObjects", "lem-on", Meadow, "tree:deciduous-tree"},
        {"l_for_lamb", "BrushThrough", "lamb:ewe", Farm},

        {"m_for_moon_whack", "WhackAMole", "moon:full-moon-face", Night},
        {"m_for_mouse_eating_cheese", "FeedAnim", "mouse", Room, "cheese:cheese-wedge"},
        {"m_for_monkey_jump", "SequenceTap", "mon-key", Forest},
        {"m_for_collect_m", "CollectAllObjectsInOne", "let-ter M:letter-m", Stage},

        {"n_for_noodles", "OddOneOut", "noo-dles:steaming-bowl", Room},
        {"n_for_net", "DragToPlay", "net:butterfly-net", Meadow, "butterfly"},
        {"n_for_nurse", "DragDrop", "nurse:woman-health-worker", Town},
        {"n_for_necklace", "CollectObjects", "neck-lace", Stage},

        {"o_for_orange", "CollectMovingObjects", "or-ange:tangerine", Farm, "tree:deciduous-tree"},
        {"o_for_otter", "WhackAMole", "ot-ter", River},
        {"o_for_ostrich", "TapToProgress", "os-trich", Beach, "egg"},
        {"o_for_octopus", "Colouring", "oc-to-pus", Underwater},

        {"p_for_pumpkin", "CollectObjects", "pump-kin", Farm},
        {"p_for_penguin", "SequenceTap", "pen-guin", Snow},
        {"p_for_panda", "FeedAnim", "pan-da", Forest, "pear"},
        {"p_for_pig", "BrushThrough", "pig", Farm},

        {"q_for_queen", "OneToOne", "queen", Meadow, "castle"},
        {"q_for_quill", "DragToPlay", "quill", Night, "paper:scroll"},
        {"q_for_quail", "TapToPlay", "quail", Meadow},
        {"q_for_quilt", "DragDrop", "quilt", Room},

        {"r_for_rainbow", "Colouring", "rain-bow", Sky},
        {"r_for_rocket", "TapMovingObjects", "rock-et", Space},
        {"r_for_rabbit", "WhackAMole", "rab-bit", Meadow},
        {"r_for_rhino", "BrushThrough", "rhi-no:rhinoceros", River},

        {"s_for_spider", "OneToOne", "spi-der", Forest, "web:spider-web"},
        {"s_for_swan", "TapMovingObjects", "swan", River},
        {"s_for_snowman", "TapToProgress", "snow-man:snowman-without-snow", Snow, "snowball:white-circle"},
        {"s_for_snake", "OddOneOut", "snake", Forest},

        {"t_for_tomato", "CollectMovingObjects", "to-ma-to", Farm, "plant:potted-plant"},
        {"t_for_turtle", "TapToProgress", "tur-tle", Beach, "egg"},
        {"t_for_tiger", "DragDrop", "ti-ger", Forest},
        {"t_for_train", "SequenceTap", "train:locomotive", Town},

        {"u_for_umbrella", "Colouring", "um-brel-la", Town},
        {"u_for_umpire", "OddOneOut", "um-pire", Meadow},
        {"u_for_uncle", "FeedAnim", "un-cle", Room, "pizza"},
        {"u_for_up", "TapToPlay", "up", Sky},

        {"v_for_van", "BrushThrough", "van:minibus", Town},
        {"v_for_volcano", "TapToPlay", "vol-ca-no", Beach},
        {"v_for_vulture", "OneToOne", "vul-ture", Meadow, "nest:empty-nest"},
        {"v_for_violin", "DragToPlay", "vi-o-lin", Stage, "note:musical-note"},

        {"w_for_window", "BrushThrough", "win-dow", Room},
        {"w_for_watermelon", "CollectObjects", "wa-ter-mel-on", Beach},
        {"w_for_wheel", "CollectAllObjectsInOne", "wheel", Town},
        {"w_for_watch", "OddOneOut", "watch", Room},

        {"x_for_taxi", "TapMovingObjects", "tax-i", Town},
        {"x_for_box", "CollectMovingObjects", "box:package", Town, "truck:delivery-truck"},
        {"x_for_fox", "WhackAMole", "fox", Forest},
        {"x_for_six", "SequenceTap", "six", Stage},

        {"y_for_yak", "FeedAnim", "yak", Snow, "herb"},
        {"y_for_yatch", "DragDrop", "yacht:sailboat", Sea},
        {"y_for_yarn", "CollectObjects", "yarn", Room},
        {"y_for_yoyo", "TapToPlay", "yo-yo:yo-yo", Stage},

        {"z_for_zebra", "TapMovingObjects", "ze-bra", Meadow},
        {"z_for_zero", "CollectAllObjectsInOne", "ze-ro", Stage},
        {"z_for_zoo", "DragDrop", "zoo", Meadow},
        {"z_for_zipper", "OddOneOut", "zip-per", Room},
    };
    // The table is built at the first call and lives until the program ends, so callers may keep
    // the reference. One that needs a changed list has to copy it, as addLetterSong() does.
    return items;
}

// Gives `count` things whose words don't begin with the item's letter, so that none of them could
// pass for a right answer. The choice depends only on the item's name and letter, so it is the
// same at each build. A count of zero or less gives an empty list.
std::vector<Thing> distractorsFor(const PhonicsItem& item, int count) {
    // Plain, well-known things that are no item's subject.
    static const Thing pool[] = {"sock:socks", "drum",   "book:closed-book", "teddy:teddy-bear", "bell",
                                 "key",        "crayon", "hat:womans-hat",   "boot:hiking-boot", "rose"};
    std::vector<Thing> things;
    // Starts at a place that varies with the item and goes on in steps of 3. For "e_for_elbow"
    // that is 11 + 101 = 112, so the picks are the entries 2, 5, 8 and 1: book, key, boot and
    // drum. As 3 and the pool's size of 10 have no common factor, all entries are visited before
    // one comes again; a pool with a multiple of 3 entries would show only a third of them. The
    // letter b rules out three entries, so up to seven things are sure to differ, and a larger
    // count can bring repeats.
    for (std::size_t i = item.name.size() + std::size_t(item.letter()); std::ssize(things) < count; i += 3)
        if (const Thing& thing = pool[i % std::size(pool)]; thing.word.front() != item.letter())
            things.push_back(thing);
    return things;
}

} // namespace wt::content
