#pragma once

#include "content/recipes/rhymes/RhymeTemplate.h"

/// The makings of scenes that code drives by name and frame.
namespace wt::content::puppets {

constexpr const char *giggle = "laugh/Giggle", *boing = "boing/Boing", *sparkle = "Sfx/Sparkle", *pop = "Sfx/Pop",
                     *whoosh = "Sfx/Whoosh", *splash = "water/Splash", *tweet = "birds/Tweet", *oink = "animals/Pig",
                     *silent = "";

/// The clip plays the shared sound as it passes that frame.
Movie& soundOn(Movie& clip, int frame, const std::string& sharedSound);

/// A picture that breathes, with an area around it that is easy to hit.
Movie alive(const Shape& shape);

struct Antic {
    Gesture gesture = Gesture::Bounce;
    int frames = 30;
    Point at = {}; ///< of the picture within the clip
};
/// Played from frame 1, it makes its sound and its gesture.
Movie puppet(const Art& art, const std::string& sharedSound, const Antic& antic = {});
inline Movie puppet(const Shape& shape, const std::string& sharedSound, const Antic& antic = {}) {
    return puppet(Art(alive(shape)), sharedSound, antic);
}

/// A clip that only marks a place.
inline Movie marker() { return Movie().extent({0, 0, 1, 1}); }

Shape smilingSun();
Shape smilingCloud();

struct Country {
    double horizon = 30;
    Color sky = 0x74CDFA, haze = 0xE9FAFF;
    int variant = 0;
};

/// A scene clip, drawn around its `focus`: the middle of what every screen shows of it, which is about 1000 by 600.
class Set {
public:
    /// With `figuresFrom` 2 the first frame holds only the backdrop, and figures may then lie outside the box.
    Set(const Rect& box, Point focus, int figuresFrom = 1) : clip_(figuresFrom), box_(box), focus_(focus) {}

    /// The box, seen from the focus.
    Rect area() const { return box_.moved(focus_ * -1); }
    Set& paint(const Shape& scenery);
    Set& paint(const Country& country);
    Placed put(const Art& art, std::string_view name, Point at = {});
    const Movie& clip() const { return clip_; }

private:
    Movie clip_;
    Rect box_;
    Point focus_;
};

/// A root clip with a scene a frame, over sky and grass for the screens that a scene does not quite fill.
Movie sceneAFrame(const std::vector<std::pair<std::string, Set>>& scenes);

Movie teddiesArt();
Movie ducklingsArt();
/// Wears its number.
Shape teddy(int number, double size);
/// Faces right.
Shape duckling(Color scarf, double size);

} // namespace wt::content::puppets
