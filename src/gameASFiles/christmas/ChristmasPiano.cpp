/*
 * Plays a carol on eight keys and throws up characters from behind them. `key_pressed` sounds the
 * next note, then `launch` picks a character or the one already up is used, and `jump` sends it
 * up; `at_top_of_trajectory` lets it fall and `at_bottom` gives its slot back. Touching a
 * character stops its flight until `zoomOutTheAnimal` lets it fall. On the first run a hand points
 * at the first character, and no other is launched until that one is touched.
 */
#include "gameASFiles/christmas/ChristmasGame.h"
#include "gameASFiles/christmas/ChristmasGames.h"
#include "gameASFiles/flowerpiano/Melodies.h"
#include "platform/display/Input.h"
#include "platform/storage/Store.h"

#include <algorithm>
#include <array>

namespace wt::christmas {
namespace {

constexpr int pianoKeyNum = 8, slotsPerKey = 6;

/// Of W, of H, and of a character's scale at rest.
constexpr double characterWidth = 110.0 / 640, handHeight = 143.25 / 640, heldZoom = 1.4;
constexpr Millis zoomTime = 500ms, fallTime = 1500ms, shortestJump = 100ms;
/// A jump of half the screen's height takes two seconds.
constexpr Seconds jumpPerScreenHeight{4};
constexpr int fadeFrames = 40;
constexpr Easing expoOut = ease::out<ease::expoIn>;

/// By slot, for the odd keys and then for the even ones.
constexpr std::array<std::string_view, 2 * slotsPerKey> animSoundArr = {
    "emotions/WooHooCartoon3", "laugh/LaughBoy3", "laugh/LaughBoy7", "laugh/LaughMan7",     "laugh/hohoho",
    "emotions/YipeeMan1",      "laugh/LaughBoy1", "laugh/LaughMan7", "emotions/YipeeBaby2", "laugh/LaughMan9",
    "emotions/YipeeGirl1",     "laugh/hohoho",
};

/// The carol that the keys play, note by note, whichever key is touched.
const std::vector<int>& keySoundArr() {
    const auto& all = flowerpiano::melodies();
    return std::ranges::find(all, "MerryXmas", &flowerpiano::Melody::title)->notes;
}

/// "anim" + key + "_" + slot + "_" + the name of the figure.
std::string characterPrefix(int key, int slot) {
    return "anim" + std::to_string(key) + "_" + std::to_string(slot) + "_";
}

// Flight and zoom are separate jobs, so that either can be replaced while the other runs on.
struct Character {
    Clip clip;
    int key = 0, slot = 0;
    std::string name;
    Point baseScale;
    TweenJob motion, zoom;
    Channel voice;
    std::array<Job, 2> touch; ///< the two kinds of touch that it listens for
};

// A slot is in `freeSlots` unless its character is up; `launch` takes it out and `at_bottom` puts
// it back.
struct Key {
    Clip clip;
    std::vector<int> freeSlots;
    int slot = 0;       ///< of the character that is up, or was last
    std::string upName; ///< empty while none is up
    bool held = false;
};

/// A keyboard along the bottom plays a carol, whichever keys are touched, and each touch makes a character jump up
/// from behind it. A touched character grows and sounds while it is held. Any number of fingers play at once.
class ChristmasPiano : public ChristmasGame {
public:
    explicit ChristmasPiano(Scope& scope) : ChristmasGame(scope, "ChristmasPiano") {
        scope.input().setMode(InputMode::TouchPoint);
    }

private:
    bool bind() override {
        piano_ = root_.need("piano");
        hand_ = root_.need("hand_exp");
        bool complete = root_.need("bg") && piano_ && hand_;
        for (int k = 1; k <= pianoKeyNum; ++k) {
            keys_[k - 1].clip = piano_.need(numbered("key", k));
            complete = keys_[k - 1].clip && complete;
        }
        for (int k = 1; k <= pianoKeyNum; ++k) {
            for (int s = 1; s <= slotsPerKey; ++s) {
                const std::string prefix = characterPrefix(k, s);
                Character& character = at(k, s);
                character = {.key = k, .slot = s};
                if (const std::vector<Clip> named = childrenNamed(root_, prefix); !named.empty()) {
                    character.clip = named.front();
                    // What follows the prefix is the figure's name. Several keys may have the same
                    // figure, and `shownElsewhere` compares these names.
                    character.name = character.clip.name().substr(prefix.size());
                } else {
                    scope_.log().missing("a character " + prefix);
                }
                // `complete` stands last, so the lookup is made even after an earlier clip was
                // found missing.
                complete = character.clip && character.clip.need("alphaMC") && complete;
            }
        }
        return complete;
    }

    void startPlay() override {
        fade_out_bgmusic();
        fillScreen(scope_, root_.child("bg"));

        scalingwidth(scope_, piano_, 1.005);
        // Makes the keyboard's height follow H instead of W: the factor is 1 on a 4:3 screen and
        // 0.75 on a 16:9 one.
        piano_.setScaleY(piano_.scaleY() * (1024.0 / 768) * (scope_.H() / scope_.W()));
        // Its lower edge lies slightly below the screen's, by 5 units when H is 640.
        piano_.moveTo({scope_.W() / 2, scope_.H() - piano_.height() / 2 + 5 * scope_.H() / 640});

        for (int k = 1; k <= pianoKeyNum; ++k) {
            Key& key = keys_[k - 1];
            key.clip.gotoAndStop(1);
            key.clip.setChildrenInput(false);
            key.freeSlots = {1, 2, 3, 4, 5, 6};
            // Reacts to a finger coming over the key, so sliding along the keyboard plays one key
            // after another.
            scope_.on(key.clip, Pointer::TouchOver, [this, k] { key_pressed(k); });
            scope_.on(key.clip, Pointer::TouchOut, [this, k] { keys_[k - 1].clip.gotoAndStop(1); });
        }

        for (Character& character : characters_) {
            const Clip clip = character.clip;
            clip.gotoAndStop(1);
            clip.hide();
            clip.setChildrenInput(false);
            scalingwidth(scope_, clip, characterWidth);
            // The key's own origin, converted to the root's coordinates. The keyboard must have
            // its final size and place by now.
            clip.moveTo(root_.fromStage(keys_[character.key - 1].clip.toStage({})));
            // Taken after scaling, as the zoom factors multiply it; zooming from the current scale
            // would add up over repeated touches.
            character.baseScale = {clip.scaleX(), clip.scaleY()};
            const Clip glow = clip.child("alphaMC");
            glow.setAlpha(0);
            glow.setPassesInput(true);
        }
        // Added again to lie over the characters, which rise from behind it.
        root_.add(piano_);

        Store store(scope_.files(), scope_.log(), "WasAnimalPianoOpened");
        // The hint belongs to the first run alone. The flag is written at once, so leaving early
        // uses the hint up too.
        hint_ = !store.has("wasOpenedBefore");
        if (hint_) {
            store.setFlag("wasOpenedBefore", true);
            store.flush();
        }
        hand_.hide();
    }

    /// The music has played over the opening; play itself is quiet.
    void fade_out_bgmusic() {
        if (!music_.playing()) return;
        fade_ = scope_.everyFrame([this, frames = 0]() mutable {
            // Falls evenly with the frames: after 10 of the 40 the volume is 0.75.
            music_.setVolume(1 - double(++frames) / fadeFrames);
            if (frames < fadeFrames) return;
            fade_.cancel();
            music_.stop();
        });
    }

    void key_pressed(int k) {
        Key& key = keys_[k - 1];
        key.clip.gotoAndStop(2);
        const std::vector<int>& tune = keySoundArr();
        // One counter for all keys. It starts at -1, so the first touch plays note 0, and after
        // the last note the tune begins again.
        nowPlaying_ = (nowPlaying_ + 1) % int(tune.size());
        scope_.play(flowerpiano::noteSound(tune[nowPlaying_]));

        // While the hint waits for its touch, further keys still sound their notes but launch
        // nothing.
        const bool launches = !hint_ || !firstKeyPressed_ || tappedOnAnimal_;
        firstKeyPressed_ = true;
        if (!launches) return;

        // A key has at most one character up; pressing it again sends that one higher from where
        // it is.
        Character* character = key.upName.empty() ? launch(key, k) : &at(k, key.slot);
        if (!character) return;
        character->motion.cancel();
        // A held character stays under the finger, even when its key is pressed.
        if (!key.held) jump(*character);
    }

    /// A character of the key that no other key shows by name; none when there is no such one.
    Character* launch(Key& key, int k) {
        std::vector<int> qualifying;
        for (const int slot : key.freeSlots)
            if (!shownElsewhere(at(k, slot).name, k)) qualifying.push_back(slot);
        // Happens when the figures of all free slots are up over other keys. The note has sounded
        // all the same.
        if (qualifying.empty()) return nullptr;

        // With four candidates this gives an index from 0 to 3, each equally likely.
        const int slot = qualifying[int(randomRange(scope_.random(), 0, double(qualifying.size()) - 1))];
        Character& character = at(k, slot);
        key.slot = slot;
        key.upName = character.name;
        std::erase(key.freeSlots, slot);
        underPiano(character.clip);
        character.clip.gotoAndPlay(1);
        character.clip.show();
        listen(character, Pointer::TouchBegin, Pointer::TouchOver, [this, &character] { zoomInTheAnimal(character); });
        return &character;
    }

    bool shownElsewhere(const std::string& name, int k) const {
        for (int other = 1; other <= pianoKeyNum; ++other)
            if (other != k && keys_[other - 1].upName == name) return true;
        return false;
    }

    void jump(Character& character) {
        const double y = character.clip.y();
        const double r = randomRange(scope_.random(), 0, 10);
        // Half the present y, give or take 5 percent: from 600 it is 285 to 315. Another press
        // halves again, but never above half the character's height, which keeps its head on the
        // screen.
        const double toY = std::max(y / 2 * (1 + (r - 5) / 100), character.clip.height() / 2);
        // In proportion to the distance: 300 of 640 units take 1.875 s. The minimum covers a
        // character that is already at the top.
        const Millis duration = std::max<Millis>(shortestJump, jumpPerScreenHeight * std::abs(y - toY) / scope_.H());
        character.motion = scope_.tween(
            character.clip, {.y = toY, .duration = duration, .easing = expoOut, .onEnd = [this, &character] {
                                 at_top_of_trajectory(character);
                             }});
    }

    void at_top_of_trajectory(Character& character) {
        // The first character hangs in the air with the hand on it, and falls only after it has
        // been touched and let go.
        if (hint_ && !tappedOnAnimal_) {
            hand_.show();
            scalingheight(scope_, hand_, handHeight);
            hand_.moveTo(character.clip.position());
            root_.add(hand_);
            return;
        }
        // Also the way down after a release, so the fall takes the same time from any height.
        character.motion =
            scope_.tween(character.clip,
                         {.y = piano_.y(), .duration = fallTime, .easing = ease::quadIn, .onEnd = [this, &character] {
                              at_bottom(character);
                          }});
    }

    void at_bottom(Character& character) {
        character.clip.gotoAndStop(1);
        character.clip.hide();
        Key& key = keys_[character.key - 1];
        // From here on the slot can be drawn again, and clearing the name lets other keys show the
        // same figure.
        key.freeSlots.push_back(character.slot);
        key.upName.clear();
    }

    void zoomInTheAnimal(Character& character) {
        if (hint_ && !tappedOnAnimal_) {
            // Ends the hint for good; key presses launch characters freely again.
            tappedOnAnimal_ = true;
            hand_.hide();
            root_.insert(hand_, 0);
        }
        // Stops the jump or fall, so the character stays where it was caught.
        character.motion.cancel();
        underPiano(character.clip);
        keys_[character.key - 1].held = true;
        zoomTo(character, heldZoom);

        // Only while it really plays: the shell's stop of all sound ends it without a completion.
        if (!character.voice.playing()) {
            // Key 4, slot 3 gives 1 * 6 + 2 = 8, "emotions/YipeeBaby2".
            const std::string_view sound = animSoundArr[(character.key - 1) % 2 * slotsPerKey + character.slot - 1];
            character.voice = play(sound);
        }
        // Swapping the listeners makes one touch count once, even if it reports both a begin and
        // an over.
        listen(character, Pointer::TouchEnd, Pointer::TouchOut, [this, &character] { zoomOutTheAnimal(character); });
    }

    void zoomOutTheAnimal(Character& character) {
        zoomTo(character, 1);
        keys_[character.key - 1].held = false;
        listen(character, Pointer::TouchBegin, Pointer::TouchOver, [this, &character] { zoomInTheAnimal(character); });
        character.motion.cancel();
        // Starts the fall from wherever the character is, as though it had just reached its top
        // there.
        at_top_of_trajectory(character);
    }

    void zoomTo(Character& character, double factor) {
        character.zoom.cancel();
        character.zoom = scope_.tween(character.clip, {.scaleX = character.baseScale.x * factor,
                                                       .scaleY = character.baseScale.y * factor,
                                                       .duration = zoomTime,
                                                       .easing = ease::strongOut});
    }

    /// In place of what it listened for.
    void listen(Character& character, Pointer first, Pointer second, const Action& handler) {
        // The old pair goes first, so a character listens either for a grab or for a release,
        // never for both.
        for (const Job& job : character.touch) job.cancel();
        character.touch = {scope_.on(character.clip, first, handler), scope_.on(character.clip, second, handler)};
    }

    void underPiano(const Clip& clip) const {
        // Removed before the index is read, since taking out a clip below the keyboard shifts it:
        // from 3 under a keyboard at 9, the clip goes in at 8 and the keyboard is at 9 again. The
        // clip thus lies in front of the other characters.
        clip.remove();
        root_.insert(clip, piano_.index());
    }

    // Key and slot both count from 1: key 2, slot 1 is index 6.
    Character& at(int key, int slot) { return characters_[(key - 1) * slotsPerKey + slot - 1]; }

    Clip piano_, hand_;
    std::array<Key, pianoKeyNum> keys_;
    std::array<Character, pianoKeyNum * slotsPerKey> characters_;
    Job fade_;
    int nowPlaying_ = -1;
    // `firstKeyPressed_` and `tappedOnAnimal_` matter only while `hint_` is set.
    bool hint_ = false, firstKeyPressed_ = false, tappedOnAnimal_ = false;
};

} // namespace

std::unique_ptr<Game> makeChristmasPiano(Scope& scope) { return std::make_unique<ChristmasPiano>(scope); }

} // namespace wt::christmas
