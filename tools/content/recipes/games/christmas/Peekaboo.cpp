/*
 * Builds the art for a peekaboo game in which dressed-up guests hide and then cheer with a gift.
 * One table row drives a guest's head, coat, gift and voice: head, body and arm are assembled by
 * pose, and character pairs a waiting pose with a cheering one. The art stacks the background, the
 * hidden guests, the loading scene and the home picture under fixed instance names. The order of
 * the table matters, because it numbers the guests and the cover picks one by index.
 */
#include "content/art/Characters.h"
#include "content/recipes/games/christmas/ChristmasTemplate.h"

namespace wt::content::christmas {
namespace {

using namespace palette;

struct Guest {
    const char* head; ///< a figure; null for the snowman
    Color coat;
    const char* gift;
    const char* voice;
    bool needsHat = true;
};

constexpr Guest guests[] = {
    {"santa-claus-light", red, "wrapped-gift", "laugh/hohoho", false},
    {"mrs-claus-medium", green, "cookie", "emotions/YipeeGirl1", false},
    {nullptr, blue, "snowflake", "laugh/LaughMan9"},
    {"polar-bear", teal, "bell", "laugh/LaughMan7"},
    {"fox", green, "lollipop", "emotions/WooHooCartoon3"},
    {"bear", purple, "drum", "emotions/YipeeMan1"},
    {"panda", orange, "christmas-tree", "laugh/LaughBoy1"},
    {"cat-face", pink, "ribbon", "emotions/YipeeBaby2"},
    {"dog-face", blue, "socks", "laugh/LaughBoy3"},
    {"mouse-face", red, "glowing-star", "laugh/LaughBoy7"},
};

/// Only the top 178 units show in a peek, so the eyes lie above y = -240.
constexpr Rect guestBox = Rect::around({}, 640, 800);
// The head's box is 262 high from -238, so here it spans y = -398 to -136. That is just inside the
// top of guestBox, and a peek of 178 units, down to y = -222, shows about two thirds of it.
constexpr Point neck{0, -160};

/// Its origin is the neck.
Shape head(const Guest& guest) {
    // A null name must not reach figure, so the snowman's head is built from circles instead.
    Shape face = guest.head ? figure(guest.head, 250)
                            : Shape().circle({}, 112, 0xC5D8EE).circle({}, 106, white).add(smilingFace(150), {0, 10});
    // The hat goes on before the fit, so head and hat together fill the same box for every guest.
    // Added afterwards, it would rise out of the part that a peek shows.
    if (guest.needsHat) face.add(santaHat(130), {42, -84}, 1, 22);
    return face.fitted({-160, -238, 320, 262});
}

// The hem lies at y = 400, the bottom edge of guestBox, so the figure is not cut off above it.
Shape body(const Guest& guest) {
    Shape coat;
    coat.fill("M-170 400L-150-40Q-140-165 0-165Q140-165 150-40L170 400Z", guest.coat);
    coat.box({-18, -150, 36, 550}, cream).box({-160, 130, 320, 44}, darker(guest.coat, 0.55), 10);
    return coat.box({-34, 120, 68, 64}, yellow, 12).box({-110, -172, 220, 62}, cream, 31);
}

/// Its origin is the shoulder.
Shape arm(const Guest& guest) {
    Shape sleeve;
    sleeve.stroke("M0 0L95 60", darker(guest.coat, 0.12), 76).circle({100, 63}, 44, cream);
    return sleeve.circle({128, 80}, 38, yellow);
}

// Parts are added from back to front: arms behind the coat, then the head over the collar, then
// the gift. The waiting pose returns early and so has no gift, stars or voice.
Movie pose(const Guest& guest, bool cheering) {
    const int frames = cheering ? 48 : 56;
    Movie pose(frames);
    for (const double side : {-1, 1}) {
        const Placed waving = pose.add(side < 0 ? arm(guest).mirrored() : arm(guest)).at({side * 115, -80});
        // The arms swing between two raised angles: 85 degrees at frames 6, 18, 30 and 42, and 35
        // at 12, 24 and 36. Multiplying by side makes the left arm mirror the right.
        for (int frame = 6; cheering && frame < frames; frame += 6)
            waving.key(frame, {.rotation = side * (frame % 12 ? -85 : -35)});
        // Back to rest on the last frame, so that the arms do not jump when the pose starts over.
        if (cheering) waving.key(frames, {});
    }
    pose.add(body(guest));
    gesture(pose.add(head(guest)).at(neck), cheering ? Gesture::Wiggle : Gesture::Sway, 1, frames);
    if (!cheering) return pose;
    popIn(pose.add(figure(guest.gift, 190).rimmed(white, 6)).at({0, 10}), 2, 10);
    pose.add(starBurst(300, 20)).at(neck).span(1, 20);
    return pose.label(3, std::string(guest.voice) + ".mp3").needs({guest.voice});
}

// Its two frames are states rather than an animation: 1 waits and 2 cheers. It stops on 1, and
// each pose runs on its own longer timeline.
Movie character(const Guest& guest) {
    Movie character(2);
    // A little wider than the head, which is all that there is to aim at.
    character.extent(guestBox).touchArea(Path::rectangle({-200, -400, 400, 300}));
    character.add(pose(guest, false), "frame1").only(1);
    character.add(pose(guest, true), "frame2").only(2);
    return character.stopAt(1);
}

// Index 4 is the fox, so a guest inserted before it would change the cover.
Cover cover() { return {"Peekaboo", figure("santa-claus-light", 300), head(guests[4])}; }

Movie art() {
    Movie bg = Movie::of(backdrop(Scenery::Snow, screenBox));
    bg.add(house(330, sand, red)).at({-150, 190});
    bg.add(swaying(figure("christmas-tree", 300))).at({170, 70});

    Movie root;
    root.add(bg, "bg");
    // The instance names count from 1 in table order, so moving a row gives that guest another
    // name.
    for (int n = 1; const Guest& guest : guests) root.add(character(guest), numbered("anim", n++)).hidden();
    root.add(loadingAnimation(cover(), 48).label(4, "laugh/hohoho.mp3"), "loadscr").hidden();
    root.add(homePicture(cover()), "homescr");
    return root.needs({"whistle/Whistle2", "whistle/Whistle5", "whistle/WhistleShort1", "whistle/WhistleShort2"});
}

} // namespace

void peekabooGame(Content& content) { addChristmasGame(content, "ChristmasPeekaboo", cover, art); }

} // namespace wt::content::christmas
