/*
 * Draws a face and puts it on a star and a jelly. Both bodies are drawn in units of their own and
 * fitted to the wanted size at the end, with the face already in place.
 */
#include "content/art/Characters.h"

#include "content/art/Palette.h"

namespace wt::content {

using namespace palette;

Shape smilingFace(double width) {
    Shape face;
    // The cheeks set the width: 39 + 11 = 50 to each side, hence the division by 100 below.
    for (const double side : {-1, 1}) {
        face.oval(Rect::around({side * 39, 12}, 22, 15), pink.withAlpha(0.75));
        face.oval(Rect::around({side * 22, -10}, 15, 21), ink).circle({side * 22 + 2, -15}, 3.2, white);
    }
    const Path mouth = outline("M-14 10Q0 13 14 10Q13 28 0 28Q-13 28-14 10Z");
    // The tongue is a circle cut off at the edge of the mouth.
    face.fill(mouth, ink).add(Shape().circle({0, 29}, 9, red).cropped(mouth));
    return face.scaled(width / 100);
}

Shape smilingStar(double size, Color color) {
    return Shape().blob(starPath(43), color, 9).add(smilingFace(44), {0, 1}).fitted(Rect::around({}, size, size));
}

Shape mascot(double size, Color color) {
    Shape jelly;
    jelly.stroke("M6-40V-72", ink, 5).blob(outline("M6-73Q22-72 27-56Q18-63 6-62Z"), ink, 2);
    jelly.fill(
        "M-50 30C-52-20-34-44 0-44C34-44 52-20 50 30Q50 46 34 44Q25 51 16 45Q0 53-16 45Q-25 51-34 44Q-50 46-50 30Z",
        color);
    jelly.stroke("M-36-10Q-32-28-16-33", lighter(color, 0.55), 6).oval({-37, -17, 74, 56}, lighter(color, 0.62));
    return jelly.add(smilingFace(64), {0, 7}).fitted(Rect::around({}, size, size));
}

} // namespace wt::content
