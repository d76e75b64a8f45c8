/*
 * Shows one scene of a letter and drives its clips by frame number. The constructor sizes the big
 * letter first, because the word, the drop positions and the airplane's flight are all measured
 * from it. A tap only sets clips playing; `watch`, called each frame, then notices the frames at
 * which to stop, rewind or sound them. The scene's rules decide how the picture is placed and
 * which special behaviour applies.
 */
#include "alphabet/LetterScene.h"

#include "kit/Fit.h"

namespace wt::alphabet {
namespace {

using enum PictureRule::Special;

constexpr std::array<std::string_view, 8> scenesWithLongWords = {"E4", "J1", "J2", "J3", "J4", "N2", "S3", "U2"};
constexpr double highestWord = 0.09; // of H
constexpr int firstSoundFrame = 2;
constexpr int middleOfA = 33; // the big A waits here for a second tap, and then says its second sound

} // namespace

LetterScene::LetterScene(Scope& scope, const Clip& root, const Letter& letter, SoundClassAbc& sounds)
    : scope_(scope), letter_(letter), rules_(rulesOf(letter, root.frame())), sounds_(sounds),
      bigLetter_(root.child("letter")), word_(root.child("word")), picture_(root.child("clip")),
      actor_(is(Fairy) ? picture_.need("fairyanim") : picture_),
      aeroMouse_(is(Airplane) ? picture_.need("aeroFlying/aeroMouse") : Clip()),
      background_(scope, root.child("bg"), rules_, sounds) {
    bigLetter_.gotoAndStop(1);
    bigLetter_.need("insidelet").gotoAndPlay(1);
    scaleLetter();
    scope.onTap(bigLetter_, [this] { bigLetter_.play(); });
    bigLetter_.setX(bigLetter_.width() / 2 + letter.left * scope.W());
    // Keeps the word above the screen until the letter has landed, when its own drop begins.
    word_.moveTo({bigLetter_.x(), -2 * word_.height()});
    const double letterY = 0.475 * scope.H();
    // Leaves a gap of 0.05 H under the letter. With H = 1000, a letter 400 high and a word 80
    // high, the letter ends at 675, and the word is centred at 765 and begins at 725.
    const double wordY = letterY + (bigLetter_.height() + word_.height()) / 2 + 0.05 * scope.H();
    dropIn(bigLetter_, letterY, [this, wordY] { dropIn(word_, wordY); });

    picture_.raise();
    if (!rules_.picture.enters) actor_.gotoAndStop(1);
    aeroMouse_.gotoAndStop(1);
    placePicture();
    scope.onTap(actor_, [this] { onPictureTap(); });
    if (is(Airplane)) flyIn();
}

void LetterScene::scaleLetter() const {
    scalingheight(scope_, bigLetter_, letter_.height);
    // For a letter 300 wide the word is fitted to 240, or to 330 in the listed scenes. The height
    // limit comes after and may make it smaller again.
    fitWidth(word_, (std::ranges::count(scenesWithLongWords, rules_.key) > 0 ? 1.1 : 0.8) * bigLetter_.width());
    if (word_.height() > highestWord * scope_.H()) scalingheight(scope_, word_, highestWord);
}

void LetterScene::dropIn(const Clip& clip, double y, Action then) const {
    clip.setY(-clip.height());
    scope_.tween(clip, {.y = y, .duration = 2s, .easing = ease::elasticOut, .onEnd = std::move(then)});
}

// The size is set before the position, which depends on it.
void LetterScene::placePicture() const {
    const auto here = [this](Share share) { return isWide(scope_) ? share.wide : share.narrow; };
    const auto along = [&](const PicturePlace& place, double screen, double size) {
        // With from 1, towards -1, offset 0.1 and own -0.5, a picture 200 wide on a screen of 1000
        // gets 0.9 * 1000 - 100 = 800.
        return (place.from + place.towards * here(place.offset)) * screen + place.own * size;
    };
    (rules_.size.byWidth ? scalingwidth : scalingheight)(scope_, picture_, here(rules_.size.share));
    picture_.moveTo({along(rules_.x, scope_.W(), picture_.width()), along(rules_.y, scope_.H(), picture_.height())});
}

// Starts at the right edge and ends 0.03 W to the right of the letter. It replaces the x that
// `placePicture` set, and runs again after each rewind.
void LetterScene::flyIn() const {
    picture_.setX(scope_.W());
    scope_.tween(picture_, {.x = bigLetter_.x() + bigLetter_.width() / 2 + 0.03 * scope_.W(), .duration = 2s});
}

bool LetterScene::holdsBackground() const { return is(Airplane) || is(HoldsBackground); }

void LetterScene::onPictureTap() {
    actor_.play();
    aeroMouse_.play();
    // The lamp's sound is left to the next `watchPicture`, which plays it once whatever the frame.
    lampChk_ = is(Lamp);
    if (holdsBackground()) background_.hold();
    if (rules_.has(Played)) background_.playElement();
}

void LetterScene::watch() {
    watchLetter();
    watchPicture();
    background_.watch();
}

// The letter rests on frame 1, so reaching frame 2 means that a tap has set it going. The A stops
// at 33, and a second tap takes it to 34, where the sound with "2" in its name plays.
void LetterScene::watchLetter() const {
    if (bigLetter_.onLastFrame()) bigLetter_.gotoAndStop(1);
    if (bigLetter_.frame() == firstSoundFrame) sounds_.loadAndPlayletterSound(letter_.name());
    if (letter_.character != 'A') return;
    if (bigLetter_.frame() == middleOfA) bigLetter_.stop();
    if (bigLetter_.frame() == middleOfA + 1) sounds_.loadAndPlayletterSound(letter_.name() + "2");
}

void LetterScene::watchPicture() {
    if (!actor_) return;
    const PictureRule& rule = rules_.picture;
    const auto onOneOf = [this](const std::array<int, 2>& frames) {
        return std::ranges::any_of(frames, [this](int frame) {
            // `lastFrame` in a rule stands for the end of whichever clip is playing, not for a
            // frame number.
            return frame == PictureRule::lastFrame ? actor_.onLastFrame() : frame == actor_.frame();
        });
    };
    // Comes first, so a picture that rewinds is already back on frame 1 when the stops and sounds
    // below are tested.
    if (rule.rewinds && actor_.onLastFrame()) {
        actor_.gotoAndStop(1);
        aeroMouse_.gotoAndStop(1);
        if (holdsBackground()) background_.release();
        if (is(Airplane)) flyIn();
    }
    if (onOneOf(rule.stops)) actor_.stop();
    if (is(Rooster) && actor_.frame() == firstSoundFrame)
        sounds_.loadSoundAndPlayPicture(rules_.soundName() + "Rooster");
    // The flag is tested first, so that it is cleared even when the frame calls for the sound as
    // well.
    if (std::exchange(lampChk_, false) || onOneOf(rule.sounds)) sounds_.loadSoundAndPlayPicture(rules_.soundName());
}

} // namespace wt::alphabet
