#pragma once

#include "platform/core/Geometry.h"

namespace wt {

class Node;

/// Whether a point of the stage lies on the visible outlines of `node`, whatever its input switches say.
bool outlineCovers(const Node& node, Point onStage);

/// The object that a pointer at this point addresses: the stage itself when nothing else takes the hit.
Node& pointerTarget(Node& stage, Point onStage);

} // namespace wt
