/*
 * Runs a small game inside the host for four packs, one that is complete and three that cannot
 * start, and checks that all of them end on the main panel. The game raises events on its scope,
 * the driver records them, and the recorded names show how far the game got and whether it ended
 * before its art left the stage.
 */
#include "activities/GameHost.h"
#include "support/Fixtures.h"

namespace wt::test {
namespace {

using namespace drive;

/// Tells what happens to it by stage events.
class TellingGame : public Game {
public:
    explicit TellingGame(Scope& scope) : scope_(scope) {
        // A game that was not given its art still holds an empty clip here and raises the plain
        // event.
        scope.onEnd([this] { scope_.raise(root_.onStage() ? "ended over its art" : "ended"); });
    }
    void setHome(const Clip& root, const Clip&) override {
        root_ = root;
        scope_.raise("setHome");
    }

private:
    Scope& scope_;
    Clip root_;
};

std::unique_ptr<Game> makeTellingGame(std::string_view className, Scope& scope) {
    return className == "Unknown" ? nullptr : std::make_unique<TellingGame>(scope);
}

TEST(GameHosting, AGameRunsUntilHomeAndOneThatCannotStartLeadsToTheMainPanel) {
    Driver driver;
    App& app = driver.app();
    const std::string art = content::writeArt(block({0, 0, 99, 99}), "game");
    for (const auto& [name, bytes] : {std::pair{"Good", art}, {"Unknown", art}, {"Damaged", "<art"}})
        app.scope.files().write(packFolder("Games008_Purchase") / "SWF" / name + ".art", bytes);

    // Absent has no file and Damaged has one that does not parse, yet the game is built and ended;
    // Unknown has good art but no game, hence no event.
    const std::pair<std::string, Names> cases[] = {
        {"Good", {"setHome", "ended over its art"}}, {"Absent", {"ended"}}, {"Damaged", {"ended"}}, {"Unknown", {}}};
    for (const auto& [name, told] : cases) {
        SCOPED_TRACE(name);
        awaitMainPanel(driver);
        app.scenes.goTo(scenes::blank);
        app.nav.rhyme_name = name;
        driver.events.clear();
        Slot<GameHost> host(app.scope);
        host.open(app, makeTellingGame);
        driver.tick();
        if (name == "Good") {
            const Clip home = driver.find("btnBack");
            EXPECT_TRUE(distance(home.position(), {7.2, 7.2}) < 1e-6 && std::abs(home.height() - 86.4) < 1e-6);
            driver.tap(home);
        }
        EXPECT_TRUE(driver.scene() == scenes::mainPanel);
        host.close();
        Names events;
        for (const auto& event : driver.events) events.push_back(event.name);
        EXPECT_EQ(events, told);
    }
}

} // namespace
} // namespace wt::test
