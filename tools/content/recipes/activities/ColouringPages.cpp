// The line drawings of the colouring activities.

#include "content/art/Characters.h"
#include "content/recipes/activities/TapBoards.h"

namespace wt::content {
namespace {

using namespace palette;

// The clue is the place of the coloured dot in page coordinates, not relative to the part.
ColouringPage::Region region(const Path& path, Color color, Point clue) {
    return {Shape().fill(path, color), color, clue};
}
ColouringPage::Region region(std::string_view svg, Color color, Point clue) {
    return region(outline(svg), color, clue);
}
// Unlike in `region`, the clue counts from the centre of the disc, and without one the dot sits in
// the middle.
ColouringPage::Region disc(Point centre, double radius, Color color, Point clue = {}) {
    return region(circlePath(centre, radius), color, centre + clue);
}

ColouringPage fishPage() {
    // Parts are listed from back to front, as later ones are drawn over earlier ones. The body
    // covers the roots of tail and fin, and the head's curved edge covers the body's straight one
    // at x -60.
    return {
        {region("M120 0L300-140Q250 0 300 140Z", red, {225, 0}),
         region("M-120-110Q-40-270 110-225L90-80Z", green, {10, -185}),
         region("M-60-140C60-150 150-70 180 0C150 70 60 160-60 150Z", orange, {70, 0}),
         region("M-60-140C-190-135-280-60-300 10C-270 90-180 150-60 150Q10 0-60-140Z", yellow, {-100, 40})},
        Shape().circle({-190, -30}, 18, ink).circle({-196, -36}, 6, white).stroke("M-262 46Q-225 76-190 56", ink, 7)};
}

ColouringPage housePage() {
    // Door and window follow the wall, or it would hide them. The wall's dot at (0, 0) lies above
    // and between the two.
    return {{region(Path::rectangle({-220, -40, 440, 280}), yellow, {0, 0}),
             region("M-290-40L0-245L290-40Z", red, {0, -120}),
             region(Path::rectangle({40, 50, 130, 190}, 14), green, {105, 105}),
             region(Path::rectangle({-170, 40, 140, 130}, 14), blue, {-100, 105})},
            Shape().circle({148, 160}, 9, ink)};
}

ColouringPage flowerPage() {
    ColouringPage page;
    for (int i = 0; i < 5; ++i) {
        // A unit vector pointing up, turned by a fifth of a circle for each petal. The first petal
        // has its centre at (0, -140) and its dot 20 further out, at (0, -160), away from the
        // flower's middle.
        const Point out = Matrix::placing({}, 1, 1, 72 * i).apply(Point{0, -1});
        page.regions.push_back(
            disc(out * 150 + Point{0, 10}, 96, std::array{red, blue, orange, purple, green}[i], out * 20));
    }
    // Added last to cover the inner ends of the petals. Its dot goes up to y -46, as the face sits
    // at y 30.
    page.regions.push_back(disc({0, 10}, 96, yellow, {0, -56}));
    page.details.add(smilingFace(120), {0, 30});
    return page;
}

ColouringPage kitePage() {
    return {{region("M0-245L-210-60H0Z", red, {-60, -115}), region("M0-245L210-60H0Z", yellow, {60, -115}),
             region("M0 200L-210-60H0Z", blue, {-62, 10}), region("M0 200L210-60H0Z", green, {62, 10})},
            Shape().stroke("M0 200C60 270 120 170 180 215S260 230 290 190", ink, 7)};
}

ColouringPage rainbowPage() {
    ColouringPage page;
    for (int radius = 320; const Color color : {red, yellow, blue}) {
        // Each band is 96 wide, and its inner radius is the next one's outer radius: 320, 224,
        // 128. The dot lies halfway through the band at the top: for 320 at 170 + 48 - 320 = -102,
        // between -150 and -54.
        page.regions.push_back(region(fmt::format("M{0} 170A{1} {1} 0 0 1 {1} 170H{2}A{2} {2} 0 0 0 {3} 170Z", -radius,
                                                  radius, radius - 96, 96 - radius),
                                      color, {0, 170 + 48.0 - radius}));
        radius -= 96;
    }
    return page;
}

ColouringPage umbrellaPage() {
    // The outer panels close with straight lines. The yellow one must come last, because its
    // bulging sides cover them.
    return {{region("M-30-210C-190-210-290-110-300 30Q-210-30-125 30Z", red, {-190, -70}),
             region("M-30-210C130-210 230-110 240 30Q150-30 65 30Z", blue, {130, -70}),
             region("M-30-210C-100-160-125-70-125 30Q-30-30 65 30C65-70 40-160-30-210Z", yellow, {-30, -80})},
            Shape().stroke("M-30 0V190A45 45 0 0 1-120 190M-30-210V-240", ink, 14)};
}

// Holds functions, so a page is drawn only when it is asked for, and anew each time.
const std::map<std::string_view, ColouringPage (*)()> pages = {{"fish", fishPage},       {"house", housePage},
                                                               {"flower", flowerPage},   {"kite", kitePage},
                                                               {"rainbow", rainbowPage}, {"umbrella", umbrellaPage}};

} // namespace

bool hasColouringPage(std::string_view name) { return pages.contains(name); }
// `at` throws for an unknown name, so ask `hasColouringPage` first if the name may have no page.
ColouringPage colouringPage(std::string_view name) { return pages.at(name)(); }

} // namespace wt::content
