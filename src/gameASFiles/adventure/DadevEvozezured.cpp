// A walk through the jungle, past twenty panels in an order drawn for each game.

#include "gameASFiles/GameSounds.h"
#include "gameASFiles/adventure/Adventures.h"
#include "gameASFiles/adventure/JungleGames.h"
#include "kit/Fit.h"

namespace wt::adventure {
namespace {

using namespace jungle;

// The counts handed to the mini-games have to agree with the numbered children in the art:
// flashCards(4) looks for obj1_a to obj4_a and obj1_b to obj4_b. For a jigsaw the number of
// placing sounds is also the number of pieces, so Drag-Koala has four.
std::vector<Panel> junglePanels() {
    constexpr SoundName whistle = "whistle/WhistleShort12", flourish = "Sfx/Sfx2";
    const Names shadows = {"Match_them_with_their_shadows"};
    // A title goes on with the number that its mini-game asks for.
    const Names tapOnTheNumber = {"tap on the", "number"};
    // clang-format off
    return {
        {"activity1",  "FlashCards",               flashCards(4), {"find the", "Matching cards"}},
        {"activity2",  "OddMan-Parrot",            oddManOut(), {"find the", "odd one out"}},
        {"activity3",  "Sorting-Colour Birds",     sorting(3, 3, "birds/BirdChirpShort3"), {"Sort_them_correctly"}},
        {"activity4",  "TapToProgress-Egg",        tapToProgress(), {"Tapping_Time"}},
        {"activity5",  "TapOnNumber-Balloons",     tapOnNumber(4), tapOnTheNumber},
        {"activity6",  "Feeding-Monkey",           feeding(4), {"Feeding_Time"}},
        {"activity7",  "Whack-Koala",              whack(3), {"Tapping_Time"}},
        {"activity8",  "DressUp-Rabbit",           dressUp(5), {"Dress_up_time"}},
        {"activity9",  "DotToDot-Balloon",         dotToDot(9, flourish), {"Join_the_dots"}},
        {"activity10", "Colouring-Nest",           colouring(5), {"Coloring_time"}},
        {"activity11", "TapOnNumber-Birds",        greaterNo(), tapOnTheNumber},
        {"activity12", "Drag-Shapes",              jigsaw({{"zz_Games/Square", "zz_Games/Circle", "zz_Games/Triangle"}, flourish}), shadows},
        {"activity13", "Drag-Owl",                 jigsaw({{whistle, whistle, whistle}, "zz_Games/Owl"}), shadows},
        {"activity14", "Drag-Bats",                jigsaw({{whistle, whistle, whistle}, "Sfx/SfxWindChime4"}), shadows},
        {"activity15", "DotToDot-BirdHouse",       dotToDot(7, "birds/BirdChirp12"), {"Join_the_dots"}},
        {"activity16", "TapOnNumber-FlyBeeSpider", correctNo(), {"tap-on-the-correct-number"}},
        {"activity17", "Collect-Leaves",           sorting(1, 6, rightBeep), {"Collect_them_all"}},
        {"activity18", "Sort-Fruits",              sorting(2, 10, rightBeep), {"Sort_them_correctly"}},
        {"activity19", "Tap-RedBirds",             rightOnes(3, 2), {"tap on the", "red", "birds"}},
        {"activity20", "Drag-Koala",               jigsaw({std::vector(4, rightBeep), pickUpBeep, pickUpBeep}), {"Complete_the_Puzzle"}},
    };
    // clang-format on
}

class DadevEvozezured : public strip::StripGame {
public:
    explicit DadevEvozezured(Scope& own)
        : StripGame(own, {.levelPrefix = "DadevEvozezured-",
                          .music = gameMusic("Games009_Purchase", "DadevEvozezuredBG"),
                          .titleScreen = "homeBg",
                          .character = "mainCharacter",
                          .startPanel = "activity0",
                          .heading = Heading::Right,
                          .speed = 0.02,
                          .overlap = 0.99,
                          .shuffled = true,
                          .panels = junglePanels()}) {}

private:
    bool layOut(const Clip& root, const Clip& titleScreen) override {
        scalingheight(scope, titleScreen, 1.01);
        // Half of the size is taken off the centre of the screen, so the scaling has to come
        // first; otherwise the old size would put the title off centre.
        titleScreen.moveTo(screenCentre(scope) - Point{titleScreen.width(), titleScreen.height()} * 0.5);
        putAway(root, {"soundBtn"});
        character.gotoAndStop(standing);
        scalingheight(scope, character, 0.75);
        // The width is read once the frame and the scale are set. On a screen 1000 wide, a
        // character 200 wide starts at 1000 - 300 = 700.
        character.moveTo({scope.W() - 1.5 * character.width(), 0});
        // For the ground and the foreground the third number is 1 minus the second, as in 0.507
        // and 0.493, so the two have to change together. The chain stops at the first layer that
        // cannot be added, and the result is then false.
        return addLayer(root, {numberedNames("bg", 4), 1, 0, 0.01}) &&
               addLayer(root, {numberedNames("ground", 4), 0.507, 1 - 0.507, 0.015}) &&
               addLayer(root, {numberedNames("overhead", 3), 0.523, 0, 0.02}) &&
               addLayer(root, {numberedNames("foreground", 3), 0.185, 1 - 0.185, 0.02});
    }

    void onSetOff() override { character.gotoAndStop(walking); }
    // A skipped panel must not react to further taps while the game moves on.
    void onSkip(Turn& turn) override { turn.input.clear(); }

    // Builds the spoken title from the panel's words and, if the mini-game asked for a number,
    // that number's word at the end. The mini-game must have set wantedNumber by now: with 3, the
    // words are "tap on the", "number" and then three.
    void onArrival(const Panel& panel, Turn& turn) override {
        character.gotoAndStop(standing);
        // The chain of an earlier title runs in title_ and reads the same list, so it is dropped
        // before the list is refilled.
        title_.clear();
        sndTitleArr_.clear();
        std::ranges::transform(panel.title, std::back_inserter(sndTitleArr_), gameWord);
        if (turn.wantedNumber) sndTitleArr_.push_back(numberWord(*turn.wantedNumber));
        playTitleFrom(0);
    }

    // Plays one word and goes on to the next when that has ended, until the index reaches the size
    // of the list. An empty list plays nothing.
    void playTitleFrom(std::size_t index) {
        if (index < sndTitleArr_.size())
            playThen(title_, sndTitleArr_[index], [this, index] { playTitleFrom(index + 1); });
    }

    // Starts the victory on its first frame and watches it frame by frame. Clearing the scope
    // first leaves a single watch running, so the sounds and the walking on are not doubled.
    void onWon() override {
        character.gotoAndPlay(victory);
        victory_.clear();
        victory_.everyFrame([this] { checkVictoryAnimation(); });
    }

    // The labels in the art choose the moment of the sounds, so they can be moved there without a
    // change here. The last frame is what lets the game go on.
    void checkVictoryAnimation() {
        if (character.label() == "blast") scope.play(sharedSound("other sounds/BalloonBurst2"));
        if (character.label() == "cheer") scope.play(sharedSound("emotions/Cheerkids2"));
        if (!character.onLastFrame()) return;
        // The watch ends before the character walks on, so that the last frame is dealt with once.
        victory_.clear();
        walkOn();
        playGoodSnd();
    }

    // If the panel is left in mid-victory, the watch must go too, or it could call walkOn a second
    // time.
    void onLeave(const Panel&) override { victory_.clear(); }

    // Two scopes of their own, so that the title and the victory watch can be cleared separately
    // and without touching the rest of the game.
    Scope title_{scope}, victory_{scope};
    std::vector<File> sndTitleArr_;
};

} // namespace

std::unique_ptr<Game> makeDadevEvozezured(Scope& scope) { return std::make_unique<DadevEvozezured>(scope); }

} // namespace wt::adventure
