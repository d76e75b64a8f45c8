/*
 * Builds the moving pieces that carol scenes are put together from: touchable figures, bare tap
 * areas, a pointing hand, houses, firs, a sleigh and falling snow. The functions share no state;
 * each returns a finished Movie or Shape for the caller to place. shakingFir leans on actor for
 * its touch area and gesture. In actor and litHouse frame 1 is the picture at rest, and movement
 * or light begins on frame 2.
 */
#include "content/recipes/christmas/SongPieces.h"

#include "platform/core/Random.h"

namespace wt::content::carols {

using namespace palette;

Movie actor(const Shape& picture, int frames, Gesture kind) {
    Movie clip(frames);
    const Rect box = picture.bounds();
    clip.touchArea(Path::ellipse(box.grown(12)));
    // Starting the gesture on frame 2 leaves frame 1 as the still picture. The larger side of the
    // bounds is handed over as the figure's size.
    gesture(clip.add(picture), kind, 2, frames, std::max(box.width, box.height));
    return clip;
}

Movie tapArea(const Rect& box) { return Movie().touchArea(Path::rectangle(box)); }

Movie pointingHint(int frames) {
    Movie clip(frames);
    const Placed hand = clip.add(pointingHand(90)).passesInput();
    // The hand is down at frames 1, 13, 25 and 37 and up by 28 at 7, 19, 31 and 43. The fade
    // starts at frames - 8, so a clip shorter than 52 frames would start it no later than the last
    // bob.
    for (int bob = 0; bob < 4; ++bob) hand.key(1 + bob * 12, {}).key(7 + bob * 12, {.y = -28});
    hand.key(frames - 8, {}).key(frames, {.alpha = 0});
    return clip;
}

Movie litHouse(double height, Color walls, Color roof, int lightFrames, bool smokes) {
    const int frames = 1 + lightFrames;
    Movie clip(frames);
    const double w = height * 0.9;
    Shape building;
    building.box({-w / 2, -height * 0.6, w, height * 0.6}, walls, 8)
        .fill(Path::polyline({{-w / 2 - 18, -height * 0.58}, {0, -height}, {w / 2 + 18, -height * 0.58}}), roof)
        .box({w * 0.18, -height * 0.98, w * 0.14, height * 0.26}, darker(walls, 0.3))
        .box({-w * 0.08, -height * 0.28, w * 0.16, height * 0.28}, darker(roof, 0.2), 6)
        .fill(Path::polyline({{-w * 0.2, -height * 0.85}, {0, -height}, {w * 0.2, -height * 0.85}}), white)
        .oval(Rect::around({w * 0.25, -height * 0.99}, w * 0.2, 18), white);
    const Rect windows[] = {{-w * 0.38, -height * 0.48, w * 0.22, height * 0.16},
                            {w * 0.16, -height * 0.48, w * 0.22, height * 0.16}};
    for (const Rect& window : windows) building.box(window, 0x2D3A6B, 6);
    clip.touchArea(Path::rectangle(building.bounds().grown(8)));
    clip.add(building);
    Shape light;
    for (const Rect& window : windows) light.oval(window.grown(26), Color{0xFFE27A, 0.35}).box(window, 0xFFD23F, 6);
    const Placed glow = clip.add(light).span(2, frames);
    // With lightFrames 11 the clip has 12 frames and the glow climbs from 0.15 on frame 2 to full
    // on frame 12. With 1, both keys would land on frame 2, so none are set.
    if (lightFrames > 1) glow.key(2, {.alpha = 0.15}).key(frames, {});
    if (smokes) {
        for (int puff = 0; puff < 3; ++puff)
            clip.add(Shape().circle({}, 16 + 6 * puff, Color{0xF2F2F2, 0.8}), {})
                .at({w * 0.25 + puff * 14, -height * 1.08 - puff * 34})
                .span(2, frames);
    }
    return clip;
}

Movie shakingFir(double height, Color color, int frames) {
    Shape snowy = fir(height, color);
    for (int tier = 0; tier < 3; ++tier)
        snowy.oval(Rect::around({0, -height * (0.32 + 0.22 * tier)}, height * (0.36 - 0.08 * tier), 16), white);
    return actor(snowy, frames, Gesture::Shake);
}

Shape sleighBody(double length, Color color) {
    const double h = length * 0.38;
    Shape body;
    body.stroke(Path::polyline({{-10, 0}, {length + 20, 0}}), ink, 10)
        .stroke(Path::polyline({{length + 20, 0}, {length + 40, -30}}), ink, 10);
    body.fill(
        Path::polyline({{0, -18}, {length * 0.05, -h}, {length * 0.75, -h}, {length, -h * 1.35}, {length * 0.98, -18}}),
        color);
    body.box({length * 0.05, -h * 0.62, length * 0.72, 14}, yellow, 6);
    return body;
}

Movie snowfall(const Rect& box, int frames) {
    constexpr double period = 175;
    Random random(7);
    Shape flakes;
    // A box from 0 to 1050 gets seven rows, starting at -175 and ending with 875. The extra row
    // above the box fills its top while the whole drawing slides down by 175.
    for (double y = box.y - period; y < box.bottom(); y += period)
        for (int i = 0; i < 14; ++i)
            flakes.circle({box.x + (i + random.between(0.1, 0.9)) * box.width / 14, y + random.between(0, period)},
                          random.between(3, 7), Color{0xFFFFFF, 0.85});
    Movie clip(frames);
    // None on frame 1, by whose bounds the scene is fitted.
    clip.add(flakes).passesInput().span(2, frames).key(2, {}, Blend::Linear).key(frames, {.y = period});
    return clip;
}

} // namespace wt::content::carols
