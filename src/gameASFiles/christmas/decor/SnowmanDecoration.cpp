/*
 * Sets up the shared decoration screen for a single figure, with no choice to make beforehand. The
 * constant table gives the base class its categories and timings, bind() prepares the clips, and
 * startPlay() takes the first fitting child of a hidden strip and passes its name and place to
 * setGame(). From then on the base class runs the screen and asks this class for its two button
 * clips.
 */
#include "gameASFiles/christmas/ChristmasGames.h"
#include "gameASFiles/christmas/decor/DecorationGame.h"

namespace wt::christmas {
namespace {

constexpr Millis pickUp = 100ms;

constexpr DecorRules snowmanRules{
    .categories = {{{Kind::Switches, 0.12, 1, "lights1"},
                    {Kind::Plain, 0.09},
                    {Kind::Plain, 0.1},
                    {Kind::Turning, 0.15, 1},
                    {Kind::Switches, 0.12, 1, "lights"}}},
    .figureHeight = 0.7,
    .figureGrowth = 100ms,
    .drawerSlide = 500ms,
    .buttonsWhileSliding = true,
    .columnHeight = 0.8,
    .leavesByHittingArea = false,
    .offSwitchOnPress = true,
    .hideLogo = false,
};

/// One snowman, straight after the loading animation, with two light chains. The host's home button stays up.
class SnowmanDecoration : public DecorationGame {
public:
    explicit SnowmanDecoration(Scope& scope) : DecorationGame(scope, "SnowmanDecoration", snowmanRules) {}

private:
    bool bind() override {
        // Never shown: the camera button's place is reckoned from it.
        backButton_ = scope_.create("btnhome");
        scalingheight(scope_, backButton_, 0.12);
        backButton_.moveTo(Point{0.02, 0.02} * scope_.H());
        return backButton_ && root_.need("treecontainer");
    }

    /// Picks the figure.
    void startPlay() override {
        const Clip strip = root_.child("treecontainer");
        fillScreen(scope_, strip);
        scalingheight(scope_, strip, 0.8);
        strip.hide();
        const auto children = strip.children();
        const auto figure =
            std::ranges::find_if(children, [](const Clip& child) { return contains(child.name(), "tree"); });
        // Without a child whose name contains "tree" there is nothing to decorate, so the game is
        // left at once.
        if (figure == children.end()) return leave();
        const double W = scope_.W(), H = scope_.H();
        // With W = 1024 and H = 768 this gives x = 310 and y = 443, left of the middle and a
        // little below it.
        const Point at{std::floor(W / 3.3), std::floor(H / 2 + H / 13)};
        figure->gotoAndStop(1);
        // The strip is already hidden, so the fade amounts to a 100 ms wait before setGame(). The
        // closure holds copies of the name and the point, because `children` and `figure` are gone
        // when it runs.
        scope_.tween(*figure,
                     {.x = at.x, .y = at.y, .alpha = 0, .duration = pickUp, .onEnd = [this, name = figure->name(), at] {
                          setGame(name, at);
                      }});
    }

    Clip backControl() const override { return homeButton_; }
    Clip backButton() const override { return backButton_; }

    Clip backButton_;
};

} // namespace

std::unique_ptr<Game> makeSnowmanDecoration(Scope& scope) { return std::make_unique<SnowmanDecoration>(scope); }

} // namespace wt::christmas
