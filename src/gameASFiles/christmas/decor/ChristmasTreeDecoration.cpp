/*
 * Puts a chooser in front of the decorating screen of DecorationGame: a tree tapped in a scrolling
 * strip becomes the figure to decorate. Play starts in loadingScreen, a tap on a tree goes through
 * treeClicked to setGame, and the back button returns to loadingScreen. Both screens begin with
 * enterFrame, which clears screen_, so whatever is wired through screen_ has to be wired again on
 * each visit.
 */
#include "gameASFiles/christmas/ChristmasGames.h"
#include "gameASFiles/christmas/decor/DecorationGame.h"
#include "kit/Furniture.h"
#include "kit/ScrollController.h"

namespace wt::christmas {
namespace {

constexpr int chooserFrame = 2;

// With these rules a decoration counts as on the tree when its "hittingarea" child touches leaves,
// the lights go out when the off switch is released, and category buttons ignore taps until the
// last of them has slid in.
constexpr DecorRules treeRules{
    .categories = {{{Kind::Star, 0.13},
                    {Kind::Ball, 0.15},
                    {Kind::Plain, 0.15},
                    {Kind::Switches, 0.07, 1, "lights"},
                    {Kind::Gift, 0.15}}},
    .figureHeight = 0.81,
    .figureGrowth = 500ms,
    .drawerSlide = 1s,
    .buttonsWhileSliding = false,
    .columnHeight = 0.32,
    .leavesByHittingArea = true,
    .offSwitchOnPress = false,
    .hideLogo = true,
};

/// A tree chosen from a strip, and decorated. Its own back button leads back to the strip.
class ChristmasTreeDecoration : public DecorationGame {
public:
    explicit ChristmasTreeDecoration(Scope& scope) : DecorationGame(scope, "ChristmasTreeDecoration", treeRules) {}

private:
    bool bind() override {
        backButton_ = showAt(scope_, "btnhome", 0.12, Point{0.02, 0.02} * scope_.H());
        backButton_.hide();
        // Bound through scope_ and not screen_, because this is wired once and must outlast the
        // clearing of screen_ in enterFrame.
        scope_.onTap(backButton_, [this] { loadingScreen(); });
        return bool(backButton_);
    }

    void startPlay() override { loadingScreen(); }

    /// The chooser.
    void loadingScreen() {
        enterFrame(chooserFrame);
        backButton_.hide();
        homeButton_.show();
        scope_.stage().add(homeButton_);
        voice_.stop();
        voice_ = scope_.play(ownSound("selectyourxmastree Zorvy"));
        if (!root_.needAll({"bgsel", "treecontainer", "dragHand"})) return leave();

        const Clip backdrop = root_.child("bgsel"), strip = root_.child("treecontainer"),
                   hand = root_.child("dragHand");
        fillScreen(scope_, backdrop);
        backdrop.setIndex(0);
        for (const Clip& tree : strip.children()) {
            if (!contains(tree.name(), "tree")) continue;
            tree.gotoAndStop(1);
            screen_.onTap(tree, [this, name = tree.name()] { treeClicked(name); });
        }
        scalingheight(scope_, strip, 0.8);
        strip.moveTo({});
        // A return to the chooser replaces the scroller of the earlier visit.
        const Clip container = scrollOverScreen(screen_, scroller_.emplace(screen_), strip, Scrolling::Horizontal);
        root_.add(container);

        hand.setY(0.85 * scope_.H());
        hand.gotoAndPlay(1);
        hand.show();
        hand.raise();
        screen_.onPress(container, [this, backdrop, hand] {
            const auto hide = [hand] {
                hand.hide();
                hand.gotoAndStop(1);
            };
            hide();
            screen_.onPress(backdrop, hide, "hand");
        });
    }

    void treeClicked(const std::string& name) {
        const double W = scope_.W(), H = scope_.H();
        scope_.stage().add(backButton_);
        backButton_.moveTo(Point{0.02, 0.02} * H);
        backButton_.show();
        homeButton_.hide();
        // On a screen of 1140 by 640 the tree is placed at (345, 369): 1140 / 3.3 and 320 + 49.2,
        // both rounded down.
        setGame(name, {std::floor(W / 3.3), std::floor(H / 2 + H / 13)});
    }

    Clip backControl() const override { return backButton_; }
    Clip backButton() const override { return backButton_; }

    std::optional<ScrollController> scroller_;
    Clip backButton_;
};

} // namespace

std::unique_ptr<Game> makeChristmasTreeDecoration(Scope& scope) {
    return std::make_unique<ChristmasTreeDecoration>(scope);
}

} // namespace wt::christmas
