#include "content/recipes/Recipes.h"

namespace wt::content {

void siteRecipe(Content& content) {
    for (const char* page : {"index.html", "probe/1.html", "probe/2.html", "probe/3.html"})
        content.file(onSite(page), [] {
            return "<!doctype html>\n<title>Wobbletune</title>\n<p>The Wobbletune content site is up.\n";
        });
}

} // namespace wt::content
