#pragma once

#include "content/recipes/Recipes.h"

namespace wt::content {

/// The label that plays a shared sound: "animals/Cow" gives "PS_2_Cow".
std::string tapSoundLabel(const std::string& sharedSound, std::string_view kind = "PS");

/// Rests on "stop", breathing; played on, it makes its sound and its gesture, and comes round to rest again.
Movie tappable(const Art& art, double size, Gesture kind, const std::string& sharedSound);
/// The same for a still picture, with an area around it that is easy to hit.
Movie tappableFigure(const Shape& shape, const std::string& sharedSound, Gesture kind = Gesture::Bounce);

/// Feet at this height stay clear of the karaoke line on every screen.
constexpr double groundLine = 225;
/// Where a centred picture goes so that it stands on the ground.
inline Point onGround(const Shape& shape, double x, double ground = groundLine) {
    return {x, ground - shape.bounds().bottom()};
}

/// One scene of a song: a backdrop and its figures. Keep what can be touched within `safeBox`, and everything within
/// `sceneBox`, since the layer is fitted by its size.
class Scene {
public:
    explicit Scene(Scenery scenery, const Rect& box = sceneBox);

    Scene& decor(const Art& art, Point at);
    /// A figure that answers a tap.
    Scene& actor(const Shape& shape, Point at, const std::string& sharedSound, Gesture kind = Gesture::Bounce);
    /// An actor that stands on the ground.
    Scene& stand(const Shape& shape, double x, const std::string& sharedSound, Gesture kind = Gesture::Bounce);
    /// A clip whose name ends in these art tags; see TaggedClips.h.
    Scene& tagged(const Art& clip, std::string_view tags, Point at);

    /// An actor whose tap also sets off the followers added after it. `tags` is "_SYNC", "_TAP_ASYNC" or "_TAP".
    Scene& leader(const Shape& shape, Point at, const std::string& sharedSound, std::string_view tags = "_SYNC");
    Scene& follower(const Shape& shape, Point at, const std::string& sharedSound, Gesture kind = Gesture::Bounce);

    /// Art tags for the layer itself.
    Scene& layout(std::string_view tags);

    Movie& layer() { return layer_; }
    const Movie& layer() const { return layer_; }
    /// As a frame of a song's root clip, ending at that lyric tick.
    void addTo(Movie& root, int frame, int endTick) const;

private:
    Movie layer_;
    bool dark_;
    std::string layoutTags_, leader_;
    int clips_ = 0;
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
/// The same with hand-made art in place of its `scenes`.
void addRhyme(Content& content, const Rhyme& rhyme, std::function<Art()> draw);

} // namespace wt::content
