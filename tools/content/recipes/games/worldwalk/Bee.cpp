/*
 * Draws a bee from the front and the things it can wear, all in the same coordinates around one
 * origin, so that the parts fit when laid over each other.
 */
#include "content/recipes/games/worldwalk/Bee.h"

#include "content/art/Characters.h"
#include "content/art/Palette.h"

namespace wt::content::worldwalk {

using namespace palette;

Shape winglessBee() {
    const Path body = Path::ellipse({-60, -20, 120, 140});
    Shape bee;
    // Limbs and feelers go in first, so the body and the head cover their inner ends.
    bee.stroke("M-22 110V142H-36M22 110V142H36M-52 30L-82 60M52 30L82 60M-22-105Q-26-132-42-138M22-105Q26-132 42-138",
               ink, 9);
    bee.circle({-44, -138}, 11, ink).circle({44, -138}, 11, ink).fill(body, yellow);
    // The stripes are as wide as the body's box and cut to its oval.
    bee.add(Shape().box({-60, 30, 120, 22}, ink).box({-60, 74, 120, 22}, ink).cropped(body));
    return bee.circle({0, -52}, 66, darker(yellow, 0.12)).circle({0, -54}, 63, yellow).add(smilingFace(92), {0, -48});
}

Shape beeWings(Color color) {
    const Shape wing = Shape().oval({0, -34, 124, 68}, white).oval({5, -29, 114, 58}, color);
    const Shape pair = Shape().add(wing, {26, 20}, 1, -32).add(wing, {30, 36}, 0.78, 18);
    return Shape().add(pair).add(pair.mirrored());
}

// The wings come first and so lie behind the body.
Shape bee() { return beeWings(lighter(sky, 0.45)).add(winglessBee()); }

Shape beeShirt(Color color) {
    return Shape()
        .blob(outline("M-40 12Q0 30 40 12L74 40L62 54L54 48L56 86H-56L-54 48L-62 54L-74 40Z"), color, 4)
        .add(Shape().blob(starPath(17), white, 2), {0, 55});
}

Shape beeShoes(Color color) {
    // Drawn for one foot, around the end of its leg, and mirrored for the other.
    const Shape shoe =
        Shape().blob(outline("M14 120H32V130Q56 132 56 146H14Z"), color, 5).box({9, 145, 52, 7}, white, 3);
    return Shape().add(shoe).add(shoe.mirrored());
}

} // namespace wt::content::worldwalk
