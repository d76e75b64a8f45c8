#pragma once

#include "content/recipes/christmas/ChristmasSongs.h"

/// The Merry Christmas song: eight scenes and an end picture, one a frame of the root, whose figures code plays by
/// name.
namespace wt::content::merry {

/// The sounds of the pack's `sounds` folder that the scenes' figures ask for, by name.
std::vector<std::pair<std::string, Audio>> tapSounds();

/// Where a scene clip has its origin: the song's code places each scene by it.
enum class Origin { TopLeft, Centre, BottomLeft };

/// The part of a scene that every screen shows, from 4:3 to 20:9, once the code has made the scene W wide.
constexpr double bandWidth = 1600, bandHeight = 720;
/// Below and above the band the scene goes on, for the screens that show more of it.
constexpr double sceneHeight = 1200;

/// A scene clip under construction. Positions are in the band: x from its left edge, y down from its top.
class Scene {
public:
    explicit Scene(Origin origin);

    /// The whole scene, in the band's terms.
    Rect box() const;
    /// Cropped to the box.
    Scene& paint(const Shape& scenery);
    Placed put(const Art& art, std::string_view name, Point at);
    /// A figure that rests, bobbing gently, with the clip that the code plays inside.
    Placed rest(const Movie& figure, std::string_view name, Point at, int bob = 60);
    /// A pointing hand over `at` that shows for a while; the code hides it on its last frame.
    void hint(std::string_view name, Point at);
    const Movie& clip() const { return clip_; }

private:
    Point offset_;
    double top_;
    Movie clip_;
};

/// Rests on frame 1. Played from there, it makes `beats` gestures and is at rest again on its last frame, which comes
/// after every frame that the code watches.
Movie antic(const Shape& picture, int frames, Gesture kind = Gesture::Bounce, int beats = 1);
/// A clip that only marks a place.
Movie marker();

/// Stands on the origin, this tall.
Shape standing(const Shape& picture, double height);
Shape figureOf(std::string_view name, double height);
/// A child or a grown-up in a winter coat, standing on the origin.
Shape person(const char* head, Color coat, double height, bool hat = true);

Scene homeScene();
Scene walkScene();
Scene kitchenScene();
Scene forestScene();
Scene firesideScene();
Scene sleighScene();
Scene trainScene();
Scene partyScene();
Scene endPicture();

Movie songArt();

} // namespace wt::content::merry
