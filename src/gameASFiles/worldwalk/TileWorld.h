#pragma once

#include "gameASFiles/worldwalk/Setup.h"

namespace wt::worldwalk {

constexpr int tileCount = 9;

/// Nine tiles, three by three around a centre tile; they wrap around in every direction.
class TileLayer {
public:
    TileLayer(std::vector<Clip> tiles, double spacing, int centre)
        : tiles_(std::move(tiles)), spacing_(spacing), centre_(centre) {}

    /// Counted from 0.
    const Clip& tile(int index) const { return tiles_[index]; }
    const Clip& centreTile() const { return tile(centre_); }
    /// Every tile that wide, with the centre tile in the middle of the screen.
    void zoomTo(double width, Point screenCentre) const;
    void scrollBy(Point step) const;
    /// That tile stays where it is.
    void centreOn(int index);
    /// On the lowest-numbered tile that the clip overlaps.
    void follow(const Clip& clip);
    void reposition() const;

private:
    std::vector<Clip> tiles_;
    double spacing_;
    int centre_;
};

/// What outlives one showing of the world.
struct Steering {
    double speed = 0; ///< the share of the remaining way that the character covers in a frame
    Point destination;
    std::optional<Point> leftAreaAt;
    int zoomIns = 0;
};

/// One showing of the world: it zooms in, the child steers the character, and a release over a door slides that door
/// to the centre of the screen.
class TileWorld {
public:
    struct Entrance {
        int tile;
        Point doorPoint; ///< on the stage, at the release
        Point tileCentre;
    };

    static bool complete(const Clip& root, const WorldSetup& setup);
    /// `onDoor` runs at the release, and `onArrived` when the door has reached the centre.
    TileWorld(Scope& scope, const Clip& root, const WorldSetup& setup, Steering& steering, int startTile, Action onDoor,
              std::function<void(const Entrance&)> onArrived);

private:
    void applyZoom();
    void sizePlayer(double height) const;
    void fn_zoom();
    void showHint();
    void onMouseDownHandler();
    void enterFrameHandler();
    void rotatePlayer() const;
    void checkActivityHit();

    Scope& scope_;
    Scope steered_{scope_};
    Scope hold_{steered_};
    Clip root_, player_, fingerArea_;
    const WorldSetup& setup_;
    Steering& steering_;
    Action onDoor_;
    std::function<void(const Entrance&)> onArrived_;
    std::vector<TileLayer> layers_; ///< the tiles with the doors, then the parallax tiles
    double zoomIndex_;
    bool held_ = false;
};

} // namespace wt::worldwalk
