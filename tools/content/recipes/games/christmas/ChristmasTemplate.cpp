/*
 * Turns a game's Cover into its menu card, home picture and loading scene, and draws the hat and
 * bauble that the games reuse. Each scene fits the cover's figures into boxes of its own, so a
 * game need not draw them at a particular size. The scenes are laid out from the centre of the box
 * they are given, which lets the same code serve a centred origin and a top-left one.
 */
#include "content/recipes/games/christmas/ChristmasTemplate.h"

namespace wt::content::christmas {

using namespace palette;

// The lambda captures the function pointer by value, so the card can still be drawn after this
// call returns. The cover is built anew whenever a card is drawn, not at registration. The hero's
// box ends at x = 100 and the companion's starts at 105; both end at y = 100, on a common ground
// line.
void addChristmasGame(Content& content, const std::string& className, Cover (*cover)(), Movie (*art)()) {
    const auto card = [cover](const Rect& box) {
        const Cover drawn = cover();
        Shape subject = drawn.hero.fitted(Rect::around({}, 200, 200));
        subject.add(drawn.companion.fitted(Rect::around({175, 30}, 140, 140)));
        return pictureCard(box, drawn.scenery, subject, drawn.title);
    };
    addGame(content, {className, art, card, Section::Christmas});
}

// For screenBox the title's middle is at (0, -215); for cornerBox, whose centre is (900, 400), it
// is at (900, 185). The figures' boxes span x from -490 to -150 and from 185 to 475 about the
// centre, which leaves the middle free for the button and keeps both inside a 4:3 view.
Movie homePicture(const Cover& cover, const Rect& box) {
    const Point middle = box.centre();
    Movie home;
    home.add(backdrop(cover.scenery, box));
    home.add(rainbowLettering(cover.title, 130).fitted(Rect::around({}, 820, 130))).at(middle + Point{0, -215});
    home.add(bobbing(cover.hero.fitted(Rect::around({}, 340, 380)))).at(middle + Point{-320, 115});
    home.add(swaying(cover.companion.fitted(Rect::around({}, 290, 310)))).at(middle + Point{330, 130});
    home.add(looping(roundButton(Sign::Play, green).scaled(1.9), Gesture::Pop, 48)).at(middle + Point{10, 130});
    return home;
}

Movie loadingBar(int frames) {
    constexpr int count = 7;
    Movie bar(frames);
    bar.add(Shape().box(Rect::around({}, 760, 124), night.withAlpha(0.3), 62));
    for (int n = 0; n < count; ++n) {
        // Multiplying before dividing keeps the integer rounding small. With 47 frames the first
        // bauble pops in over frames 2 to 8 and the last over 34 to 40, so the full row is seen
        // before the bar stops. Fewer than 9 frames would make the factor negative.
        const int from = 2 + n * (frames - 9) / count;
        popIn(bar.add(bauble(92, brightColor(n))).at({(n - count / 2) * 100.0, 0}), from, from + 6);
    }
    return bar.stopAt(frames);
}

Movie loadingAnimation(const Cover& cover, int frames, const Rect& box, bool withBar) {
    Movie loading(frames);
    loading.add(backdrop(cover.scenery, box));
    loading.add(looping(cover.hero.fitted(Rect::around({}, 380, 380)), Gesture::Bounce, 22, 300))
        .at(box.centre() + Point{0, -40});
    // The bar begins on frame 2, so it is one frame shorter than the scene: 47 frames fill 2 to
    // 48.
    if (withBar) loading.add(loadingBar(frames - 1)).at(box.centre() + Point{0, 260}).span(2, frames);
    return loading;
}

// The width is that of the brim, not of the whole hat: at 100 the brim ends at x = 50, but the
// bobble reaches 67.
Shape santaHat(double width) {
    Shape hat;
    hat.fill("M-44-6C-38-52-8-74 22-66C42-60 56-44 60-26L44-22C40-32 36-36 32-36C38-26 42-16 44-6Z", red);
    hat.box({-50, -13, 100, 24}, 0xDDE3F2, 12).box({-50, -13, 100, 20}, white, 10);
    return hat.circle({55, -20}, 12, 0xDDE3F2).circle({54, -21}, 10.5, white).scaled(width / 100);
}

// The ball sits 8 below the origin to make room for the ring, so at size 100 the ornament runs
// from y = -50 to 50. The size is thus the full height, and the ball is only 84 wide.
Shape bauble(double size, Color color) {
    const Path ball = circlePath({0, 8}, 42);
    Shape shape;
    shape.stroke(circlePath({0, -43}, 5), darker(yellow, 0.2), 4).box({-11, -41, 22, 12}, yellow, 3).fill(ball, color);
    // The zigzag runs past the ball on both sides and is trimmed to it. It is a Shape of its own
    // so that the crop leaves the ring and cap alone.
    shape.add(Shape().stroke("M-48 6L-32 20L-16 8L0 22L16 8L32 20L48 6", white.withAlpha(0.9), 7).cropped(ball));
    return shape.oval({-26, -22, 20, 13}, white.withAlpha(0.55)).scaled(size / 100);
}

} // namespace wt::content::christmas
