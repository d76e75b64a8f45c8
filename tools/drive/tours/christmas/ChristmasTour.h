#pragma once

#include "drive/tours/ArtCounts.h"
#include "drive/tours/Items.h"

/// A full round of each Christmas game, from the tap on its home picture.
namespace wt::drive::christmas {

/// From the main panel, past the home picture. The loading animation may still be playing.
void startGame(Driver& driver, std::string_view className);

/// How many distinct names placed in the game's art match the pattern.
std::size_t countInArt(const Driver& driver, std::string_view className, std::string_view pattern);

/// The shown clips whose names begin so, bottom first.
std::vector<Clip> shownClips(const Driver& driver, std::string_view prefix);

void playSledgeTrip(Visit& visit);
void playBalloonAdventure(Visit& visit);
void playSurpriseGifts(Visit& visit);
void playPeekaboo(Visit& visit);
void playFruitMonsters(Visit& visit);
void playTreats(Visit& visit);
void playJoinTheDots(Visit& visit);
void playColouring(Visit& visit);
void playPiano(Visit& visit);
void playTreeDecoration(Visit& visit);
void playSnowmanDecoration(Visit& visit);

} // namespace wt::drive::christmas
