/*
 * Drives the shared screen furniture with a simulated finger and stepped time, then compares
 * positions, frames, pixels and sounds with worked figures. Most tests stand on a bench whose
 * screen is 1000 by 500, and their expected coordinates follow from that size. One fixture adds a
 * wide strip under a scroll controller, and a helper builds the menus that the paging class lays
 * out. A test chooses how long the finger rests before it lifts, which decides between a plain
 * drag and a flick. The last two tests need no bench.
 */
#include "activities/rules/Conventions.h"
#include "kit/Chance.h"
#include "kit/Fit.h"
#include "kit/Furniture.h"
#include "kit/ScrollManageDocClass.h"
#include "kit/Sounds.h"
#include "support/Bench.h"

namespace wt::test {
namespace {

struct Widgets : ::testing::Test, Bench {
    Widgets() : Bench({1000, 500}) {}

    /// A step a tick; the finger stays down.
    void pull(Point from, Point step, int steps) {
        input.press(from);
        for (int i = 1; i <= steps; ++i) {
            // Each position is worked out from the start, so after n steps the finger has
            // travelled exactly n times the step.
            input.move(from + step * i);
            tick();
        }
    }
    // Releasing at the current position adds no movement of its own, so what follows depends on
    // the moves and ticks before it.
    void lift() { input.release(input.position()); }
};

struct Scroller : Widgets {
    Scroller() {
        scrollOverScreen(scope, scroller, content, Scrolling::Horizontal);
        scope.onTap(content, [this] { ++taps; });
        wait(5s);
    }
    double x() const { return scroller.givescrollPosition().x; }

    // The strip is 5000 wide on a screen of 1000, so the scroll position runs from 0 to 4000.
    // Members are initialised in this order, before the constructor body ties them together.
    Clip content = show(block({0, 0, 5000, 500}));
    ScrollController scroller{scope};
    int taps = 0;
};

TEST_F(Scroller, ADragScrollsAndDoesNotTapEvenWhenItComesToRest) {
    // Ten steps of -30 scroll by 300. The 100 units of downward movement must be dropped, because
    // the strip is horizontal.
    pull({800, 200}, {-30, 10}, 10);
    // The rest before lifting lets the finger's speed die away. Without it the release would count
    // as a flick and x would pass 300.
    tick(12);
    lift();
    tick(5);
    EXPECT_EQ(std::pair(scroller.givescrollPosition(), taps), std::pair(Point(300, 0), 0));
    // A tap straight after the drag must count, so the drag may not leave taps suppressed.
    tap({500, 200});
    EXPECT_EQ(taps, 1);
}

TEST_F(Scroller, AFlickGlidesSlowsAndSettles) {
    const int resting = platform.census().listeners;
    pull({800, 200}, {-40, 0}, 5);
    lift();
    tick();
    // The drag itself covers 5 * 40 = 200. The first gliding frame lasts 1000 / 24 ms, so the
    // speed of 40 is divided by about 1.0208 and the strip moves about 39.18 further.
    EXPECT_NEAR(x() - 200, 40 / (1 + 0.0005 * 1000 / 24), 1e-6);
    wait(20s);
    // Dividing the speed by 1 + 1/48 each frame makes the distance 48 times the speed lost. A
    // glide from 40 down to about 1 therefore covers 39 * 48 = 1872.
    EXPECT_NEAR(x(), 200 + 39 * 48, 40);
    // Once settled, the glide must have given up whatever it listened to.
    EXPECT_EQ(platform.census().listeners, resting);

    pull({800, 200}, {-40, 0}, 5);
    lift();
    tick(3);
    const double caught = x();
    // A touch during the glide stops the strip where it is, and that touch must not reach the
    // content as a tap.
    tap({500, 200});
    tick(5);
    EXPECT_EQ(std::pair(x(), taps), std::pair(caught, 0));
}

TEST_F(Scroller, BeyondAnEndItFollowsAtHalfSpeedAndSpringsBackExactly) {
    scroller.scrollTo({4010, 0});
    // The start is already 10 past the end at 4000. The finger moves 9 * 20 = 180, half of which
    // is 90, so x becomes 4100.
    pull({800, 200}, {-20, 0}, 9);
    tick(12);
    EXPECT_EQ(x(), 4100);
    lift();
    tick(6);
    // The spring is still on its way after six frames and must land on exactly 4000 in the
    // seventh, with no remainder.
    EXPECT_GT(x(), 4000);
    tick();
    EXPECT_EQ(x(), 4000);

    // The controller already holds the content, so a second call is refused with a log entry.
    // Removing the control then puts the position back to 0 and leaves the content at its full
    // width.
    scroller.addScrollControll(content, stage, {});
    scroller.removeScrollControll();
    EXPECT_TRUE(logged("already in use"));
    EXPECT_EQ(std::pair(x(), content.width()), std::pair(0.0, 5000.0));
}

// Builds a menu of pages "nr1", "nr2" and so on over a background centred on its origin. With
// several pages the holders are numbered, as in "buttons2"; a single page has a plain "buttons".
Movie pageMenu(int pages) {
    Movie menu;
    menu.add(block({-100, -50, 200, 100}), "background");
    for (int i = 1; i <= pages; ++i) {
        const std::string number = pages == 1 ? "" : std::to_string(i);
        Movie page = block({0, 0, 200, 80});
        page.add(block({0, 0, 100, 10}), numbered("logo", i));
        page.add(Movie::of(block({0, 0, 10, 10}), numbered("item", i)), "buttons" + number);
        menu.add(page, numbered("nr", i));
    }
    return menu;
}

TEST_F(Widgets, APagedMenuIsLaidOutAndPagesByDragArrowAndBullet) {
    const Clip menu = show(pageMenu(3)), second = menu.child("nr2");
    ScrollManageDocClass pages(scope);
    input.move({500, 250});
    ASSERT_TRUE(pages.initScroll(menu, 4, 1, "farm"));
    // Counted back from the top of the stage, so this depends on what initScroll adds last. The
    // tap further down, which settles on page 0, shows that it is the first page's bullet.
    const Clip row = second.parent(), bullet = stage.childAt(stage.childCount() - 5);
    EXPECT_THAT(namesOf(pages.getBtnArr()), ElementsAre("item1", "item2", "item3"));
    // Pages stand one screen width apart. The row at -1000 therefore shows the page at 1000, which
    // is page 1 when counted from 0.
    EXPECT_EQ(std::tuple(menu.child("background").width(), second.x(), row.x()), std::tuple(1050.0, 1000.0, -1000.0));
    EXPECT_NEAR(second.child("logo2").y(), 20 / 2 - 0.08 * 80, 1e-9);
    EXPECT_NEAR(second.child("buttons2").y(), 40 - 8, 1e-9);
    // Three bullets at a spacing of 35 take 105, so the row starts 52.5 left of the centre. With
    // the offset of 10 the first stands at x 457.5 and y 465.
    EXPECT_NEAR(distance(bullet.position(), {500 - 35 * 1.5 + 10, 500 - 25 - 10}), 0, 1e-9);
    EXPECT_EQ(pages.nextBtn.position(), Point(940, 440));

    // Gives the page as a fraction of the screen width. A row that has stopped between two pages
    // yields a broken number and fails the comparison.
    const auto settlesOn = [&] {
        wait(1100ms);
        return -row.x() / 1000;
    };
    // Each case starts on the page where the one before ended. A slow drag of 450 falls back to
    // page 1, and one of 550 goes on to page 2. The last covers just 180 but is fast, and still
    // turns back to page 1.
    for (const auto& [step, steps, page] : {std::tuple{-10, 45, 1}, {-10, 55, 2}, {60, 2, 1}}) {
        pull({step < 0 ? 900.0 : 100.0, 200}, {double(step), 0}, steps);
        // This extra move has no tick after it, so the finger is still travelling when it lifts.
        if (step > 0) input.move(input.position() + Point{60, 0});
        lift();
        EXPECT_EQ(settlesOn(), page) << step << " times " << steps;
    }
    Names sounds;
    // Attached after the drags, so the list holds just the sounds started from here on.
    scope.listen(platform.sound.started, [&](const std::string& path, bool) { sounds.push_back(path); });
    tap(pages.nextBtn.stageBounds().centre());
    EXPECT_EQ(settlesOn(), 2);
    EXPECT_THAT(sounds, ElementsAre(testing::EndsWith("AlertSounds/click.mp3")));
    // Page 2 is the last one, so the arrow onwards is hidden. On page 0 the arrow back is hidden
    // instead.
    EXPECT_TRUE(pages.prevBtn.visible() && !pages.nextBtn.visible());
    tap(bullet.stageBounds().centre());
    EXPECT_EQ(settlesOn(), 0);
    EXPECT_TRUE(bullet.child("activeBullet").visible() && !pages.prevBtn.visible() && pages.nextBtn.visible());
}

TEST_F(Widgets, ASinglePageIsLaidOutByItsKey) {
    // The screen is wide. The key; then the logo's y, the holder's y and the page's y.
    const std::tuple<const char*, double, double, double> cases[] = {{"monthofyear", 10, 32.8, 0},
                                                                     {"animalsounds", 0, 0, 50},
                                                                     {"activities", 3.6, 0, 0},
                                                                     {"shapes", 6, 32.8, 0},
                                                                     {"other", 3.6, 32.8, 0}};
    for (const auto& [key, logo, holder, y] : cases) {
        // Each case has its own scope. The layout is declared later and so is destroyed before the
        // scope it was built on.
        Scope visit(scope);
        const Clip menu = show(pageMenu(1), visit), page = menu.child("nr1");
        ScrollManageDocClass layout(visit);
        // Has to be set before initScroll. Of these keys, "activities" alone starts the strip at
        // the stored 7; the others start at 0.
        layout.innerContScrollPos = Point{7, 0};
        ASSERT_TRUE(layout.initScroll(menu, 2, 0, key));
        // Adding absolute differences keeps an error in one value from cancelling an error in
        // another.
        EXPECT_NEAR(std::abs(page.child("logo1").y() - logo) + std::abs(page.child("buttons").y() - holder) +
                        std::abs(page.y() - y),
                    0, 1e-9)
            << key;
        // The key is a C string, so it is wrapped to compare the text rather than two pointers.
        EXPECT_EQ(layout.stripPosition().x, key == std::string("activities") ? 7 : 0);
    }
}

TEST_F(Widgets, PressEffectsEndAtAnyReleaseAndLeaveNoListener) {
    const Clip home = addNRHomeButton(scope);
    addFeel(scope, show(block({200, 0, 50, 50})));
    // Counted after both effects are attached and before any press, so a listener that a press
    // leaves behind shows up at the end.
    const int listeners = platform.census().listeners;
    input.press({40, 40});
    EXPECT_EQ(home.frame(), 2);
    // The release is far from the button, yet must return it to its first frame.
    input.release({600, 400});
    input.press({210, 10});
    // While pressed, the block's red falls from 0xFF to 0x80, about half.
    EXPECT_EQ(std::pair(home.frame(), pixel(210, 10)), std::pair(1, 0x800000U));
    input.release({600, 400});
    EXPECT_EQ(std::pair(pixel(210, 10), platform.census().listeners), std::pair(0xFF0000U, listeners));
}

TEST_F(Widgets, TheSharedButtonsStandInTheirPlaces) {
    struct Case {
        std::function<Clip(Scope&)> add;
        double height;
        std::function<Point(double width)> at; ///< from the button's width
    };
    const Case cases[] = {
        {addNRHomeButton, 60,
         [](double) {
             return Point{10, 10};
         }},
        {addBackButton, 60,
         [](double) {
             return Point{10, 10};
         }},
        {addBtnToSkip, 50,
         [](double width) {
             // The right edge lies at 990 and, with a height of 50, the bottom edge at 490, so the
             // margin is 10 on both sides.
             return Point{990 - width, 440};
         }},
        {addSettingBtn, 45,
         [](double width) {
             return Point{990 - width, 5};
         }},
        {addMenuAndReplayButton, 125,
         [](double) {
             return Point{500, 250};
         }},
    };
    for (int i = 0; const Case& c : cases) {
        const Clip button = c.add(scope);
        EXPECT_NEAR(button.height(), c.height, 1e-6) << i;
        EXPECT_EQ(button.position(), c.at(button.width())) << i++;
    }
}

TEST_F(Widgets, AFreezeNeverOutlastsItsPause) {
    const Job quick = freezeShortly(scope);
    wait(20ms);
    // Cancelling after 20 ms must not leave the frame rate at 0. The wait that follows is well
    // beyond the 51 ms after which the second freeze is in force.
    quick.cancel();
    wait(100ms);
    EXPECT_EQ(scope.frameRate(), 24);
    freezeShortly(scope);
    wait(51ms);
    EXPECT_EQ(scope.frameRate(), 0);
    // Clearing the scope during the pause must restore the rate, or the screen would stay frozen.
    scope.clear();
    EXPECT_EQ(scope.frameRate(), 24);
}

TEST_F(Widgets, ABandAcrossTheScreenIsAsWideAsAskedAndHalfwayDown) {
    struct Case {
        double factor, width, y;
    };
    // The band keeps its shape of 4 to 1. For 1.01 the width is 1010, the height 252.5 and y (500
    // - 252.5) / 2 = 123.75. x stays 0, so the extra 10 runs off the right side.
    for (const auto [factor, width, y] : {Case{1, 1000, 125}, Case{1.01, 1010, 123.75}}) {
        const Clip band = show(block({0, 0, 400, 100}));
        band.moveTo({30, 40});
        fitAcrossScreen(scope, band, factor);
        EXPECT_EQ(std::tuple(band.width(), band.height(), band.x(), band.y()), std::tuple(width, width / 4, 0.0, y))
            << factor;
    }
}

TEST(NumberWords, GoToTwentyAndTheActivitiesCountToTen) {
    struct Case {
        int number;
        std::string word; ///< empty: none
        bool counted;
    };
    // Takes the values on either side of each limit: 0 and 1, 10 and 11, 20 and 21.
    for (const auto& [number, word, counted] :
         {Case{0, "", false}, Case{1, "One", true}, Case{10, "Ten", true}, Case{11, "Eleven", false},
          Case{20, "Twenty", false}, Case{21, "", false}}) {
        EXPECT_EQ(numberWord(number), sharedSound("zz_Games/" + word)) << number;
        EXPECT_EQ(countingWord(number), counted ? std::optional(gameWord(word)) : std::nullopt) << number;
    }
}

TEST(Chance, RandomPlusDealsWholeDecksAndFavoursTheMiddle) {
    Random random(1);
    RandomPlus deck(random, 1, 3);
    int middleFirst = 0;
    for (int round = 0; round < 2000; ++round) {
        // Braces evaluate from left to right, so the first element is the first number dealt.
        const std::array dealt = {deck.getNum(), deck.getNum(), deck.getNum()};
        ASSERT_THAT(dealt, ::testing::UnorderedElementsAre(1, 2, 3));
        middleFirst += dealt[0] == 2;
    }
    // An even shuffle would put 2 first in about 667 of the 2000 rounds. The expected 1000 means
    // that it leads half of the decks.
    EXPECT_NEAR(middleFirst, 1000, 80);
}

} // namespace
} // namespace wt::test
