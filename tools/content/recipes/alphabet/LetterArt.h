#pragma once

#include "content/recipes/Recipes.h"
#include "content/recipes/alphabet/LetterSheet.h"

namespace wt::content::alphabet {

/// What one scene of a letter song shows.
struct SceneSubject {
    /// What stands in front of the backdrop.
    enum class Props { Cornered, Centred, Replayed, Dolphin };
    enum class Origin { BottomLeft, BottomRight, BottomCentre, MiddleRight, TopLeft };

    struct Motion {
        enum class Kind { Once, Enters, Twice, Flies, Flutters, Lights, Unwinds };
        Kind kind = Kind::Once;
        int stop = 0;  ///< the frame on which it waits for a tap
        int sound = 0; ///< the frame on which it is heard
    };

    /// The app fits a picture by its bounds, so this room around a figure 100 units across decides how large it is,
    /// and keeps it clear of the letter, the strip and the edges on every screen.
    struct Margins {
        double left, top, right, bottom;
    };

    std::string key; ///< "A1"
    std::string figure;
    Scenery scenery;
    Props props;
    Motion motion;
    Origin origin;
    Margins margins;
    Audio noise; ///< heard after its word
};

/// The four scenes of a letter.
std::vector<SceneSubject> subjectsOf(char letter);

/// A figure of the figure set, or one of those drawn for the alphabet. Centred, 100 units across.
Shape wordPicture(const std::string& name);
/// A bright block, centred, with the letter on it.
Shape letterBlock(char letter, double size);
Color letterColor(char letter);

Art letterArt(const LetterSheet& sheet);
Art fullSongArt(const Song& song, std::string mp3);

/// The alphabet page, and the strip and the buttons of the letter songs.
void alphabetFurniture(Content& content);

} // namespace wt::content::alphabet
