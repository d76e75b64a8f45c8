/*
 * Replaces the current menu track with one of four bundled instrumentals, looped until stopped.
 */
#include "kit/Sounds.h"

#include "kit/Chance.h"

namespace wt {

void MenuMusic::playInstrumental() {
    constexpr std::array instuSoundArr = {"Phonics_B_Instr96", "Phonics_N_Instr96", "Phonics_S_Instr96",
                                          "Phonics_V_Instr96"};
    track_.stop();
    // The bound is the last index, 3 for four tracks.
    RandomPlus deck(scope_.random(), instuSoundArr.size() - 1);
    deck.getNum();
    track_ = playLooping(scope_, appFile("instrumental") / instuSoundArr[deck.getNum()] + ".mp3");
}

} // namespace wt
