#pragma once

#include "content/recipes/Recipes.h"

/// Figures that the figure set lacks, for songs and stories. All are centred.
namespace wt::content::prop {

/// A whole person under one of the figure set's heads: "girl", "boy-dark", "old-woman".
Shape person(std::string_view head, Color clothes, double height);
/// Legs under one of the figure set's busts: "farmer".
Shape grownUp(std::string_view bust, double height);

Shape blackSheep(double size);
Shape whiteLamb(double size);
Shape woolBag(double size);
Shape spider(double size);
/// The corner of a house, with its spout 150 units right of the middle.
Shape spoutWall();
Shape grandfatherClock(int hour, double height);
Shape berryBush(double width);
Shape rowingBoat(std::string_view head, double width);
Shape letterTile(std::string_view letter, Color color, double size);
Shape puddle(double width);
Shape rainbowArch(double width);

enum class Bridge { Falling, Wood, Stone };
Shape bridge(Bridge kind, double width);

/// A cloud with rain that falls for `drop` units below it.
Movie rainCloud(double width, double drop);

} // namespace wt::content::prop
