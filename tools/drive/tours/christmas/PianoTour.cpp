#include "drive/tours/christmas/ChristmasTour.h"

namespace wt::drive::christmas {
namespace {

constexpr int tuneLength = 30;

long notesHeard(const Driver& driver) {
    return std::ranges::count_if(driver.sounds, [](const auto& sound) { return contains(sound.path, "/Note "); });
}

/// A character that has risen clear of the keyboard, if one has.
std::optional<std::pair<Clip, Point>> risenCharacter(const Driver& driver) {
    for (const Clip& character : shownClips(driver, "anim"))
        if (const auto at = driver.touchPoint(character)) return std::pair{character, *at};
    return std::nullopt;
}

/// Holds a finger on a risen character until it has grown, and lets go.
void hug(Visit& visit, const std::string& picture = {}) {
    Driver& driver = visit.driver;
    std::optional<std::pair<Clip, Point>> risen;
    driver.await(
        "a character to touch", [&] { return bool(risen = risenCharacter(driver)); }, 3s);
    const auto& [character, at] = *risen;
    const double rest = character.scaleX();
    driver.press(at, 5);
    driver.wait(600ms);
    if (character.scaleX() < rest * 1.3) throw Stuck("a touched character did not grow");
    if (!picture.empty()) visit.picture(picture);
    driver.release(at, 5);
}

} // namespace

void playPiano(Visit& visit) {
    Driver& driver = visit.driver;
    driver.wait(1s);
    visit.picture("loading");
    const Clip piano = driver.awaitClip("piano");
    std::vector<Point> keys;
    for (int n = 1; n <= 8; ++n) keys.push_back(driver.touchPoint(piano.child(numbered("key", n))).value());
    driver.sounds.clear();

    // The first touch shows what to do: its character waits under a hand until it is touched.
    driver.tap(keys[2]);
    driver.await(
        "the hand", [&] { return bool(driver.find("hand_exp")); }, 5s);
    visit.picture("hint");
    hug(visit);
    driver.await(
        "the hand to go", [&] { return !driver.find("hand_exp"); }, 1s);

    // Then the rest of the tune, two and three fingers at a time.
    for (int press = 1, chord = 0; press < tuneLength; ++chord) {
        const int fingers = std::min(chord % 2 + 2, tuneLength - press);
        for (int finger = 0; finger < fingers; ++finger) driver.press(keys[(chord * 3 + finger * 3) % 8], finger);
        driver.wait(200ms);
        if (chord == 3) visit.picture("jumping");
        for (int finger = 0; finger < fingers; ++finger) driver.release(keys[(chord * 3 + finger * 3) % 8], finger);
        press += fingers;
        if (chord % 4 == 1) hug(visit, chord == 5 ? "held" : "");
        driver.wait(400ms);
    }
    if (notesHeard(driver) != tuneLength)
        throw Stuck(fmt::format("{} notes for {} touches", notesHeard(driver), tuneLength));
    driver.wait(2s);
    visit.picture("end");
    // The round is the one carol.
    visit.has = 1;
    visit.solved.insert("the carol");
}

} // namespace wt::drive::christmas
