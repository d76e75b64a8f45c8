/*
 * Builds pictures and small clips out of shapes, lettering and figures, each returned by value and
 * sharing no state. The still ones are plain shapes, which a caller can add to others or animate;
 * the moving ones are clips whose frames carry either a gesture or a state that the game chooses.
 */
#include "content/recipes/games/GamePieces.h"

namespace wt::content::pieces {

using namespace palette;

Movie titlePicture(const Rect& box, Scenery scenery, std::string_view title, const Shape& hero, const Shape& other) {
    // All places count from the middle of the box, so a larger box shows more backdrop without
    // moving the title, the figures or the button.
    const Point middle = box.centre();
    Movie home;
    home.add(backdrop(scenery, box));
    home.add(rainbowLettering(title, 116)).at(middle + Point{20, -195});
    home.add(bobbing(hero)).at(middle + Point{-290, 70});
    // Only this figure is fitted, to 220 by 220; the hero keeps the size it comes with.
    home.add(swaying(other.fitted(Rect::around({}, 220, 220)))).at(middle + Point{310, 80});
    home.add(looping(roundButton(Sign::Play, green).scaled(1.9), Gesture::Pop, 48)).at(middle + Point{15, 110});
    return home;
}

Movie rejoicing(const Shape& picture, int frames) {
    Movie movie(frames);
    // With 60 frames it pops on 1 to 20, wiggles on 22 to 56 and then holds still. Below ten
    // frames the second gesture has no length left.
    gesture(gesture(movie.add(picture), Gesture::Pop, 1, frames / 3), Gesture::Wiggle, frames / 3 + 2, frames - 4);
    return movie;
}

Movie memoryCard(const std::string& face) {
    constexpr Rect box = Rect::around({}, 210, 260);
    const auto faceUp = [&](Color rim) { return panel(box, rim).add(figure(face, 160)); };
    Movie card(24);
    card.add(panel(box, white, orange).add(smilingStar(130))).only(1);
    card.add(faceUp(blue)).only(2);
    card.add(faceUp(red)).only(3).rotation(5);
    // The match pops on frames 4 to 16 and fades on 17 to 24, so the card is gone at the end.
    fadeOut(gesture(card.add(faceUp(green)).span(4, 24), Gesture::Pop, 4, 16), 17, 24);
    return card;
}

Movie numberedDot(int number) {
    return looping(Shape()
                       .circle({}, 50, white)
                       .circle({}, 43, darker(brightColor(number - 1), 0.1))
                       .add(lettering(std::to_string(number), 56, white)),
                   Gesture::Pop, 20);
}

Shape dotPicture(const std::vector<Point>& dots, Color body, const Shape& details) {
    Path path;
    // There must be at least one dot, as front() of an empty list is undefined.
    path.moveTo(dots.front());
    for (std::size_t i = 1; i < dots.size(); ++i) path.lineTo(dots[i]);
    return Shape().blob(path.close(), body, 22).add(details);
}

Shape bubble(double radius) {
    return Shape()
        .circle({}, radius - 2, {0xFFFFFF, 0.25})
        .stroke(circlePath({}, radius - 2), {0xFFFFFF, 0.8}, 4)
        .circle(Point{-0.45, -0.5} * radius, radius * 0.13, white);
}

Shape bucket(Color color, const Shape& badge) {
    return Shape()
        .blob(outline("M-115-80H115L90 90H-90Z"), color, 12)
        .box({-135, -104, 270, 44}, lighter(color, 0.35), 22)
        .add(badge, {0, 20});
}

Shape mudSplash() {
    return Shape()
        .circle({}, 36, brown)
        .circle({30, 14}, 24, brown)
        .circle({-28, 18}, 20, brown)
        .circle({-40, -26}, 9, brown);
}

Movie sponge() {
    Movie sponge(24);
    gesture(sponge.touchArea(circlePath({}, 70)).add(figure("sponge", 140)), Gesture::Shake, 1, 24);
    // The foam is a clip of its own beside the shaking picture, so code can change it by name.
    sponge.add(Movie::of(figure("bubbles", 130)), "lather").at({-20, -20});
    return sponge;
}

} // namespace wt::content::pieces
