#pragma once

#include "content/art/Shape.h"

/// The bee of the garden, seen from the front: 300 units high, centred. What it can wear is drawn in its place.
namespace wt::content::worldwalk {

Shape bee();
Shape winglessBee();
Shape beeWings(Color color);
Shape beeShirt(Color color);
Shape beeShoes(Color color);

} // namespace wt::content::worldwalk
