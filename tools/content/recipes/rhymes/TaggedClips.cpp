/*
 * Builds the clips whose behaviour in a scene depends on frame labels and on endings in the names
 * of their children. Most wrap tappable figures in an outer clip, so that the figure's own answer
 * to a tap and the movement of its holder stay on separate timelines. The strings used as labels
 * and name endings are the interface to the player, so they can't be reworded freely. A caller
 * adds the result with Scene::tagged, giving the tag that the header lists for that builder.
 */
#include "content/recipes/rhymes/TaggedClips.h"

namespace wt::content {

Movie onlySound(const Art& art, const std::string& sharedSound) {
    return Movie::of(art).label(1, tapSoundLabel(sharedSound, "OPS")).needs({sharedSound});
}

// The path is keyed at `frames`, but its clip runs to 3000 frames, so that the figure has long
// arrived before the timeline could come round and start the journey again.
Movie traveller(const Shape& shape, const std::string& sharedSound, Point way, int frames) {
    constexpr int longerThanAnyScene = 3000;
    Movie path(longerThanAnyScene);
    path.add(tappableFigure(shape, sharedSound, Gesture::Wiggle), "traveller_TAP")
        .key(frames, {.x = way.x, .y = way.y});
    return path.label(1, "tapplay");
}

// Frame 1 rests. Frame 2 holds the figure at 1.2 times its size and carries one label for each
// tick, and by frame 8 it is back to normal. With no ticks the clip has no cue, but its figure
// still takes taps.
Movie cued(const Shape& shape, const std::string& sharedSound, const std::vector<int>& ticks) {
    constexpr int frames = 8;
    Movie clip(frames);
    clip.add(tappableFigure(shape, sharedSound), "cued_TAP").key(2, {.scaleX = 1.2, .scaleY = 1.2}).key(frames, {});
    for (const int tick : ticks) clip.label(2, std::to_string(tick));
    return clip.label(1, "stop");
}

// Ticks run at two per unit of a note's start and count from 1: a start of 0 gives lround(0.5) =
// 1, and a start of 3 gives lround(6.5) = 7. The first note of the word's first syllable decides.
// Only the sung text is lowered, so `word` must be in lower case already; a word that is not sung
// gives an empty list.
std::vector<int> ticksOf(const Song& song, std::string_view word) {
    std::vector<int> ticks;
    for (const Song::Line& line : song.lines())
        for (const SungWord& sung : line.words)
            if (lowerCase(sung.text) == word)
                ticks.push_back(int(std::lround(2 * sung.syllables.front().front().start + 0.5)));
    return ticks;
}

Movie crossing(const Shape& shape, const std::string& sharedSound, std::string_view mover, double from) {
    // A mover comes back in at the screen's width in pixels. Enlarged, that lies beyond the scene on any screen.
    constexpr double enlarged = 1.4;
    // Shape and offset are divided by the factor by which the holder is enlarged, so they come out
    // as asked: a `from` of 140 is placed at 100 and shown at 140.
    Movie lane;
    lane.add(tappableFigure(shape.scaled(1 / enlarged), sharedSound), fmt::format("mover_TAP{}", mover))
        .at({from / enlarged, 0});
    Movie holder;
    holder.add(lane, "lane_MULTI").scale(enlarged);
    return holder;
}

// Frame 1 rests, frames 2 to 23 swing to one side and 24 to 45 to the other. Each swing turns 30
// degrees by its seventh frame, goes 15 the opposite way and ends level. The two touch areas meet
// at x = 0, so they cover the whole shape only if it is centred there. The shape is first moved so
// that its top lies on the origin, which makes it turn about the point it hangs from.
Movie swinging(const Shape& shape, const std::string& sharedSound) {
    constexpr int swayFrames = 20, side = 22, left = 2, right = left + side;
    const Shape hanging = shape.moved({0, -shape.bounds().y});
    Movie pose = looping(hanging, Gesture::Sway, swayFrames);
    pose.label(1 + swayFrames / 4, "ONLEFT").label(swayFrames * 3 / 4, "ONRIGHT");

    Movie clip(right + side);
    const Placed bell = clip.add(pose, "pose_SYNCINNER");
    const Rect box = hanging.bounds();
    for (const auto& [name, start, turn] : {std::tuple{"ONLEFT", left, 30.0}, {"ONRIGHT", right, -30.0}}) {
        bell.key(start, {}).key(start + 6, {.rotation = turn}).key(start + 14, {.rotation = -turn / 2});
        bell.key(start + side - 1, {});
        clip.add(Movie().touchArea(Path::rectangle({turn > 0 ? box.x : 0, 0, box.width / 2, box.height})), name);
        clip.label(start, name).label(start + 1, tapSoundLabel(sharedSound));
    }
    return clip.label(1, "stop").needs({sharedSound});
}

// Things stand 150 apart about the middle: three of them go at -150, 0 and 150. The jump is keyed
// on the whole row, which is why tray and things move together, while each thing keeps its own
// pop.
Movie trayOf(const std::vector<Shape>& things, const std::string& sharedSound) {
    constexpr int frames = 26;
    constexpr double step = 150;
    const double width = step * double(things.size());
    Movie row;
    row.add(Shape().box(Rect::around({0, 8}, width + 30, 22), palette::teal, 11));
    for (int i = 0; i < int(things.size()); ++i)
        row.add(tappableFigure(things[i], sharedSound, Gesture::Pop), numbered("thing", i, "_TAP_M"))
            .at(onGround(things[i], (i + 0.5) * step - width / 2, 0));
    Movie holder(frames);
    gesture(holder.add(row, "tray_MULTI"), Gesture::Bounce, 1, frames, 120);
    return holder.label(1, "stop");
}

} // namespace wt::content
