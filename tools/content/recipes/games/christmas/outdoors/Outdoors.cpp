/*
 * Draws the travellers, sleigh, reindeer and snowy scenery for the outdoor games. A traveller is
 * put together from head, coat, sleeves and boots, each drawn about its own joint; `moving`
 * animates the parts and `standing` sets them in a still pose. Cyclic motion goes through `swing`,
 * which starts and ends on the same pose so that a movie can loop without a jump. The scenery is
 * drawn at a fixed size and then scaled to the height asked for.
 */
#include "content/recipes/games/christmas/outdoors/Outdoors.h"

#include "platform/core/Random.h"

namespace wt::content::christmas::outdoors {
namespace {

using namespace palette;

// Places for the right side of the body; the left side uses the same x with its sign turned.
constexpr Point neck{0, -118}, shoulder{48, -98}, hip{25, -5};

/// Its origin is the neck.
Shape headOf(const Traveller& who) {
    if (!who.needsHat) return figure(who.head, 190).moved({4, -74});
    // A head with an added hat is fitted to a box 190 wide, so that it comes out about as large as
    // one that has its hat already.
    return figure(who.head, 150).add(santaHat(84), {20, -52}, 1, 18).fitted({-95, -166, 190, 176});
}

Shape coatOf(const Traveller& who) {
    Shape coat;
    coat.fill("M-66 4Q-70-126 0-126Q70-126 66 4Z", who.coat).box({-8, -120, 16, 120}, cream);
    coat.box({-65, -50, 130, 20}, darker(who.coat, 0.6), 5).box({-14, -53, 28, 26}, yellow, 6);
    return coat.box({-72, -10, 144, 22}, cream, 11).box({-46, -130, 92, 26}, cream, 13);
}

Shape sleeveOf(const Traveller& who) {
    Shape sleeve;
    return sleeve.stroke("M0 0V46", darker(who.coat, 0.14), 34)
        .circle({0, 68}, 17, yellow)
        .box({-19, 42, 38, 16}, cream, 8);
}

Shape boot() { return Shape().stroke("M0 0V34", ink, 30).box({-16, 28, 42, 24}, ink, 12); }

/// From `first` to `second` and back, `beats` times in all the frames.
void swing(const Placed& part, const Pose& first, const Pose& second, int frames, int beats) {
    // Sets `2 * beats + 1` keys: 18 frames with one beat give `first` at 1, `second` at 9 and
    // `first` again at 18. Multiplying before dividing puts the last key exactly on `frames`.
    // `beats` must be at least 1, as it is a divisor.
    for (int half = 0; half <= 2 * beats; ++half)
        part.key(1 + half * (frames - 1) / (2 * beats), half % 2 ? second : first);
}

} // namespace

Movie moving(const Traveller& who, const Movement& movement) {
    const int frames = movement.frames, beats = movement.beats;
    Movie body(frames);
    for (const double side : {-1, 1}) {
        // When the limbs alternate, the left sleeve starts at the other end of its swing, so one
        // arm goes forward as the other goes back.
        const bool late = movement.alternating && side < 0;
        const auto limb = [&](const Shape& shape, Point joint, double from, double to) {
            if (late) std::swap(from, to);
            swing(body.add(shape).at({side * joint.x, joint.y}), {.rotation = -side * from}, {.rotation = -side * to},
                  frames, beats);
        };
        const double stride = movement.alternating ? side * movement.legs : movement.legs;
        // With 26 for the legs, alternating boots swing from -26 to 26 on the right and from 26 to
        // -26 on the left. Otherwise both start straight and swing out as mirror images.
        swing(body.add(boot()).at({side * hip.x, hip.y}), {.rotation = movement.alternating ? -stride : 0},
              {.rotation = movement.alternating ? stride : -side * stride}, frames, beats);
        limb(sleeveOf(who), shoulder, movement.armsFrom, movement.armsTo);
    }
    // Added after the limbs so that the coat hides the tops of sleeves and boots.
    body.add(coatOf(who));
    gesture(body.add(headOf(who)).at(neck), movement.head, 1, frames, 120);
    if (movement.hop == 0) return body;

    // The hop moves a second movie around the body, so it adds to the swing of the limbs. Both
    // have the same length and beats and stay in step.
    Movie hopping(frames);
    swing(hopping.add(body), {}, {.y = -movement.hop}, frames, beats);
    return hopping;
}

Shape standing(const Traveller& who) {
    Shape whole;
    for (const double side : {-1, 1})
        whole.add(boot(), {side * hip.x, hip.y}).add(sleeveOf(who), {side * shoulder.x, shoulder.y}, 1, -side * 50);
    return whole.add(coatOf(who)).add(headOf(who), neck);
}

Shape sleighSide() {
    constexpr Color gold = 0xFFB02E;
    // Used twice, as the start of the red body and alone as the yellow trim, so that the two
    // follow the same edge.
    const char* rim = "M-425-128Q-385-128-378-76H-215Q-165-76-155-20Q-145 28-95 28H70Q118 28 128-34";
    Shape sleigh;
    sleigh.stroke("M-330 125V165M-130 125V165M50 125V165", darker(gold, 0.2), 14);
    sleigh.stroke("M-430 166H130Q182 166 180 122Q176 100 156 108", gold, 17);
    sleigh.fill(std::string(rim) + "Q160 40 120 100Q100 132 50 132H-330Q-410 132-415 30Z", red);
    sleigh.stroke("M-350 100H70", lighter(red, 0.35), 8).stroke(rim, yellow, 17);
    sleigh.circle({-425, -128}, 19, yellow).circle({128, -38}, 17, yellow);
    return sleigh.add(Shape().blob(starPath(42), cream, 6), {-290, 16});
}

Movie reindeerTeam() {
    constexpr int frames = 9;
    constexpr Color fur = 0xC98850;
    Movie team(frames);
    team.add(Shape().stroke("M135 20Q210 70 340 30", darker(brown, 0.2), 6));
    // The first two legs are the far pair, drawn darker and behind the near pair. `n` goes up in
    // the line for `kick`, so the shade must be chosen before it.
    for (int n = 0; const double x : {252, 338, 272, 356}) {
        const Shape leg = Shape().stroke("M0 0V74", darker(fur, n < 2 ? 0.2 : 0), 20).box({-11, 72, 24, 16}, ink, 5);
        // The legs of a pair kick in opposite directions: one is at 32 on frame 3, at -32 on frame
        // 7 and near -11 on the last, on its way back to rest.
        const double kick = n++ % 2 ? 32 : -32;
        team.add(leg)
            .at({x, 86})
            .key(3, {.rotation = kick})
            .key(7, {.rotation = -kick})
            .key(frames, {.rotation = -kick / 3});
    }
    Shape deer;
    deer.oval({212, 14, 34, 26}, cream).box({228, 16, 146, 92}, fur, 46).stroke("M350 50L366-30", fur, 50);
    deer.stroke("M352-84L338-146M344-118L316-130M382-86L394-148M389-120L416-134", darker(brown, 0.25), 11);
    deer.add(Shape().oval({-26, -12, 52, 24}, darker(fur, 0.15)), {322, -78}, 1, 25).circle({368, -52}, 46, fur);
    deer.oval({368, -58, 66, 50}, lighter(fur, 0.55)).circle({432, -42}, 15, red).circle({428, -47}, 4, white);
    deer.oval({370, -76, 13, 18}, ink).circle({378, -71}, 2.6, white).stroke("M388-28q12 10 26 4", ink, 3.5);
    deer.box({272, 14, 50, 58}, green, 14).stroke("M332 4Q356 22 382 10", red, 13).circle({366, 28}, 11, yellow);
    // The body comes after the legs and covers their tops. It rises by 9 at frame 5 and is down
    // again at 9.
    swing(team.add(deer), {}, {.y = -9}, frames, 1);
    // Puffs of snow along the runner, 105 apart, which drift back, rise by 26 or 44 in turn and
    // fade.
    for (int n = 0; n < 5; ++n)
        team.add(Shape().circle({}, 15, 0xC5DEF7).circle({}, 12, white))
            .at({-350.0 + 105 * n, 152})
            .span(2, frames)
            .key(2, {}, Blend::Out)
            .key(frames, {.x = -80, .y = -26.0 - n % 2 * 18, .alpha = 0.2});
    return team;
}

Shape snowyFir(double height) {
    const Shape cap = Shape().blob(outline("M0-97L-9-80Q-4-76 0-80Q4-76 9-80Z"), white, 3);
    // Drawn 100 high and then scaled, so the lines of snow grow thicker along with the tree.
    return fir(100, 0x3FB582).add(cap).stroke("M-13-52Q0-46 13-54M-19-26Q0-19 19-28", white, 3).scaled(height / 100);
}

Shape snowyHouse(double height, Color walls) {
    Shape cottage;
    cottage.box({17, -98, 13, 30}, darker(red, 0.3), 2).box({14, -101, 19, 7}, white, 3);
    cottage.add(house(100, walls, darker(walls, 0.35))).box({9, -41, 16, 16}, yellow, 2);
    // The divisor of 103 takes in the line of snow on the roof, which peaks at 98 and is 10 wide.
    return cottage.stroke("M-45-62L0-98L45-62", white, 10).scaled(height / 103);
}

// One flake in each column of 34, at a random height and size, so the flakes spread evenly across.
// The seed makes the pattern repeatable. A box 1400 wide gets 40 flakes and one 40 wide or less
// gets none.
Shape snowfall(const Rect& box, int seed) {
    Random random(seed);
    Shape flakes;
    // The margin of 20 keeps flakes, at most 7 in radius, from being cut at the sides of a tile.
    for (double x = box.x + 20; x < box.right() - 20; x += 34)
        flakes.circle({x, random.between(box.y + 10, box.bottom() - 10)}, random.between(3, 7), white.withAlpha(0.85));
    return flakes;
}

} // namespace wt::content::christmas::outdoors
