// A ride through space, past 21 panels in a fixed order.

#include "gameASFiles/GameSounds.h"
#include "gameASFiles/adventure/Adventures.h"
#include "gameASFiles/adventure/SpaceGames.h"
#include "kit/Fit.h"

namespace wt::adventure {
namespace {

// Must name the last row of `spacePanels`, because leaving this panel is what reports the end of
// the game.
constexpr std::string_view lastPanel = "activity26";
/// At the others, a title that is still playing goes on under the new one.
constexpr std::string_view panelThatCutsTitle = "activity10";

// The rows stand in the order of the ride, which is not that of the clip numbers: `activity14`
// comes after `activity18`. Each row needs at least one title word, since `onArrival` takes the
// first without a test.
std::vector<Panel> spacePanels() {
    using namespace space;
    // Sounds are views of text, and the games hold on to them after this function returns. String
    // literals live long enough; a temporary string would not.
    constexpr SoundName levelUp = "xtra/Levelup3", chime = "Sfx/SfxWindChime1", liftOff = "Sfx/Sfx38";
    // clang-format off
    std::vector<Panel> panels = {
        {"activity3",  "Drag-Spaceship",      animatedJigsaw(4, levelUp, chime, liftOff), {"Complete_the_Puzzle"}},
        {"activity6",  "Feed-Monster",        feeding(6), {"Feeding_Time"}},
        {"activity7",  "Drag-Shape",          animatedJigsaw(4, levelUp, "vehicle/IceslatePassingBy1", liftOff), {"Match_the_shapes"}},
        {"activity8",  "Join Dot-Star",       dotToDot(10), {"Join_the_dots"}},
        {"activity9",  "Tap-Monster",         whack(3), {"Tapping_Time"}},
        {"activity10", "Sweep-Floor",         cleaning(4), {"Time_to_Clean"}},
        {"activity11", "Tap-Asteroid",        tapToProgress(6, "other sounds/BlastSingle3", chime, liftOff), {"Tapping_Time"}},
        {"activity12", "Join Dot-Planet",     dotToDot(7), {"Join_the_dots"}},
        {"activity19", "Drag-Fruits",         sorting(2, 6, levelUp, "xtra/Levelup2"), {"Sort_by_color"}},
        {"activity15", "Join Dot-Monster",    dotToDot(8, "laugh/LaughEvil6"), {"Join_the_dots"}},
        {"activity16", "Zap-Monster",         zapping(3), {"Zap_them"}},
        {"activity17", "Drag-Helmet",         picturesJigsaw(3, levelUp), {"Sort_by_color"}},
        {"activity18", "Drag-Flag",           picturesJigsaw(3, levelUp), {"Match_them_with_their_shadows"}},
        {"activity14", "Join Dot-Rocket",     dotToDot(8), {"Join_the_dots"}},
        {"activity20", "Match-Monster",       sorting(3, 3, "Sfx/SfxComputerError22", "Sfx/SfxComputerError28"), {"Sort_them_correctly"}},
        {"activity21", "Puzzle-Planet",       picturesJigsaw(4, "laugh/LaughBoy3"), {"Complete_the_Puzzle"}},
        {"activity22", "Tap-Moon",            tapToProgress(1, "xtra/Wrong4", "laugh/LaughBoy3"), {"Tapping_Time"}},
        {"activity23", "Tap-Spaceship",       tapToProgress(1, "whistle/Whistle18", "vocals/YeahBoy1"), {"Tapping_Time"}},
        {"activity24", "Colouring-Spaceship", colouring(5), {"Coloring_time"}},
        {"activity25", "Match-Astronauts",    picturesJigsaw(3, levelUp), {"Match_them_with_their_shadows"}},
        {"activity26", "Dressup-Astronaut",   animatedJigsaw(4, "xtra/Ding2", "laugh/LaughBoy7", "laugh/LaughBoy7"), {"Dress_up_time"}},
    };
    // clang-format on
    for (Panel& panel : panels) {
        // Wraps the game's own reset, so that no game has to rewind the shared stars and fireworks
        // itself. `own` takes its copy before the assignment replaces the function, so the wrapper
        // calls the old reset and not itself. The game's reset runs last and has the final say.
        panel.game.reset = [own = panel.game.reset](const Clip& clip, Random& random) {
            rewindAll(clip, {"stars", "fireworks"});
            own(clip, random);
        };
    }
    return panels;
}

// Adds to the strip game what is particular to this ride: the layout, the tyres and the spoken
// titles. The tyres turn between `onSetOff` and `onArrival`.
class Space : public strip::StripGame {
public:
    explicit Space(Scope& own)
        : StripGame(own, {.levelPrefix = "Space-",
                          .music = gameWord("Rhyme BG 20"),
                          .titleScreen = "homeScreen",
                          .character = "character",
                          .startPanel = "activity0",
                          .needs = {"bg"},
                          .speed = 0.03,
                          .quitsInBackground = true,
                          .panels = spacePanels()}) {}

private:
    bool layOut(const Clip& root, const Clip& titleScreen) override {
        coverScreen(scope, root.child("bg"));
        root.child("bg").moveTo({});
        scalingheight(scope, character, 0.45);
        // Must follow the scaling, because both offsets are shares of the scaled size. A character
        // 300 high on a screen 800 high gets y = 800 - 0.7 * 300 = 590.
        character.moveTo({0.6 * character.width(), scope.H() - 0.7 * character.height()});
        character.setInput(false);
        turnTyres(false);
        fitAcrossScreen(scope, titleScreen, 1.01);
        // Stops at the first layer that can't be added and returns false; the layers after it are
        // then not tried.
        return addLayer(root, {numberedNames("foreground", 3), 0.45, 0.55, 0.02}) &&
               addLayer(root, {numberedNames("parallax", 3), 0.25, 0.37, 0.03}) &&
               addLayer(root, {numberedNames("parallax", 3, "2"), 0.5, 0, 0.0025});
    }

    void turnTyres(bool turning) const {
        for (const Clip& tyre : childrenOf(character, numberedNames("tyre", 2))) turning ? tyre.play() : tyre.stop();
    }

    void onSetOff() override { turnTyres(true); }
    void onArrival(const Panel& panel, Turn&) override {
        turnTyres(false);
        // Has to come before the next line, which overwrites the channel and with it the only hold
        // on the earlier title.
        if (panel.clip == panelThatCutsTitle) sndTitleChan_.stop();
        sndTitleChan_ = scope.play(gameWord(panel.title.front()));
    }
    // Reaches only the latest title. An earlier one that is still sounding plays on to its end.
    void onSkip(Turn&) override { sndTitleChan_.stop(); }
    void onWon() override { playGoodSnd(); }
    // Raised on leaving the last panel and not on winning it, so the praise and the final
    // animation come first.
    void onLeave(const Panel& panel) override {
        if (panel.clip == lastPanel) scope.raise("Game Complete");
    }

    // The title started by the latest arrival.
    Channel sndTitleChan_;
};

} // namespace

std::unique_ptr<Game> makeSpace(Scope& scope) { return std::make_unique<Space>(scope); }

} // namespace wt::adventure
