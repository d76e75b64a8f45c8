#pragma once

#include "content/recipes/Recipes.h"

namespace wt::content {

/// Every game's art and music travel in this one archive, so that one tap makes a game playable.
constexpr const char* gamesPack = "Games008_Purchase";

struct GameRecipe {
    std::string className;
    std::function<Art()> art;
    std::function<Shape(const Rect&)> card;
    Section section = Section::Games;
};

/// Its art and its button.
void addGame(Content& content, const GameRecipe& game);

/// A game's own folder of the download folder, as the file manager shows it: "Games014_Purchase".
void addGameFolder(Content& content, const std::string& folder, const std::string& gameTitle);
inline Place gameMusic(const std::string& folder, const std::string& name) {
    return inArchive(gamesPack, folder + "/Music/" + name);
}

void gameSounds(Content& content);

// The families.
void adventureGames(Content& content);
void christmasGames(Content& content);
void worldWalkGames(Content& content);
void learningGames(Content& content);
void rideGames(Content& content);
void flowerPianoGame(Content& content);

} // namespace wt::content
