/*
 * Declares the recipes that fill a Content, and includes the art, music and builder headers that
 * their sources share. declareEverything passes one Content through all of them, and menuRecipe
 * reads back the menu buttons that others have put there.
 */
#pragma once

#include "content/art/Figures.h"
#include "content/art/Motions.h"
#include "content/art/Widgets.h"
#include "content/builder/Content.h"
#include "content/music/Effects.h"
#include "content/music/Song.h"
#include "platform/core/Strings.h"

#include <fmt/core.h>

namespace wt::content {

void declareEverything(Content& content);

// The order of these declarations means nothing; the calls in declareEverything set it. A new
// recipe needs a call there too, before menuRecipe if it adds buttons.
void libraryRecipe(Content& content);
void splashRecipe(Content& content);
void sharedSoundsRecipe(Content& content);
void siteRecipe(Content& content);
void settingsRecipe(Content& content);
void rhymesRecipe(Content& content);
void bespokeRhymesRecipe(Content& content);
void storiesRecipe(Content& content);
void professionsRecipe(Content& content);
void activitiesRecipe(Content& content);
void phonicsRecipe(Content& content);
void christmasSongsRecipe(Content& content);
void gamesRecipe(Content& content);
void alphabetRecipe(Content& content);
void menuRecipe(Content& content);

/// The usual picture of a menu button: one to three figures before a scenery, over a caption.
std::function<Shape(const Rect&)> menuCard(Scenery scenery, std::vector<std::string> figures, std::string caption);

} // namespace wt::content
