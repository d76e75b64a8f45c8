#pragma once

#include "platform/storage/File.h"

#include <array>

namespace wt::alphabet {

constexpr int scenesPerLetter = 4;

/// A to D, which come with the app, and E to Z with the full song.
inline const std::string freePack = "ABCsong_Free";
inline const std::string paidPack = "ABCsong_Purchase";

/// Ticks are half seconds of the letter's song.
struct Letter {
    char character;
    std::array<int, 3> charsoundPosArr; ///< where scenes 2 to 4 begin
    std::array<int, 3> advanceTicks;    ///< where scenes 1 to 3 give way by themselves
    double height;                      ///< of the big letter, of H
    double left;                        ///< of W

    std::string name() const { return std::string("letter") + character; }
    bool isFree() const { return character <= 'D'; }
    const std::string& pack() const { return isFree() ? freePack : paidPack; }
    int startTick(int scene) const { return scene > 1 ? charsoundPosArr.at(scene - 2) : 0; }
    /// Z and A are neighbours.
    const Letter& next() const;
    const Letter& previous() const;
};

extern const std::array<Letter, 26> letters;

/// "letterA" to "letterZ"; null for any other name.
const Letter* letterNamed(std::string_view name);

/// Where a pack's songs and sounds are: the free ones always in the app directory, the others always in storage.
File soundFolder(const std::string& pack);

} // namespace wt::alphabet
