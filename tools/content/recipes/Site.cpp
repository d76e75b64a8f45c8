/*
 * Builds the content site's welcome page and three identical probe pages from one HTML frame.
 */
#include "content/recipes/Site.h"

#include "content/Sources.h"
#include "content/recipes/Recipes.h"

namespace wt::content {

// Splitting at a placeholder and joining with the text replaces each occurrence. The body goes in
// last, so a "{title}" inside it stays as it is.
std::string sitePage(std::string_view title, std::string_view body) {
    return join(split(join(split(readSource("data/site/frame.html"), "{title}"), title), "{body}"), body);
}

void siteRecipe(Content& content) {
    content.file(onSite("index.html"), [] { return sitePage("Wobbletune", readSource("data/site/welcome.html")); });
    for (int n = 1; n <= 3; ++n)
        content.file(onSite(numbered("probe/", n, ".html")),
                     [] { return sitePage("Wobbletune", "<p>The Wobbletune content site is up.</p>"); });
}

} // namespace wt::content
