#pragma once

#include "content/recipes/Recipes.h"

namespace wt::content {

/// The label that plays a shared sound: "animals/Cow" gives "PS_2_Cow".
std::string tapSoundLabel(const std::string& sharedSound, std::string_view kind = "PS");

/// Rests on "stop", breathing; played on, it makes its sound and its gesture, and comes round to rest again.
Movie tappable(const Art& art, double size, Gesture kind, const std::string& sharedSound);

/// One scene of a song: a backdrop and its figures. Keep what can be touched within `safeBox`, and everything within
/// `sceneBox`, since the layer is fitted by its size.
class Scene {
public:
    explicit Scene(Scenery scenery) { layer_.add(backdrop(scenery)); }

    Scene& decor(const Art& art, Point at);
    /// A figure that answers a tap.
    Scene& actor(const Shape& shape, Point at, const std::string& sharedSound, Gesture kind = Gesture::Bounce);

    Movie& layer() { return layer_; }
    const Movie& layer() const { return layer_; }

private:
    Movie layer_;
    int actors_ = 0;
};

/// A root clip with a scene a frame, each named with the lyric tick at which it ends.
Movie songArt(const Song& song, const std::vector<Scene>& scenes);

struct Rhyme {
    std::string id;
    std::string song; ///< in data/songs
    std::function<std::vector<Scene>()> scenes;
    std::function<Shape(const Rect&)> card;
    std::string category = "nr";
    std::string pack; ///< empty for one that comes with the app
    int plays = 1;
    std::string type = "CONTINUE";
};

/// Its art, its recording, its entry in "RhymeData.xml" and its button.
void addRhyme(Content& content, const Rhyme& rhyme);

} // namespace wt::content
