/*
 * Builds tappable clips and the scenes that hold them. A picture gets its breathing and touch area
 * from alive, its gesture and sound from puppet, and its place from Set, which takes positions as
 * seen from the focus and shifts them into the clip's own coordinates. Backdrops have to be
 * painted before figures are put, since what is added later lies on top; sceneAFrame then gathers
 * the finished sets under one root.
 */
#include "content/recipes/bespoke/Puppets.h"

#include "content/art/Characters.h"
#include "platform/core/Random.h"

namespace wt::content::puppets {

using namespace palette;

Movie& soundOn(Movie& clip, int frame, const std::string& sharedSound) {
    // With an empty name the clip comes back untouched, with neither label nor need.
    return sharedSound.empty() ? clip : clip.label(frame, tapSoundLabel(sharedSound)).needs({sharedSound});
}

Movie alive(const Shape& shape) {
    const Rect box = shape.bounds();
    // The period follows the width and runs from 48 to 76 frames, so that pictures of different
    // widths seldom breathe in step: a width of 100 gives 48 + 13 = 61.
    return breathing(Movie::of(shape).touchArea(Path::ellipse(box.grown(8))), 48 + int(box.width) % 29);
}

Movie puppet(const Art& art, const std::string& sharedSound, const Antic& antic) {
    Movie clip(antic.frames);
    gesture(clip.add(art).at(antic.at), antic.gesture, 1, std::min(antic.frames, 28));
    return soundOn(clip, 3, sharedSound);
}

Shape smilingSun() { return sun(52).add(smilingFace(66)); }
Shape smilingCloud() { return cloud(230).add(smilingFace(70), {0, -8}); }

Set& Set::paint(const Shape& scenery) {
    clip_.add(scenery.cropped(Path::rectangle(area()))).at(focus_);
    return *this;
}

Set& Set::paint(const Country& country) {
    const Rect box = area();
    const double y = country.horizon, swell = country.variant % 2 ? 26 : -26;
    Random random(country.variant + 1);
    Shape land;
    land.gradient(Path::rectangle({box.x, box.y, box.width, y + 40 - box.y}), country.sky, country.haze);
    for (const double x : {-600, -170, 210, 640})
        land.add(cloud(random.between(100, 160), {0xFFFFFF, 0.6}), {x, y - random.between(90, 190)});
    for (const double x : {-380, 30, 450})
        land.add(cloud(random.between(170, 240), {0xFFFFFF, 0.7}), {x, y - random.between(410, 540)});
    land.fill(rolling(box, y - 10, swell, 2), 0xBDEBA0).fill(rolling(box, y + 45, -swell / 2, 1), 0xA3E17F);
    for (const double x : {-660, -570, 590, 680})
        land.add(tree(random.between(130, 210), country.variant % 3 ? 0x56C271 : 0x6CCB7A), {x, y + 85});
    land.fill(rolling(box, y + 105, 10, 2), grass);
    // Flowers stay on the hills: the lyrics need plain grass behind them.
    for (int i = 0; i < 30; ++i)
        land.add(flower(24, std::array{white, pink, yellow}[i % 3]),
                 {box.x + box.width * (i + 0.5) / 30, y + random.between(75, 135)});
    return paint(land);
}

Placed Set::put(const Art& art, std::string_view name, Point at) {
    // The last frame of the clip is the one for figures: the second if the set was made with
    // `figuresFrom` 2, the first by default.
    return clip_.add(art, name).at(focus_ + at).only(clip_.frames());
}

Movie sceneAFrame(const std::vector<std::pair<std::string, Set>>& scenes) {
    Movie root(int(scenes.size()));
    root.add(Shape().box({0, 0, 4200, 2600}, grass).box({0, 0, 4200, 100}, Country().sky));
    for (int frame = 1; const auto& [name, set] : scenes) root.add(set.clip(), name).only(frame++);
    return root.stopAt(1);
}

} // namespace wt::content::puppets
