#pragma once

#include "gameASFiles/christmas/sledge/Characters.h"

namespace wt::christmas::sledge {

/// The food by the roadside, which can be dragged to anyone's mouth.
class Food {
public:
    Food(Road& road, const Characters& characters);

    void bind(const Clip& root);
    void spawn();
    /// Hatches eggs, hides what has been eaten, and lets the rest sink to the ground.
    void step();
    void scroll(double step);

private:
    void foodStopDrag(const Clip& food);

    Road& road_;
    Scope& scope_ = road_.scope;
    const Characters& characters_;
    Pool unUseFood_;
    DragAndDrop drag_;
};

} // namespace wt::christmas::sledge
