#pragma once

#include "content/art/Characters.h"
#include "content/recipes/Recipes.h"

/// The parent area. Art that is fitted to the screen's width is drawn for a screen 1400 wide, which is 630 high at
/// 20:9 and 1050 at 4:3.
namespace wt::content::parents {

/// 0.12 of the height of such a screen at 4:3.
constexpr double fingerSize = 126;

/// Regular type, wrapped at `width`, with its origin at the top-left corner.
Art smallPrint(std::string text, double size, double width, Align align = Align::Centre);
/// A button that fills `box`: a figure over a caption.
Movie figureButton(const Rect& box, Color color, std::string_view figureName, std::string_view caption);

void panelRecipe(Content& content);
void helpRecipe(Content& content);
void creditsRecipe(Content& content);
void questionnaireRecipe(Content& content);

} // namespace wt::content::parents
