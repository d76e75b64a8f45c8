#include "content/art/Characters.h"
#include "content/recipes/alphabet/LetterArt.h"
#include "platform/time/Millis.h"

namespace wt::content::alphabet {
namespace {

int frameAt(double seconds) { return 1 + int(seconds * normalFrameRate); }

/// The frames on which each letter is sung, leaving out the closing lines.
std::map<char, std::vector<int>> cuesOf(const Song& song) {
    std::map<char, std::vector<int>> cues;
    for (const Song::Line& line : song.lines()) {
        const auto shown = split(line.text, " ");
        if (shown.front().size() != 1) continue;
        auto word = line.words.begin();
        for (const std::string& name : shown) {
            if (name.size() == 1) cues[name.front()].push_back(frameAt(word->syllables.front().front().start));
            word += name == "W" ? 2 : 1;
        }
    }
    return cues;
}

} // namespace

/// The art is fitted to the screen's width, so it is as high as a 4:3 screen, with the letters in the band that a
/// 20:9 screen shows.
Art fullSongArt(const Song& song, std::string mp3) {
    constexpr int perRow = 9;
    constexpr Point pitch{148, 168};
    Movie root(frameAt(song.seconds()));
    root.add(backdrop(Scenery::Meadow, {0, 0, 1400, 1050}));
    root.add(bobbing(mascot(120), 32)).at({700 + 4 * pitch.x, 364 + 2 * pitch.y}).passesInput();
    for (const auto& [letter, frames] : cuesOf(song)) {
        const int index = letter - 'A';
        const Movie tappable = looping(Movie::of(letterBlock(letter, 128)), Gesture::Wiggle, 20);
        const Placed block = root.add(tappable, std::string{'_', letter})
                                 .at({700 + (index % perRow - 4) * pitch.x, 364 + index / perRow * pitch.y});
        for (const int frame : frames) {
            const Pose sung{.y = -22, .scaleX = 1.22, .scaleY = 1.22, .tint = palette::yellow.withAlpha(0.3)};
            block.key(frame - 3, {}, Blend::Out).key(frame + 1, sung).key(frame + 8, sung).key(frame + 16, {});
        }
    }
    return root.soundAt(1, std::move(mp3), true);
}

} // namespace wt::content::alphabet
