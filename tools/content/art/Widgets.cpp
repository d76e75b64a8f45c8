/*
 * Composes the controls and cards of the interface from Shape primitives. sign() and lettering
 * supply what goes on the buttons, panel() is the base of pictureCard(), and figureGroup() makes a
 * subject for such a card. Signs and buttons are drawn around the origin, while panels and cards
 * are laid out inside the rectangle they are given.
 */
#include "content/art/Widgets.h"

#include "content/art/Figures.h"

namespace wt::content {

using namespace palette;

Shape sign(Sign kind, Color color) {
    Shape shape;
    switch (kind) {
    case Sign::Home: return shape.blob(outline("M0-23L23-2H16V20H7V6H-7V20H-16V-2H-23Z"), color, 3);
    case Sign::Back: return shape.stroke("M20 0H-18M-2-18L-20 0L-2 18", color, 11);
    case Sign::Next: return shape.stroke("M-7-20L13 0L-7 20", color, 12);
    case Sign::Previous: return sign(Sign::Next, color).mirrored();
    case Sign::Skip: return shape.blob(outline("M-17-16L6 0L-17 16Z"), color, 4).stroke("M18-16V16", color, 8);
    case Sign::Play: return shape.blob(outline("M-11-19L20 0L-11 19Z"), color, 5);
    case Sign::Pause: return shape.stroke("M-11-16V16M11-16V16", color, 13);
    case Sign::Replay:
        return shape.stroke("M13-14A19 19 0 1 0 19 4", color, 9).blob(outline("M22-22L23-6L7-7Z"), color, 2);
    case Sign::Close: return shape.stroke("M-15-15L15 15M15-15L-15 15", color, 11);
    case Sign::Tick: return shape.stroke("M-19 1L-6 15L19-14", color, 11);
    case Sign::Download: return shape.stroke("M0-22V6M-14-6L0 8L14-6M-18 22H18", color, 9);
    case Sign::Gear:
        // The teeth reach from 15 to 27 units out and the ring below covers 8 to 20, so they
        // overlap by 5 and leave a hole of radius 8.
        for (int i = 0; i < 8; ++i) shape.add(Shape().box({-6, -27, 12, 12}, color, 3), {}, 1, i * 45);
        return shape.stroke(circlePath({}, 14), color, 12);
    }
    return shape;
}

// The coloured oval shares its top with the dark disc but ends at 40 instead of 45, which leaves a
// dark crescent as the lower edge. The picture moves up 2 to sit near the oval's middle.
Shape roundButton(const Shape& picture, Color color) {
    return Shape()
        .circle({}, 50, white)
        .circle({}, 45, darker(color, 0.22))
        .oval({-43.5, -45, 87, 85}, color)
        .add(picture, {0, -2});
}

Shape pillButton(std::string_view text, Color color, double width, double height) {
    const Rect box = Rect::around({}, width, height);
    Shape word = lettering(text, height * 0.48, white);
    // Only long words shrink: at width 240 the limit is 192, so a word 256 wide is scaled by 0.75.
    if (word.bounds().width > width * 0.8) word = word.scaled(width * 0.8 / word.bounds().width);
    Shape shape;
    shape.box(box, darker(color, 0.22), height / 2).box({box.x, box.y, width, height * 0.92}, color, height / 2);
    return shape.add(word, {0, -height * 0.03});
}

Movie twoFrameButton(const Shape& up) {
    Movie button(2);
    button.add(up).key(2, {.tint = ink.withAlpha(0.3)});
    return button.stopAt(1);
}

Shape panel(const Rect& box, Color rim, Color fill) {
    // `edge` is both the rim's thickness and the drop of the shadow. The face is shorter by that
    // much, so face and shadow together end at the bottom of the box. The fill's radius is smaller
    // by `edge` too, which keeps the rim even around the corners.
    const double edge = std::min(box.width, box.height) * 0.028, radius = edge * 5;
    const Rect face{box.x, box.y, box.width, box.height - edge};
    return Shape()
        .box(face.moved({0, edge}), ink.withAlpha(0.18), radius)
        .box(face, rim, radius)
        .box(face.grown(-edge), fill, radius - edge);
}

Shape pictureCard(const Rect& box, Scenery scenery, const Shape& subject, std::string_view caption) {
    const double edge = std::min(box.width, box.height) * 0.04, captionHeight = caption.empty() ? 0 : box.height * 0.15;
    // Of the 2.7 edges, one lies above the window and one below; the other 0.7 is the panel's
    // shadow strip, as 0.028 / 0.04 = 0.7. Change one factor and the margins become uneven.
    const Rect window{box.x + edge, box.y + edge, box.width - 2 * edge, box.height - 2.7 * edge - captionHeight};
    Shape card = panel(box, white, white);
    card.add(backdrop(scenery, window).cropped(Path::rectangle(window, edge * 2.6)));
    card.add(
        subject.fitted(Rect::around(window.centre() + Point{0, edge / 3}, window.width * 0.84, window.height * 0.8)));
    if (caption.empty()) return card;
    Shape words = lettering(caption, captionHeight * 0.72, ink);
    const bool descends = caption.find_first_of("gjpqy,") != std::string_view::npos;
    words = words.scaled(std::min(1.0, window.width * 0.94 / words.bounds().width));
    // A caption with hanging letters sits a little lower in the strip under the window.
    return card.add(words, {box.centre().x, window.bottom() + (captionHeight + edge) * (descends ? 0.54 : 0.46)});
}

Shape figureGroup(const std::vector<std::string>& names) {
    // Puts the lowest point at y = 50, so that figures of different heights share one ground.
    const auto standing = [](const Shape& shape, double x) { return shape.moved({x, 50 - shape.bounds().bottom()}); };
    Shape group;
    if (names.size() > 1) group.add(standing(figure(names[1], 62), 68));
    if (names.size() > 2) group.add(standing(figure(names[2], 62), -68));
    // Added last, the first figure overlaps its neighbours. An empty list throws here, and names
    // after the third are ignored.
    return group.add(standing(figure(names.at(0), 100), 0));
}

Movie downloadBadge(double size) { return Movie::of(roundButton(Sign::Download, green).scaled(size / 100)); }

Shape pointingHand(double size) {
    const Shape hand = figure("backhand-index-pointing-up", size).rimmed(white, size * 0.03);
    // Turning is about the origin, so the hand is moved first: its top comes to y = 0 and the tip
    // stays there while the hand tilts.
    return hand.moved({size * 0.06, -hand.bounds().y}).turned(-20);
}

} // namespace wt::content
