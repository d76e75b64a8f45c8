/*
 * Registers the Christmas games in one Content: a table supplies folders and background tunes,
 * then one call apiece adds the shared sounds, the picture words and each game. All of these calls
 * write into the same Content, and nothing is returned. A table row and a game's call are
 * independent, so a new game with its own tune needs both.
 */
#include "content/recipes/games/christmas/ChristmasTemplate.h"

namespace wt::content {
namespace {

// The title serves twice, as the folder's title and as an argument to backgroundTune, so rewording
// it changes what the tune is made from as well.
struct Music {
    const char *folder, *title, *file, *lead;
};

constexpr Music tracks[] = {
    {"Games051_Purchase", "Surprise Gifts", "SantasSurpriseGiftsBG", "glockenspiel"},
    {"Games061_Purchase", "Dress the Snowman", "SnowmanDecorationBG", "music-box"},
    {"Games064_Purchase", "Sledge Trip", "ChompingChristmasTripBG", "flute"},
    {"Games047_Purchase", "Christmas Colouring", "ChristmasColoringBG", "vibraphone"},
    {"Games060_Purchase", "Trim the Tree", "xmas game (used)", "glockenspiel"},
    {gamesPack, "Fruit Monsters", "ChompingMonstersBG", "marimba"},
    {"Games062_Purchase", "Peekaboo", "ChristmasPeekabooBG", "music-box"},
    {"Games049_Purchase", "Christmas Dots", "JoinTheDotsChristmasBG", "vibraphone"},
    {"Games050_Purchase", "Christmas Piano", "ChristmasPianoBG", "piano"},
    {"Games063_Purchase", "Santa's Balloons", "SantasBalloonAdventureBG", "flute"},
    {"Games048_Purchase", "Christmas Treats", "ChristmasTreatsBG", "marimba"},
};

} // namespace

void christmasGames(Content& content) {
    using namespace christmas;
    for (const Music& track : tracks) {
        // The string_view makes this a comparison of text; two plain char pointers would be
        // compared by address. Fruit Monsters carries gamesPack, so it gets a tune here but no
        // folder.
        if (std::string_view(track.folder) != gamesPack) addGameFolder(content, track.folder, track.title);
        content.sound(gameMusic(track.folder, track.file), backgroundTune(track.title, track.lead));
    }
    christmasSounds(content);
    sledgeGame(content);
    balloonGame(content);
    surpriseGiftsGame(content);
    pictureWords(content);
    peekabooGame(content);
    fruitMonstersGame(content);
    treatsGame(content);
    joinTheDotsGame(content);
    colouringGame(content);
    pianoGame(content);
    treeDecorationGame(content);
    snowmanDecorationGame(content);
}

} // namespace wt::content
