/*
 * Christmas pictures are drawn here as colouring pages. A name is looked up in a table of
 * functions, and the function it finds builds a page: a list of regions, each a filled shape with
 * its paint, and one details shape for faces, buttons and other trimmings, which may be empty.
 * Regions are listed from back to front, so later ones cover parts of earlier ones and moving an
 * entry changes what shows. The y axis points down and the origin is near the middle of the
 * picture. The flat version runs the same functions and merges regions and details into one shape.
 */
#include "content/recipes/games/christmas/pictures/LineDrawings.h"

#include "content/art/Characters.h"

namespace wt::content::christmas {
namespace {

using namespace palette;
using Region = ColouringPage::Region;

constexpr Color peach = 0xFFD3B0, biscuit = 0xDB9A5B;

// The colour goes in twice, as the fill of the shape and as the region's own paint, and the two
// have to agree. The other helpers end here, which keeps them in step.
Region part(const Path& path, Color color) { return {Shape().fill(path, color), color, {}}; }
Region part(std::string_view svg, Color color) { return part(outline(svg), color); }
// Boxes are left, top, width and height: {-62, -262, 124, 110} reaches from -62 to 62 across and
// from -262 to -152 down.
Region slab(const Rect& box, double radius, Color color) { return part(Path::rectangle(box, radius), color); }
Region round(Point centre, double radius, Color color) { return part(circlePath(centre, radius), color); }
// starPath draws around the origin, so the star is moved to its centre before it is filled.
Region star(Point centre, double radius, Color color) {
    return part(starPath(radius).transformed(Matrix::translation(centre)), color);
}
/// With its mirror image, which takes the same paint.
Region pair(Region left) {
    // Both halves end up in one region, mirrored about x = 0. Only the left half is given, so a
    // circle at -212 gets its twin at 212.
    left.shape.add(left.shape.mirrored());
    return left;
}

Shape face(Point at, double width) { return smilingFace(width).moved(at); }
// A bead is an ink disc 4 units wider than the coloured disc laid over it, which leaves a dark
// rim. Without a colour, bead i takes brightColor(i * 2), so neighbours get indices 0, 2, 4 and so
// on.
Shape beads(const std::vector<Point>& places, double radius, std::optional<Color> color = {}) {
    Shape shape;
    for (std::size_t i = 0; i < places.size(); ++i)
        shape.circle(places[i], radius + 4, ink).circle(places[i], radius, color.value_or(brightColor(i * 2)));
    return shape;
}

// The wings come first so that the dress hides where they meet. The halo reaches down to -142 and
// the head up to -195, so the head, listed later, covers the front of the halo. The purple hem
// repeats the lower edge of the pink dress.
ColouringPage angel() {
    return {{pair(part("M-40-20C-120-170-270-150-255-40C-245 50-150 110-60 80Z", sky)),
             part("M-55-40H55L165 230Q0 280-165 230Z", pink),
             part("M-130 145Q0 190 130 145L165 230Q0 280-165 230Z", purple),
             part(Path::ellipse({-120, -272, 240, 130}), yellow), round({0, -95}, 100, peach)},
            face({0, -72}, 130)
                .fill("M-97-110A98 98 0 0 1 97-110Q30-112 0-152Q-30-112-97-110Z", brown)
                .add(Shape().blob(starPath(34), yellow, 5), {0, 85})};
}

// The ends of the bands lie on the rim of the red disc: (209, 105) is 209 across and 70 down from
// its centre (0, 35), about 220 away, which is the radius. Yellow and blue share the curve through
// (0, 175), so no red shows between them. Changing the disc means recomputing these points.
ColouringPage ball() {
    return {
        {slab({-62, -262, 124, 110}, 20, orange), round({0, 35}, 220, red),
         part("M-209 105Q0 175 209 105A220 220 0 0 1-209 105Z", blue),
         part("M-209-35Q0 35 209-35A220 220 0 0 1 209 105Q0 175-209 105A220 220 0 0 1-209-35Z", yellow)},
        beads({{-150, 52}, {-52, 68}, {52, 68}, {150, 52}}, 18, white).stroke("M-130-75Q-100-125-45-140", white, 16)};
}

ColouringPage bell() {
    return {{round({0, 195}, 66, orange), round({0, -195}, 66, green),
             part("M0-170C110-170 140-90 145 0Q150 70 200 110H-200Q-150 70-145 0C-140-90-110-170 0-170Z", yellow),
             slab({-230, 88, 460, 90}, 45, red)},
            face({0, -35}, 180)};
}

// The icing has six drips, each 70 wide, which together make the 420 of the brown layer under it.
ColouringPage cake() {
    return {{slab({-260, 165, 520, 92}, 46, blue), slab({-210, -5, 420, 180}, 24, brown),
             part("M-210 15Q-210-10-185-10H185Q210-10 210 15V60Q175 105 140 60Q105 105 70 60Q35 105 0 60Q-35 105-70 60"
                  "Q-105 105-140 60Q-175 105-210 60Z",
                  white),
             slab({-140, -135, 280, 130}, 24, pink), star({0, -190}, 85, yellow)},
            face({0, -72}, 120)};
}

ColouringPage candle() {
    return {{slab({-90, -65, 180, 245}, 16, red),
             part("M-90-50Q-90-70-70-70H70Q90-70 90-50V15Q62 55 35 15Q5 65-30 15Q-60 55-90 15Z", cream),
             part("M0-262C80-180 90-95 0-85C-90-95-80-180 0-262Z", yellow),
             part("M-220 162H220Q200 255 100 255H-100Q-200 255-220 162Z", green)},
            face({0, 92}, 130).stroke("M0-70V-120", ink, 9)};
}

// The hook is cut from two arcs around (0, -90), with radii 165 and 55, so the band is 110 wide
// like the straight part from x = 55 to 165. Neighbouring stripes use the same end points for
// their common edge; move such a point in both or a gap opens.
ColouringPage candyCane() {
    return {{part("M-165-90V-40A55 55 0 0 0-55-40V-90Z", red),
             part("M-165-90A165 165 0 0 1-82-233L-27-138A55 55 0 0 0-55-90Z", white),
             part("M-82-233A165 165 0 0 1 82-233L27-138A55 55 0 0 0-27-138Z", red),
             part("M82-233A165 165 0 0 1 165-90H55A55 55 0 0 0 27-138Z", white), part("M55-90H165V-5L55 35Z", red),
             part("M55 35L165-5V100L55 140Z", white), part("M55 140L165 100V200A55 55 0 0 1 55 200Z", red)},
            {}};
}

// The buckle is a stroked outline in the details, not a region, so the belt shows through its
// middle.
ColouringPage coat() {
    return {{pair(part("M-100-215Q-205-190-258 20L-165 55L-110-60Z", red)), pair(round({-212, 55}, 54, white)),
             part("M-110-220H110L170 180H-170Z", red), slab({-158, -10, 316, 92}, 14, brown),
             slab({-200, 160, 400, 94}, 47, white),
             part("M-125-235Q0-270 125-235Q115-130 0-140Q-115-130-125-235Z", white)},
            beads({{0, -105}, {0, -52}}, 13, yellow).stroke(Path::rectangle({-38, 4, 76, 64}, 10), yellow, 13)};
}

// The box is two regions that meet at x = 0, and the ribbon, from -48 to 48, hides the seam.
ColouringPage gift() {
    return {{pair(part("M0-125C-40-270-190-280-175-195C-165-140-70-125 0-125Z", red)),
             slab({-200, -30, 200, 280}, 14, blue), slab({0, -30, 200, 280}, 14, blue),
             slab({-230, -125, 460, 105}, 20, yellow), slab({-48, -135, 96, 385}, 10, red)},
            beads({{-140, 50}, {-105, 175}, {140, 175}, {105, 50}}, 16, white)};
}

ColouringPage gingerbread() {
    return {{slab({-260, -65, 520, 110}, 55, biscuit),
             part("M-100 70L-160 190A58 58 0 0 0-58 242L0 150L58 242A58 58 0 0 0 160 190L100 70Z", biscuit),
             slab({-108, -70, 216, 190}, 44, green), round({0, -155}, 110, biscuit)},
            face({0, -155}, 150)
                .add(beads({{0, 0}, {0, 65}}, 16, red))
                .stroke("M-205-48q16 13 0 26t0 26t0 24M205-48q-16 13 0 26t0 26t0 24M-135 175q20-4 24 14t24 12t22 12"
                        "M135 175q-20-4-24 14t-24 12t-22 12",
                        white, 10)};
}

// The thumb is listed first so that the palm covers its root, and the cuff then covers the
// straight lower edge of the palm.
ColouringPage glove() {
    return {{part("M-90 70L-215-30A62 62 0 0 1-125-115L-60-50Z", purple),
             part("M-110 140V-115A140 140 0 0 1 170-115V140Z", blue), slab({-135, 130, 330, 125}, 36, white),
             star({30, -35}, 108, yellow)},
            face({30, -32}, 78)};
}

ColouringPage hat() {
    return {{part("M-210 110C-190-110-80-235 50-225C145-215 200-150 212-70L150-60Q130-105 90-110Q160 0 170 110Z", red),
             slab({-250, 95, 470, 135}, 67, white), round({205, -35}, 62, white), star({-35, -25}, 92, yellow)},
            face({-35, -22}, 68)};
}

ColouringPage lantern() {
    return {{round({0, -208}, 56, orange), part("M-145-85H145L115 165H-115Z", yellow),
             part("M-180-80L-60-178H60L180-80Z", green), part("M0-55C85 30 90 120 0 130C-90 120-85 30 0-55Z", orange),
             slab({-165, 162, 330, 92}, 24, green)},
            face({0, 65}, 84)};
}

// The berry comes last because it hides the point (0, -160) where the two mirrored leaves meet.
ColouringPage pudding() {
    return {{slab({-255, 162, 510, 92}, 46, blue),
             part("M-210 170C-240-60-130-150 0-150C130-150 240-60 210 170Z", brown),
             part("M-200-10C-170-110-90-150 0-150C90-150 170-110 200-10Q165 50 125-5Q85 65 40 0Q0 55-40 0Q-85 65-125-5"
                  "Q-165 50-200-10Z",
                  white),
             pair(part("M0-160Q-50-285-180-225Q-125-115 0-160Z", green)), round({0, -170}, 50, red)},
            face({0, 90}, 160)};
}

// The pupils are a second set of beads laid over the white ones, 3 units further in and 3 lower,
// which turns the eyes towards the nose.
ColouringPage reindeer() {
    return {{pair(part("M-60-70L-95-135L-205-140Q-265-185-205-218L-150-205L-160-250Q-115-290-78-245L-5-100Z", yellow)),
             pair(part("M-110-40Q-190-120-262-60Q-215 45-120 25Z", biscuit)),
             part(Path::ellipse({-150, -125, 300, 330}), brown), part(Path::ellipse({-130, 60, 260, 200}), peach),
             round({0, 105}, 54, red)},
            beads({{-55, -5}, {55, -5}}, 24, white)
                .add(beads({{-52, -2}, {52, -2}}, 9, ink))
                .stroke("M-55 190Q0 235 55 190", ink, 8)};
}

ColouringPage sack() {
    return {{slab({-140, -258, 135, 150}, 12, blue), round({80, -182}, 76, green),
             part("M-110-70C-290 60-280 255-120 255H120C280 255 290 60 110-70Z", red),
             part("M-185-155Q0-115 185-155L115-42H-115Z", white), star({0, 115}, 112, yellow)},
            face({0, 118}, 80)};
}

ColouringPage santa() {
    // Half a moustache, with its straight edge on x = 0 so that the mirrored half joins it. Both
    // halves go on after the mouth, and the nose goes on last, over the top of the join.
    const Shape whisker = Shape().fill("M0 42Q-55 10-115 70Q-45 110 0 68Z", white).rimmed(ink, 4);
    return {{part("M-175-60C-240 120-110 220 0 260C110 220 240 120 175-60Z", white),
             part(Path::ellipse({-140, -120, 280, 235}), peach),
             part("M-165-130C-140-255 0-285 120-245Q195-215 205-150L165-130Z", red), round({218, -185}, 50, white),
             slab({-195, -158, 390, 90}, 45, white)},
            beads({{-52, -22}, {52, -22}}, 11, ink)
                .oval({-30, 68, 60, 56}, ink)
                .oval({-17, 102, 34, 18}, red)
                .add(whisker)
                .add(whisker.mirrored())
                .add(beads({{0, 28}}, 25, pink))};
}

// The presents are listed first, so the body of the sleigh hides their lower parts. Details lie
// above the regions, so the yellow ribbon has to stop at -10, just short of the sleigh's edge. The
// two ink struts bridge the gap between the body, which ends at 130, and the runner, which starts
// at 168.
ColouringPage sleigh() {
    return {{slab({-135, -190, 145, 200}, 12, blue), round({82, -65}, 95, green),
             part("M-255-150Q-170-160-150-60Q-130 0-40 0H90Q160 0 175-80Q250-110 255-50C255 80 200 130 110 130H-130"
                  "C-230 130-235-30-255-150Z",
                  red),
             part("M-230 168H160Q200 168 205 128Q275 105 268 175Q250 254 170 254H-230Q-280 211-230 168Z", yellow)},
            beads({{-110, 66}, {-10, 70}, {90, 68}}, 17, white)
                .stroke("M-110 134V164M80 134V164", ink, 20)
                .stroke("M-62-182V-10", yellow, 16)};
}

// The arms start at (±138, 90), on the edge of the lower ball: 138 across and 35 up from its
// centre is about 142, its radius.
ColouringPage snowman() {
    return {{round({0, 125}, 142, white), round({0, -70}, 108, white),
             part("M-110-5Q0 40 110-5L122 50Q105 62 98 64L112 170H25L18 84Q-60 86-122 50Z", red),
             part("M-78-268H78V-180H120V-140H-120V-180H-78Z", blue)},
            face({0, -75}, 130)
                .add(beads({{-30, 130}, {-30, 195}}, 11, ink))
                .blob(outline("M0-80L44-70L0-62Z"), orange, 3)
                .stroke("M-138 90L-240 20M-205 44L-208-5M138 90L240 20M205 44L208-5", brown, 14)};
}

ColouringPage bigStar() { return {{star({0, 20}, 275, yellow)}, face({0, 25}, 200)}; }

// The heel and toe patches reuse points and curves of the red outline, so their outer edges
// coincide with it. A change to the foot has to be made in both places.
ColouringPage stocking() {
    return {{part("M-95-150H125V110Q125 235 10 248L-130 255A85 85 0 0 1-165 92L-95 55Z", red),
             part("M-110 62Q-50 150-90 253L-130 255A85 85 0 0 1-165 92Z", green),
             part("M125 90V110Q125 235 10 248Q-20 110 125 90Z", green), slab({-95, -72, 220, 92}, 0, yellow),
             slab({-120, -258, 270, 112}, 36, white)},
            {}};
}

// The order within the details matters too: the muzzle lies under the face, and the nose on top of
// both.
ColouringPage teddy() {
    return {{pair(round({-105, -205}, 54, brown)), pair(round({-160, 40}, 62, brown)),
             part(Path::ellipse({-130, -25, 260, 255}), biscuit), pair(round({-125, 188}, 68, brown)),
             round({0, -115}, 125, biscuit), pair(part("M0 22L-75-8V62Z", red))},
            Shape().oval({-55, -118, 110, 90}, peach).add(face({0, -105}, 170)).oval({-17, -116, 34, 22}, ink)};
}

// The tiers run from the bottom up, each covering the flat top of the one below. The balls pass no
// colour, so the six take brightColor 0, 2, 4, 6, 8 and 10.
ColouringPage firTree() {
    return {{slab({-60, 160, 120, 105}, 12, brown), part("M-240 175L-110 20H110L240 175Z", green),
             part("M-185 50L-70-90H70L185 50Z", green), part("M-130-62L0-200L130-62Z", green),
             star({0, -200}, 76, yellow)},
            beads({{-125, 130}, {0, 112}, {125, 130}, {-70, 5}, {70, 5}, {0, -100}}, 16)};
}

} // namespace

// An unknown name makes at() throw std::out_of_range, so a misspelt picture stops the caller
// instead of giving an empty page.
ColouringPage lineDrawing(std::string_view name) {
    // The table is built once and holds functions, so a page is drawn only when asked for. Keys
    // need not match function names: "star" runs bigStar, as star is already the helper for a
    // single region, and "tree" runs firTree.
    static const std::map<std::string_view, ColouringPage (*)()> drawings = {
        {"angel", angel},     {"ball", ball},         {"bell", bell},
        {"cake", cake},       {"candle", candle},     {"candyCane", candyCane},
        {"coat", coat},       {"gift", gift},         {"gingerbread", gingerbread},
        {"glove", glove},     {"hat", hat},           {"lantern", lantern},
        {"pudding", pudding}, {"reindeer", reindeer}, {"sack", sack},
        {"santa", santa},     {"sleigh", sleigh},     {"snowman", snowman},
        {"star", bigStar},    {"stocking", stocking}, {"teddy", teddy},
        {"tree", firTree},
    };
    return drawings.at(name)();
}

Shape flatDrawing(std::string_view drawing) {
    const ColouringPage page = lineDrawing(drawing);
    Shape shape;
    // Merging in list order keeps the overlaps of the page. The details follow the last region, or
    // faces and buttons would be covered.
    for (const auto& region : page.regions) shape.add(region.shape);
    return shape.add(page.details);
}

} // namespace wt::content::christmas
