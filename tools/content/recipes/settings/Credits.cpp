// The sources of the content: in short in the app, and in full on the site.

#include "content/recipes/Site.h"
#include "content/recipes/settings/SettingsArt.h"

namespace wt::content::parents {
namespace {

// One source, told twice: creditsCard shows `brief` beside the figure and subject, and creditsPage
// prints `full` under the same subject.
struct Credit {
    const char *figure, *subject, *brief, *full;
};

// The order here is the order in the app and on the site alike. A `brief` should fit on one line
// of the card, whereas `full` can run on, since the page wraps it.
constexpr Credit credits[] = {
    {"artist-palette", "Pictures", "Fluent Emoji by Microsoft (MIT licence), and our own",
     "The figures are from Fluent Emoji, © Microsoft Corporation, under the MIT licence. The backdrops, Wobble and the "
     "other drawings are our own."},
    {"pencil", "Letters", "Andika by SIL International (Open Font License)",
     "The type is Andika, made for early readers by SIL International, under the SIL Open Font License 1.1."},
    {"microphone", "Voice", "Festival, hts_engine and the CMU ARCTIC slt HTS voice",
     "All speech and singing is synthetic. It is made with the Festival Speech Synthesis System of the University of "
     "Edinburgh, and with hts_engine and the CMU ARCTIC slt HTS voice of the HTS Working Group, which was trained on "
     "recordings made at Carnegie Mellon University."},
    {"musical-keyboard", "Music", "FluidSynth with the FluidR3 Mono sound font (MIT licence)",
     "The instruments are played by FluidSynth from the FluidR3 Mono sound font, by Frank Wen and Michael Cowgill, "
     "under the MIT licence."},
    {"headphone", "Sounds", "Encoded with LAME", "The sounds are encoded with LAME."},
    {"musical-notes", "Songs", "Traditional, or our own",
     "The words and tunes are traditional and in the public domain, or our own."},
};

// Rows start at y = 162 and step by a fixed 66, so the sixth sits at 492 in a panel that ends at
// 600. A seventh would start at 558 and leave hardly any room, so a longer list needs a smaller
// step or a taller panel.
Art creditsCard() {
    using namespace palette;
    Movie card;
    card.add(panel({0, 0, 1220, 600}, teal));
    card.add(lettering("Made with the help of", 50, darker(teal, 0.3))).at({425, 84});
    card.add(swaying(mascot(90))).at({92, 84});
    double y = 162;
    for (const Credit& credit : credits) {
        card.add(figure(credit.figure, 50)).at({92, y + 21});
        card.add(Art({.size = 32, .color = ink, .bold = true}, credit.subject)).at({140, y});
        // The text starts at 300 and wraps at 880, so it stops at 1180, inside the panel's 1220.
        // The step takes no account of wrapping.
        card.add(smallPrint(credit.brief, 30, 880, Align::Left)).at({300, y + 2});
        y += 66;
    }
    Movie more = Movie::of(pillButton("Full credits", teal, 330, 88));
    // The touch area is 126 high around a pill of 88. Centred at y = 88 it reaches from 25 to 151
    // and so ends above the first row.
    card.add(more.touchArea(Path::rectangle(Rect::around({}, 330, fingerSize))), "fullcredits").at({1000, 88});
    return card;
}

// Subjects and texts go into the markup exactly as they stand in the table, so a character that
// HTML treats specially has to be written there as an entity.
std::string creditsPage() {
    std::string list;
    for (const Credit& credit : credits) list += fmt::format("<dt>{}</dt>\n<dd>{}</dd>\n", credit.subject, credit.full);
    return sitePage("Wobbletune credits", "<h1>Credits</h1>\n<dl>\n" + list + "</dl>");
}

} // namespace

void creditsRecipe(Content& content) {
    // Card and page are passed as functions and read the same table, so an edit to a credit
    // reaches both.
    content.art(inLibrary("nrAllCredits"), creditsCard);
    content.file(onSite("credits.php"), creditsPage);
}

} // namespace wt::content::parents
