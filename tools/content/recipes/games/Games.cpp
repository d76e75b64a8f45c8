/*
 * Turns a game's recipe into an art entry and a menu button that name the same pack and class.
 * gamesRecipe declares that pack first, then registers the shared sounds and calls the families of
 * games one after another.
 */
#include "content/recipes/games/GameTemplate.h"

namespace wt::content {

void addGame(Content& content, const GameRecipe& game) {
    // A class named Space has its art at SWF/Space.
    content.art(inPack(gamesPack, "SWF/" + game.className), game.art);
    content.menuButton({.section = game.section,
                        .target = "1-LoadGames",
                        .item = game.className,
                        .category = "games",
                        .pack = gamesPack,
                        .card = game.card});
}

void addGameFolder(Content& content, const std::string& folder, const std::string& gameTitle) {
    content.pack(
        {folder, gameTitle + " music", "The music of the game " + gameTitle + ". It comes with the Games pack."});
}

void gamesRecipe(Content& content) {
    content.pack({gamesPack, "Games", "The pictures of all the games."});
    gameSounds(content);
    adventureGames(content);
    christmasGames(content);
    worldWalkGames(content);
    learningGames(content);
    rideGames(content);
    flowerPianoGame(content);
}

} // namespace wt::content
