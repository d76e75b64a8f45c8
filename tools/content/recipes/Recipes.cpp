#include "content/recipes/Recipes.h"

namespace wt::content {

void declareEverything(Content& content) {
    // Within a section of the menu, buttons come in the order of their recipes.
    libraryRecipe(content);
    splashRecipe(content);
    sharedSoundsRecipe(content);
    siteRecipe(content);
    settingsRecipe(content);
    rhymesRecipe(content);
    bespokeRhymesRecipe(content);
    storiesRecipe(content);
    professionsRecipe(content);
    phonicsRecipe(content);
    activitiesRecipe(content);
    christmasSongsRecipe(content);
    gamesRecipe(content);
    alphabetRecipe(content);

    // Last, since it lays out the buttons of the others.
    menuRecipe(content);
}

} // namespace wt::content
