#pragma once

#include "gameASFiles/christmas/sledge/Road.h"
#include "kit/DragAndDrop.h"

namespace wt::christmas::sledge {

/// The two riders and those who stand by the roadside, and the drags by which they change places.
class Characters {
public:
    explicit Characters(Road& road);

    /// False when the art has too few to fill the seats.
    bool bind(const Clip& root);
    /// Takes two from the pool and shows them above the screen, over their seats.
    void dropRiders();
    /// One frame of their fall. True once they are seated.
    bool fall(double step);

    void spawn();
    /// Hatches eggs and ends actions.
    void step();
    void scroll(double step);
    void moveMarker(double step) { lastmarker_ -= step; }

    /// Front seat first.
    const std::array<Clip, 2>& riders() const { return truckChar_; }
    /// The hatched ones by the roadside, and then the riders.
    std::vector<Clip> everyone() const;
    /// Plays "eating", "dance", "surprise" or "chakram" once, in place of any other action.
    static void act(const Clip& character, std::string_view action);

private:
    void charUp(const Held& held);
    void carCharStopDrag(const Clip& rider);
    void swap(Clip& rider, Clip& bystander);
    Point seatOf(std::size_t seat) const;
    void seatRiders();
    void leaveByRoad(const Clip& character) const;

    Road& road_;
    Scope& scope_ = road_.scope;
    Pool unUseCharecter_;
    std::array<Clip, 2> truckChar_;
    int arrivals_ = 0;
    double lastmarker_ = 0; ///< where the latest egg was laid; it moves with the world
    DragAndDrop roadsideDrag_, riderDrag_;
};

} // namespace wt::christmas::sledge
