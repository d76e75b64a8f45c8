/*
 * Fixes the order in which the phonics playlist runs and how the letters divide into packs. A
 * position in phonicsArray gives the letter when divided by itemsPerLetter and the place within it
 * as the remainder, so each letter must keep five entries with its song first. The pack table
 * counts in the same letters.
 */
#pragma once

#include <array>
#include <string_view>

namespace wt {

/// Each letter's song, and then its four activities.
constexpr int itemsPerLetter = 5;

// clang-format off
constexpr std::array<std::string_view, 26 * itemsPerLetter> phonicsArray = {
    "a", "a_for_ant", "a_for_apple", "a_for_axe", "a_for_arrow",
    "b", "b_for_balloon_burst", "b_for_ball_to_basket", "b_for_bat_to_awake", "b_for_bear",
    "c", "c_for_car", "c_for_cat", "c_for_cow", "c_for_carrot",
    "d", "d_for_dog", "d_for_dinosourEgg", "d_for_duck", "d_for_dolphin",
    "e", "e_for_egg", "e_for_engine", "e_for_elbow", "e_for_elephant",
    "f", "f_for_fire_extinguisher", "f_for_fish_coloring", "f_for_fairy_dressup", "f_for_frog_eat",
    "g", "g_for_girl", "g_for_grapes", "g_for_goat", "g_for_gorilla",
    "h", "h_for_horse", "h_for_hippo", "h_for_hen", "h_for_house",
    "i", "i_for_igloo", "i_for_iguana", "i_for_insects", "i_for_ink",
    "j", "j_for_jellyfish", "j_for_jungle", "j_for_jaguar", "j_for_jet",
    "k", "k_for_kite", "k_for_king", "k_for_kangaroo", "k_for_kid",
    "l", "l_for_lion", "l_for_ladder", "l_for_lemon", "l_for_lamb",
    "m", "m_for_moon_whack", "m_for_mouse_eating_cheese", "m_for_monkey_jump", "m_for_collect_m",
    "n", "n_for_noodles", "n_for_net", "n_for_nurse", "n_for_necklace",
    "o", "o_for_orange", "o_for_otter", "o_for_ostrich", "o_for_octopus",
    "p", "p_for_pumpkin", "p_for_penguin", "p_for_panda", "p_for_pig",
    "q", "q_for_queen", "q_for_quill", "q_for_quail", "q_for_quilt",
    "r", "r_for_rainbow", "r_for_rocket", "r_for_rabbit", "r_for_rhino",
    "s", "s_for_spider", "s_for_swan", "s_for_snowman", "s_for_snake",
    "t", "t_for_tomato", "t_for_turtle", "t_for_tiger", "t_for_train",
    "u", "u_for_umbrella", "u_for_umpire", "u_for_uncle", "u_for_up",
    "v", "v_for_van", "v_for_volcano", "v_for_vulture", "v_for_violin",
    "w", "w_for_window", "w_for_watermelon", "w_for_wheel", "w_for_watch",
    "x", "x_for_taxi", "x_for_box", "x_for_fox", "x_for_six",
    "y", "y_for_yak", "y_for_yatch", "y_for_yarn", "y_for_yoyo",
    "z", "z_for_zebra", "z_for_zero", "z_for_zoo", "z_for_zipper",
};
// clang-format on

struct PhonicsPack {
    // The playlist uses this both as the pack's folder and to ask whether the pack is on the
    // device.
    std::string_view name;
    // The ranges must join without gaps: 1 to 3, 4 to 15 and 16 to 26.
    int firstLetter, letters; ///< A is letter 1
    // Counted within one range of slots. The letters take 27 to 29, 15 to 26 and 4 to 14, clear of
    // the download buttons in 0 to 2.
    int firstSlot;            ///< of its letter buttons on the phonics page

    // An index from 0 into phonicsArray: the pack that begins with letter 4 starts at (4 - 1) * 5
    // = 15, which is "d".
    constexpr int firstPosition() const { return (firstLetter - 1) * itemsPerLetter; }
};

/// In the order of their download buttons, which are the page's first slots.
constexpr std::array phonicsPacks = {
    PhonicsPack{"Phonics_AtoC_Free", 1, 3, 27},
    PhonicsPack{"Phonics_DtoO_Purchase", 4, 12, 15},
    PhonicsPack{"Phonics_PtoZ_Purchase", 16, 11, 4},
};

// Letter 15 is in the second pack, since 15 < 4 + 12; letter 16 is in the third.
constexpr const PhonicsPack& packOfLetter(int letter) {
    for (const PhonicsPack& pack : phonicsPacks)
        if (letter >= pack.firstLetter && letter < pack.firstLetter + pack.letters) return pack;
    // A number outside 1 to 26 gets the last pack, so the reference is valid for every argument.
    return phonicsPacks.back();
}

} // namespace wt
