/*
 * Checks what ends up on the picture by reading single pixels, and that hit testing, bounds and
 * redrawing agree with it. The tests put shapes on the bench's stage, change them and compare
 * colours at points chosen just inside and just outside an edge. The last test needs no bench: it
 * parses outline text and compares the bounds.
 */
#include "content/art/Motions.h"
#include "platform/art/ArtReader.h"
#include "support/Bench.h"

namespace wt::test {
namespace {

struct Drawn : ::testing::Test, Bench {};

TEST_F(Drawn, ColourTransformsAndAlphaApplyToTheSubtree) {
    const Clip root = show(Movie::of(block({0, 0, 50, 50}, 0xC86400), "inner"));
    // Worked on 0xC86400, that is 200, 100, 0. Half a tint of 0x0000C8 gives 100, 50, 100, or
    // 0x643264; brightening by 100 gives 300, 200, 100, where the red stops at 255, hence
    // 0xFFC864.
    const std::pair<ColorTransform, std::uint32_t> cases[] = {{{}, 0xC86400},
                                                              {ColorTransform::solid(0x123456), 0x123456},
                                                              {ColorTransform::tint(0x0000C8, 0.5), 0x643264},
                                                              {ColorTransform::multiplied(0.5), 0x643200},
                                                              {ColorTransform::brightened(100), 0xFFC864}};
    for (const auto& [transform, expected] : cases) {
        // Set on the parent while the block is its child, so the colour has to come down through
        // the tree.
        root.setColor(transform);
        EXPECT_EQ(pixel(25, 25), expected);
    }
    root.setAlpha(-1);
    EXPECT_EQ(pixel(25, 25), 0xFFFFFFU);
}

TEST_F(Drawn, MasksAndViewsCropWhatIsDrawnAndHit) {
    const Clip red = show(block({0, 0, 400, 400})),
               round = show(Movie::of(Shape().circle({50, 50}, 50, {0x00FF00, 0})));
    // Tests two things at once: the point must hit the red clip exactly when its pixel is red.
    const auto showsRed = [&](int x, int y) {
        EXPECT_EQ(pixel(x, y) == 0xFF0000, input.targetAt({double(x), double(y)}) == red) << x << ", " << y;
        return pixel(x, y) == 0xFF0000;
    };
    red.setMask(round);
    // The point 5, 5 lies within the circle's box but about 64 from its centre, beyond the radius
    // of 50, so the crop follows the outline.
    EXPECT_TRUE(showsRed(50, 50) && !showsRed(5, 5) && !showsRed(150, 50));
    round.setX(100);
    EXPECT_TRUE(!showsRed(50, 50) && showsRed(150, 50));

    round.unload();
    red.setView(Rect{350, 0, 100, 100});
    // The view starts at x 350, so stage x 40 shows the clip's 390, still red, and 60 shows 410,
    // past the block's edge at 400. At y 110 the block goes on, but the view is only 100 high.
    EXPECT_TRUE(showsRed(40, 50) && !showsRed(60, 50) && !showsRed(40, 110));
    EXPECT_EQ(red.fromStage({10, 10}), Point(360, 10));
}

TEST_F(Drawn, LinesRoundedRectanglesAndColouredRangesAreDrawnAtRunTime) {
    const Clip canvas = scope.newClip(), hidden = show(block({350, 150, 20, 20}));
    stage.add(canvas);
    canvas.drawRect({100, 100, 100, 100}, 0x00FF00, 30);
    canvas.drawLine({0, 300}, {400, 300}, 10, 0x0000FF);
    // With a corner radius of 30 the point 102, 102 is cut away. The line is 10 thick about y 300
    // and reaches 305, so 303 is blue and 310 is not.
    EXPECT_THAT((std::array{pixel(150, 150), pixel(102, 102), pixel(200, 303), pixel(200, 310)}),
                ElementsAre(0x00FF00, 0xFFFFFF, 0x0000FF, 0xFFFFFF));
    hidden.hide();
    // The block touches nothing drawn, yet lies within the box around the rectangle and the line,
    // and hiding it makes no difference.
    EXPECT_TRUE(canvas.overlaps(hidden));
    hidden.setX(100);
    EXPECT_FALSE(canvas.overlaps(hidden));
    canvas.clearDrawing();
    EXPECT_EQ(pixel(150, 150), 0xFFFFFFU);

    const TextField text = scope.newText({.size = 80}, "HHHH");
    text.moveTo({0, 400});
    stage.add(text);
    text.colorRange(0, 2, 0x00FF00);
    const auto greenIn = [&](double from, double to) {
        int green = 0;
        for (int x = int(from); x < int(to); ++x)
            for (int y = 400; y < 400 + int(text.height()); y += 2) green += pixel(x, y) == 0x00FF00;
        return green;
    };
    const double half = text.width() / 2;
    EXPECT_TRUE(greenIn(0, half) > 50 && greenIn(half, 2 * half) == 0);
}

TEST_F(Drawn, RedrawingOnlyWhatChangedGivesTheSamePicture) {
    const Clip root = show(Movie::of(Shape().gradient(Path::rectangle({0, 0, 900, 700}), 0x88CCFF, 0xFFEEDD)));
    Random random(5);
    for (int i = 0; i < 12; ++i)
        root.add(
            show(content::swaying(Shape().circle({}, 60, Color(0x151515U * i)).box({0, 0, 90, 20}, 0xFF00FF), 20 + i)));
    root.add(scope.newText({.size = 60}, "Wobble"));
    for (int step = 0; step < 60; ++step) {
        // Children 1 to 13 are the twelve swaying shapes and the text; the background at 0 is
        // never picked, so it stays behind them.
        const Clip clip = root.childAt(1 + int(random.next() * 13));
        if (step % 2 == 0) clip.moveTo({random.between(-50, 400), random.between(-50, 400)});
        if (step % 3 == 0) clip.raise();
        if (step % 5 == 0) clip.setAlpha(random.next());
        if (step % 7 == 0) clip.setVisible(!clip.visible());
        tick();
        platform.draw();
        // Compares the picture built up by successive draws with a fresh snapshot, and stops at
        // the first difference.
        if (step % 6 == 5) ASSERT_TRUE(platform.picture().pixels == platform.snapshot().pixels) << "step " << step;
    }
    for (const Clip& child : root.children()) child.stop();
    tick(10);
    platform.draw();
    tick();
    EXPECT_THAT(platform.draw(), IsEmpty());
}

TEST_F(Drawn, ATurningFigureIsWhereItsOutlineIs) {
    const Clip bar = show(block({0, -20, 200, 40}));
    bar.moveTo({300, 100});
    platform.draw();
    bar.setRotation(90);
    // Turned by 90 degrees, the bar covers x 280 to 320 and y 100 to 300. The last point was red
    // before the turn, so it shows that the old place was cleared.
    EXPECT_THAT((std::array{pixel(300, 290), pixel(283, 110), pixel(300, 303), pixel(400, 100)}),
                ElementsAre(0xFF0000, 0xFF0000, 0xFFFFFF, 0xFFFFFF));
}

TEST_F(Drawn, PhotosNeverOverwriteOneAnother) {
    const std::string jpeg = scope.snapshot().toJpeg(80);
    EXPECT_TRUE(jpeg.starts_with("\xFF\xD8") && jpeg.ends_with("\xFF\xD9"));
    EXPECT_EQ(platform.device.savePhoto("a.jpg", jpeg), storage / "pictures/a.jpg");
    EXPECT_EQ(platform.device.savePhoto("../a.jpg", jpeg), storage / "pictures/a-2.jpg");
}

TEST(Outlines, SvgSyntaxGivesTheRightBounds) {
    // Covers the terse forms of the syntax: in 0120 the two arc flags run straight into the 20,
    // radii of 1 grow to 10 to span the 20 between the ends, and T and s mirror the control point
    // before them. The rows without a box must be refused.
    const std::pair<const char*, std::optional<Rect>> cases[] = {{"m10 10 20 0v10h-20z", Rect{10, 10, 20, 10}},
                                                                 {"M0 0a10 10 0 0120 0", Rect{0, -10, 20, 10}},
                                                                 {"M0 0A1 1 0 0 0 20 0", Rect{0, 0, 20, 10}},
                                                                 {"M0 0Q10 20 20 0T40 0", Rect{0, -10, 40, 20}},
                                                                 {"M0 0c0-8 8-8 8 0s8 8 8 0", Rect{0, -6, 16, 12}},
                                                                 {"M.5.5L1e1-2", Rect{0.5, -2, 9.5, 2.5}},
                                                                 {"L1 1", {}},
                                                                 {"M0 0L1", {}},
                                                                 {"M0 0Z 1 1", {}},
                                                                 {"M0 0Lnan 1", {}},
                                                                 {"M0 0L1e9 0", {}}};
    for (const auto& [text, expected] : cases) {
        const auto path = Path::parse(text);
        ASSERT_EQ(path.has_value(), expected.has_value()) << text;
        if (!path) continue;
        const Rect box = path->bounds();
        EXPECT_LT(distance(box.topLeft(), expected->topLeft()) + distance(box.centre(), expected->centre()), 0.01)
            << text;
    }
}

} // namespace
} // namespace wt::test
