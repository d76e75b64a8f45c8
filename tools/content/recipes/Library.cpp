// The buttons, covers and boxes that every screen shares. They set the style.

#include "content/Sources.h"
#include "content/art/Characters.h"
#include "content/recipes/Recipes.h"
#include "platform/storage/Files.h"

namespace wt::content {
namespace {

using namespace palette;

constexpr Color dim = ink.withAlpha(0.55);

// One row of the table below, from which libraryRecipe makes a button.
struct Button {
    const char* name;
    Sign sign;
    Color color;
    bool centred = false; ///< otherwise its origin is its top-left corner
};

constexpr Button buttons[] = {
    {"btnhome", Sign::Home, orange},        {"btnBack", Sign::Back, orange},        {"skipbutton", Sign::Skip, green},
    {"btnPause", Sign::Pause, blue},        {"btnResume", Sign::Play, green, true}, {"nextbutton1", Sign::Next, green},
    {"prevbutton1", Sign::Previous, green}, {"SettingButton", Sign::Gear, purple},
};

Art label(double size, double width, Color color = ink, const std::string& text = {}) {
    return {TextStyle{.size = size, .color = color, .bold = true, .align = Align::Centre, .width = width}, text};
}

// The two stand the same distance to either side of the origin, so the pair is placed by its
// middle.
Art endButtons() {
    Movie pair;
    pair.add(twoFrameButton(roundButton(Sign::Replay, green)), "btnreplay").at({-70, 0});
    pair.add(twoFrameButton(roundButton(Sign::Home, orange)), "btnhome").at({70, 0});
    return pair;
}

// Both states are children at the same spot with names of their own. The active one repeats the
// white disc under a smaller orange one, so it has the same outline as the empty one.
Art bullet() {
    Movie dot;
    dot.add(Movie::of(Shape().circle({20, 20}, 20, white)), "emptyBullet");
    dot.add(Movie::of(Shape().circle({20, 20}, 20, white).circle({20, 20}, 15, orange)), "activeBullet");
    return dot;
}

/// Its backing fills any screen when it stands on the bottom edge, and takes the taps.
Art progressBox() {
    // All four layers of the bar share this rectangle and position, so changing it here keeps them
    // aligned. The border is 5 larger on each side; its 25 and the 20 of the layers within are
    // half their heights of 50 and 40.
    constexpr Rect bar{0, 0, 560, 40};
    constexpr Point barAt{-280, -345};
    Movie box;
    box.add(Shape().box({-700, -800, 1400, 800}, ink.withAlpha(0.3)));
    box.add(panel({-380, -540, 760, 400}, purple));
    box.add(bobbing(mascot(130), 30)).at({-360, -520});
    box.add(label(34, 600), "downloadingText1").at({-300, -512});
    box.add(label(28, 640, darker(purple, 0.2)), "downloadingText2").at({-320, -426});
    box.add(Movie::of(Shape().box(bar.grown(5), lighter(purple, 0.5), 25)), "proBorder").at(barAt);
    box.add(Movie::of(Shape().box(bar, white, 20)), "procBg").at(barAt);
    box.add(Movie::of(Shape().box(bar, green, 20)), "mainProcBar").at(barAt);
    box.add(Movie::of(Shape().box(bar, green)), "procBar").at(barAt);
    box.add(label(28, 140), "pertext").at({-290, -292});
    box.add(label(28, 140), "sizetext").at({150, -292});
    box.add(Movie::of(pillButton("Cancel", red, 250, 96)), "cancelBtn").at({0, -226});
    // It takes the very place of the Cancel button and starts out hidden, so that the two are not
    // seen on top of each other.
    box.add(Movie::of(pillButton("OK", green, 250, 96)), "OkBtn").at({0, -226}).hidden();
    return box;
}

/// Stands in for a whole screen, so it brings a backdrop that is wide enough for any.
Art downloadNotice() {
    Movie notice;
    notice.add(backdrop(Scenery::Meadow, Rect::around({}, 1800, 800)));
    notice.add(panel(Rect::around({}, 800, 400), purple));
    notice.add(bobbing(mascot(150), 30)).at({-380, -200});
    notice.add(label(40, 740, ink, "More songs can be downloaded\nfrom the menu."), "dialogtext").at({-370, -140});
    return notice;
}

/// Frame 1 asks yes or no; the frame "download" tells of a pack that is missing.
Art dialogBox() {
    Movie question;
    question.add(panel(Rect::around({}, 760, 400), purple));
    question.add(label(40, 680), "dialogtext").at({-340, -160});
    question.add(label(26, 680, darker(purple, 0.2)), "deletetext2").at({-340, -16});
    question.add(Movie::of(pillButton("Yes", green, 240, 96)), "btndialogyes").at({-150, 108});
    question.add(Movie::of(pillButton("No", red, 240, 96)), "btndialogno").at({150, 108});
    Movie dialog(2);
    // Both children have the same name but live on different frames, so the name stands for
    // whichever the current frame shows. Each has a "dialogtext" inside, too.
    dialog.add(question, "dialogBox").only(1);
    dialog.add(downloadNotice(), "dialogBox").only(2);
    dialog.add(downloadBadge(140), "downbtn").at({0, 90}).only(2);
    // Stopping on frame 1 keeps the question up until something moves the dialog to the other
    // frame.
    return dialog.label(2, "download").stopAt(1);
}

Art menuBackground() { return Movie::of(backdrop(Scenery::Sky, {0, 0, 1400, 800})); }

/// A bank of clouds along the bottom edge, as large as the background so that both are fitted alike.
Art cloudAndStar() {
    Movie band;
    band.extent({-700, -800, 1400, 800});
    Shape clouds;
    // Seven clouds 230 apart run from -690 to 690, alternately 10 lower and 10 higher, which
    // breaks up the line. The crop then keeps them within the lowest 200 of the band.
    for (int i = 0; i < 7; ++i) clouds.add(cloud(300), {-690.0 + 230 * i, i % 2 ? -10.0 : 10.0});
    band.add(clouds.cropped(Path::rectangle({-700, -200, 1400, 200})));
    for (const double x : {-430, 20, 440}) band.add(swaying(smilingStar(56))).at({x, -48});
    return band;
}

Art meadowEdge() {
    Shape edge;
    // Fourteen flowers stand 100 apart, from 50 to 1350 on a strip 1400 wide. Size and colour go
    // round in threes: white at 46, pink at 54, yellow at 62.
    for (int i = 0; i < 14; ++i)
        edge.add(flower(46 + i % 3 * 8, std::array{white, pink, yellow}[i % 3]), {50.0 + 100 * i, -36});
    Movie strip;
    // The strip lets input through, so that it does not block what lies behind it.
    strip.add(edge.fill(rolling({0, -60, 1400, 60}, -44, 7, 5), darker(grass, 0.08))).passesInput();
    return strip;
}

} // namespace

// Registers each shared piece under the name by which it is found, mostly with a function that
// draws it. The names are keys for whoever loads the art, so renaming one here means renaming it
// there.
void libraryRecipe(Content& content) {
    for (const Button& button : buttons) {
        // The button is captured by value, so the function does not depend on the loop variable
        // once the loop has moved on.
        content.art(inLibrary(button.name), [button] {
            const Shape up = roundButton(button.sign, button.color);
            // A round button is drawn about its centre, so those not marked as centred are moved
            // to have their origin at the top-left corner.
            return twoFrameButton(button.centred ? up : up.cornered());
        });
    }
    content.art(inLibrary("cover"), [] { return Movie::of(Shape().box(sceneBox, dim)); });
    content.art(inLibrary("loadingCover"),
                [] { return Movie::of(Shape().gradient(Path::rectangle(sceneBox), sky, lighter(sky, 0.7))); });
    // Draws nothing and just claims an area of 100 by 100.
    content.art(inLibrary("extraspace"), [] { return Movie().extent({0, 0, 100, 100}); });
    content.art(inLibrary("mask_mc"), [] { return Movie::of(Shape().box({0, 0, 100, 100}, ink)); });
    content.art(inLibrary("finishVw"), endButtons);
    content.art(inLibrary("Bullet"), bullet);
    content.art(inLibrary("MainProcBar"), progressBox);
    content.art(inLibrary("DialogBox"), dialogBox);
    content.art(inLibrary("longpopupclose"), [] { return twoFrameButton(roundButton(Sign::Close, red).scaled(1.3)); });
    content.art(inLibrary("main_bg"), menuBackground);
    content.art(inLibrary("cloudAndStar"), cloudAndStar);
    content.art(inLibrary("phonForeground"), meadowEdge);

    content.sound(inApp("AlertSounds/click"), effect::click());
    // The track's name is the seed of its tune, so each of the four gets its own, with lead and
    // tempo drawn as well. Renaming a track would change its music.
    for (const char* track : {"Phonics_B_Instr96", "Phonics_N_Instr96", "Phonics_S_Instr96", "Phonics_V_Instr96"})
        content.sound(inApp(fmt::format("instrumental/{}", track)), backgroundTune(track));
    // The loop variable is a string and not a pointer, so that the path can be put together with
    // +. A font that cannot be read makes value() throw, which stops the making of that file
    // instead of leaving an empty one.
    for (const std::string font : {"Andika-Regular.ttf", "Andika-Bold.ttf"})
        content.file(inApp("fonts/" + font), [font] { return readWholeFile(fontFolder + ("/" + font)).value(); });
}

} // namespace wt::content
