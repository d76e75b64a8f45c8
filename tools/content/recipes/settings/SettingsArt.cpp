/*
 * Holds the two pieces of art that the settings screens share, and the entry point that runs their
 * four recipes. Colours, type and proportions are set here, so a change shows on several screens
 * at once.
 */
#include "content/recipes/settings/SettingsArt.h"

namespace wt::content {

Art parents::smallPrint(std::string text, double size, double width, Align align) {
    return {TextStyle{.size = size, .color = palette::ink, .align = align, .width = width}, std::move(text)};
}

Movie parents::figureButton(const Rect& box, Color color, std::string_view figureName, std::string_view caption) {
    // Sizes follow the shorter side. A box of 250 by 180 gives a side of 180: the picture's middle
    // is 72 down, and the caption starts 131.4 down at size 24.3.
    const double side = std::min(box.width, box.height), x = box.centre().x;
    const Point picture{x, box.y + side * 0.4};
    Shape card = panel(box, color, palette::white);
    card.circle(picture, side * 0.3, lighter(color, 0.75)).add(figure(figureName, side * 0.42), picture);
    // Text rather than outlines, so that captions side by side share a baseline.
    const TextStyle style{
        .size = side * 0.135, .color = palette::ink, .bold = true, .align = Align::Centre, .width = box.width};
    Movie button = Movie::of(card);
    button.add(Art(style, std::string(caption))).at({box.x, box.y + side * 0.73});
    return button;
}

void settingsRecipe(Content& content) {
    parents::panelRecipe(content);
    parents::helpRecipe(content);
    parents::creditsRecipe(content);
    parents::questionnaireRecipe(content);
}

} // namespace wt::content
