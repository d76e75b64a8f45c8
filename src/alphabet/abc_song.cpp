/*
 * Plays the full song as one timeline clip and checks it each frame. The constructor starts the
 * load; the taps, the frame check and the home button are set up only once the art is there. From
 * then on watch rewinds finished letters, shows the closing lines at their frames and starts the
 * song over at its end.
 */
#include "alphabet/abc_song.h"

#include "kit/Fit.h"
#include "kit/Furniture.h"
#include "kit/Loading.h"

namespace wt::alphabet {
namespace {

struct Row {
    int frame;
    std::string_view text;
    Seconds wipe;
};

constexpr std::string_view firstClosingLine = "Now I know my ABCs,";
constexpr std::string_view secondClosingLine = "Next time won't you sing with me?";
constexpr Row rows[] = {
    {647, firstClosingLine, 4.88936s},  {774, secondClosingLine, 5.142258s},  {913, " ", 1s},
    {1681, firstClosingLine, 4.93151s}, {1813, secondClosingLine, 4.864071s}, {1938, " ", 1s},
};
constexpr int secondPass = 1000;

} // namespace

abc_song::abc_song(Scope& scope, App& app) : scope_(scope), app_(app) {
    scope.loadArt(artFile(packFolder(paidPack) / "FullSong/abc full song"),
                  [this](const Clip& root) { finishedLoadingABCsong(root); });
}

void abc_song::finishedLoadingABCsong(const Clip& root) {
    if (!root) return goToHome1();
    clip1_ = root;
    scope_.baseLayer().add(root);
    scalingwidth(scope_, root, 1);
    root.setY((scope_.H() - root.height()) / 2);
    Load_ABC_Songs();
    scope_.onTap(root, [this](const PointerEvent& tap) { onTap(tap.target); });
    scope_.everyFrame([this] { watch(); });

    const Clip homebtn = showAt(scope_, "btnhome", 0.1, {10, 10});
    addEffect(scope_, homebtn);
    scope_.onTap(homebtn, [this] { goToHome1(); });
}

void abc_song::Load_ABC_Songs() {
    clip1_.gotoAndPlay(1);
    tapping_array_check_.set();
}

void abc_song::watch() {
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const Clip letter = clip1_.child(std::string{'_', letters[i].character});
        if (!letter) continue;
        // The flag is from the check before, so a letter's last frame stays up until the next
        // check. Setting all flags thus sends the letters back to frame 1.
        if (tapping_array_check_[i]) letter.gotoAndStop(1);
        tapping_array_check_[i] = letter.onLastFrame();
    }
    // already_here_ is taken only on a row's own frame and given back by the callback, so a row
    // met on several checks in between starts its wipe once.
    for (const Row& row : rows)
        if (row.frame == clip1_.frame() && !std::exchange(already_here_, true))
            line_.show(row.text, row.wipe, [this] { already_here_ = false; });
    if (clip1_.frame() == secondPass) tapping_array_check_.set();
    if (clip1_.onLastFrame()) Load_ABC_Songs();
}

void abc_song::onTap(const Clip& hit) {
    // The name is looked for one and two levels above the clip that was hit; "_A" gives the sound
    // "letterA".
    for (const Clip& clip : {hit.parent(), hit.parent().parent()}) {
        const std::string name = clip.name();
        if (!name.starts_with('_')) continue;
        clip.play();
        sound_.loadAndPlayletterSound("letter" + name.substr(1, 1));
    }
}

} // namespace wt::alphabet
