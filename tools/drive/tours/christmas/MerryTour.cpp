/*
 * Holds the table of figures to tap in the eight scenes of one song, one entry to a scene and in
 * scene order. The song list in SongsTour.cpp copies it into its own row while that list is being
 * built, before main runs. The table has no logic of its own, so a change to the song's art is
 * followed by editing the names here.
 */
#include "drive/tours/christmas/MerryTour.h"

namespace wt::drive {

// The table lives inside the function because the caller is itself a global initializer. It is
// built on the first call, whichever source file is initialized first; a plain global here might
// still be empty at that time.
const std::vector<SceneFigures>& merryChristmasFigures() {
    // Neighbouring literals join into one string, so each line that continues must end in a space.
    // Without it, the first scene would ask for a single figure
    // "merrych_doll_sc1merrych_curtain_sc1". When adding a figure, keep those with one sound far
    // apart: in the last scene the two birds stand fifth and twenty-first.
    static const std::vector<SceneFigures> scenes = {
        {"merrych_santa_sc1 merrych_boy_sc1 merrych_girl_sc1 merrych_dog_sc1 merrych_gifts_sc1 merrych_doll_sc1 "
         "merrych_curtain_sc1 merrych_tree_sc1 merrych_bell_sc1"},
        {"merrych_yellowboy_sc2 merrych_tree1_sc2 merrych_cloud1_sc2 merrych_reindeer_sc2 merrych_house_sc2 "
         "merrych_blueboy_sc2 merrych_tree2_sc2 merrych_pinkgirl_sc2 merrych_cloud2_sc2 merrych_greenboy_sc2 "
         "merrych_tree3_sc2 merrych_cloud3_sc2 merrych_tree4_sc2 merrych_tree5_sc2",
         "merrych_children_sc2"},
        {"merrych_lady_sc3!a_mr_sc3_lady_tap_plate merrych_boy_sc3 merrych_girl_sc3 merrych_dog_sc3 merrych_deer_sc3 "
         "merrych_socks_sc3 merrych_gifts_sc3 merrych_bell_sc3 merrych_tree_sc3"},
        {"merrych_dog_sc4 merrych_bird4_sc4 merrych_tree1_sc4 merrych_rat_sc4 merrych_cloud1_sc4 merrych_deer_sc4 "
         "merrych_tree2_sc4 merrych_santa_sc4 merrych_cloud2_sc4 merrych_cat_sc4 merrych_tree3_sc4 "
         "merrych_squirrel_sc4 merrych_bird1_sc4!a_mr_sc8_birds merrych_bird2_sc4"},
        {"merrych_deer_sc5 merrych_dog_sc5 merrych_cat_sc5 merrych_bunny_sc5 merrych_squirrel_sc5 merrych_rat_sc5 "
         "merrych_lamp_sc5 merrych_bell_sc5 merrych_tree_sc5 merrych_cake_sc5 merrych_gifts_sc5 "
         "merrych_wreath_and_bell_sc5 merrych_fire_sc5!a_mr_sc5_fire"},
        {"merrych_reindeer1_sc6 merrych_tree1_sc6 merrych_house1_sc6 merrych_cloud1_sc6 merrych_reindeer2_sc6 "
         "merrych_tree2_sc6 merrych_snowman_sc6 merrych_reindeer3_sc6 merrych_house2_sc6 merrych_cloud2_sc6 "
         "merrych_tree3_sc6 merrych_reindeer4_sc6 merrych_squirrel_sc6 merrych_tree4_sc6 merrych_cloud3_sc6 "
         "merrych_sleigh_tappingSc6 merrych_tree5_sc6 merrych_rabbit_sc6 merrych_tree6_sc6 merrych_tree7_sc6",
         "merrych_sleigh_sc6"},
        {"sc7santawavinghand sc7tree1 sc7house1 merrych_cloud1_sc7 sc7deerdance sc7tree2 merrych_bunny_sc7 "
         "sc7yellowboydance sc7tree3 sc7house2 sc7dolljump merrych_cloud2_sc7 sc7tree4 sc7girlwavinghand "
         "enginetap!a_mr_sc7_train_whistle",
         "merrych_train_sc7"},
        {"merrych_squirrel_sc8 merrych_tree1_sc8 merrych_house1_sc8 merrych_cloud1_sc8 "
         "merrych_bird1_sc8!a_mr_sc8_birds "
         "merrych_deer_sc8 merrych_dog_sc8 merrych_tree2_sc8 merrych_rabbit_sc8 merrych_house2_sc8 merrych_rat_sc8 "
         "merrych_cloud2_sc8 merrych_cat_sc8 merrych_tree3_sc8 merrych_boy_sc8 merrych_house3_sc8 merrych_girl_sc8 "
         "merrych_tree4_sc8 merrych_santa_sc8 merrych_tree5_sc8 merrych_bird2_sc8!a_mr_sc8_birds"},
    };
    return scenes;
}

} // namespace wt::drive
