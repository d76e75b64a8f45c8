#pragma once

#include "content/recipes/games/GameTemplate.h"

namespace wt::content::christmas {

/// What is made 1.01 H high must be this wide to fill a 20:9 screen. At 4:3, x from -525 to 525 shows.
constexpr Rect screenBox{-900, -400, 1800, 800};
/// The same with its origin at the top-left corner.
constexpr Rect cornerBox{0, 0, 1800, 800};

/// The look of a game's button and opening.
struct Cover {
    std::string title;
    Shape hero, companion;
    Scenery scenery = Scenery::Snow;
};

/// Its art and its button.
void addChristmasGame(Content& content, const std::string& className, Cover (*cover)(), Movie (*art)());

/// The title, both figures and a play button. It measures exactly `box`.
Movie homePicture(const Cover& cover, const Rect& box = screenBox);
/// The hero hops over a row of baubles that light up. It measures exactly `box`. With `withBar` off, the caller adds
/// the `loadingBar`.
Movie loadingAnimation(const Cover& cover, int frames, const Rect& box = screenBox, bool withBar = true);
Movie loadingBar(int frames);

/// Red, with its brim's middle on the origin.
Shape santaHat(double width);
/// A tree ornament, centred.
Shape bauble(double size, Color color);

void christmasSounds(Content& content);
void pictureWords(Content& content);
/// The shared sound that names a picture of `pictureWords`.
std::string pictureWord(std::string_view name);

// The games.
void sledgeGame(Content& content);
void balloonGame(Content& content);
void surpriseGiftsGame(Content& content);
void peekabooGame(Content& content);
void fruitMonstersGame(Content& content);
void treatsGame(Content& content);
void joinTheDotsGame(Content& content);
void colouringGame(Content& content);
void pianoGame(Content& content);
void treeDecorationGame(Content& content);
void snowmanDecorationGame(Content& content);

} // namespace wt::content::christmas
