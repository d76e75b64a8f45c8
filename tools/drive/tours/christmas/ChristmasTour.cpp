/*
 * Lists the Christmas games and makes a tour item of each. A row of the table ties the class name
 * used in the menu to the picture on the game's home screen and to the function that plays a
 * round. Opening an item stops at the home picture, and playing it starts with the tap on that
 * picture, so the play functions find the game already begun.
 */
#include "drive/tours/christmas/ChristmasTour.h"

namespace wt::drive::christmas {
namespace {

struct Round {
    std::string_view className;
    const char* homePicture;
    void (*play)(Visit&);
};

// The tours keep references to these rows in their lambdas, which works because the table lives as
// long as the program.
constexpr Round rounds[] = {
    {"ChompingChristmasTrip", "homeScreen", playSledgeTrip},
    {"SantasBalloonAdventure", "homescreen", playBalloonAdventure},
    {"SantasSurpriseGifts", "homeBg", playSurpriseGifts},
    {"ChristmasPeekaboo", "homescr", playPeekaboo},
    {"ChompingMonsters", "HomeScreen", playFruitMonsters},
    {"ChristmasTreats", "HomeScreen", playTreats},
    {"JoinTheDotsChristmas", "homeScreen", playJoinTheDots},
    {"ChristmasColoring", "bg", playColouring},
    {"ChristmasPiano", "homescr", playPiano},
    {"ChristmasTreeDecoration", "playBtn", playTreeDecoration},
    {"SnowmanDecoration", "playBtn", playSnowmanDecoration},
};

Clip openHome(Driver& driver, const Round& round) {
    openFromMenu(driver, round.className);
    return driver.awaitClip(round.homePicture);
}

} // namespace

void startGame(Driver& driver, std::string_view className) {
    // `className` has to be in the table, as the search result is used without a test.
    driver.tap(openHome(driver, *std::ranges::find(rounds, className, &Round::className)));
}

std::size_t countInArt(const Driver& driver, std::string_view className, std::string_view pattern) {
    return placedNames(*itemArt(driver, className), pattern).size();
}

std::vector<Clip> shownClips(const Driver& driver, std::string_view prefix) {
    return driver.findAll([prefix](const Clip& clip) { return clip.name().starts_with(prefix); });
}

} // namespace wt::drive::christmas

namespace wt::drive {

Items christmasGamesTour(const Driver&) {
    Items items;
    for (const christmas::Round& round : christmas::rounds) {
        const auto play = [&round](Visit& visit) {
            // Looks the picture up anew, since the opening step hands no clip on to this one.
            visit.driver.tap(visit.driver.find(round.homePicture));
            round.play(visit);
        };
        items.push_back({"game/" + std::string(round.className),
                         [&round](Driver& driver) { christmas::openHome(driver, round); }, play});
    }
    return items;
}

} // namespace wt::drive
