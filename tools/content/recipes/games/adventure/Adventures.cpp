/*
 * Registers three adventure games, each with a class name, an art function and a painter for its
 * menu card. Jungle Walk alone also gets its own folder and music here.
 */
#include "content/recipes/games/adventure/Board.h"

namespace wt::content {
namespace {

using namespace adventure;

std::function<Shape(const Rect&)> card(Scenery scenery, Shape (*hero)(), std::string companion, std::string caption) {
    // Captures copies, as the painter can run after card has returned.
    return [=](const Rect& box) {
        return pictureCard(box, scenery, within(hero(), 200).add(figure(companion, 130), {180, -20}), caption);
    };
}

} // namespace

void adventureGames(Content& content) {
    // gameSounds lacks some of these, such as Remarkable, yet wordsAndPraise asks for them all.
    content.spoken("zz_Games", praiseWords());
    addGameFolder(content, "Games009_Purchase", "Jungle Walk");
    content.sound(gameMusic("Games009_Purchase", "DadevEvozezuredBG"), backgroundTune("Jungle Walk", "marimba"));
    addGame(content, {"DadevEvozezured", jungleArt, card(Scenery::Forest, jungleWalker, "parrot", "Jungle Walk")});
    addGame(content, {"Space", spaceArt, card(Scenery::Space, spaceRover, "rocket", "Space")});
    addGame(content, {"ZorirUzev", seaArt, card(Scenery::Underwater, seaDiver, "puzzle-piece", "Sea Puzzles")});
}

} // namespace wt::content
