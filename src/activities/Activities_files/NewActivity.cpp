/*
 * Builds a wall activity from its table row: it looks up the clips, and turns the sound paths into
 * files that may be absent.
 */
#include "activities/Activities_files/NewActivity.h"

#include "kit/Chance.h"
#include "kit/Sounds.h"

namespace wt {
namespace {

constexpr std::array praiseWords = {"Excellent", "Awesome",    "Amazing",  "Fantastic",
                                    "Good_Job",  "Great_work", "Marvelous"};

// Family::play tests only whether a file is present, so an empty path has to become nullopt here.
std::optional<File> slot(const std::string& path) {
    return path.empty() ? std::nullopt : std::optional(storageFile(path));
}

} // namespace

// The praise word is drawn once, so endSound() gives the same one for the activity's whole life.
NewActivity::NewActivity(Scope& scope, const ActivityRow& row, const Clip& activity, const Clip& star,
                         const Clip& handClip)
    : Family(scope, activity, row.ActivityNum), mainAct(activity.child("mainAct")), hand(handClip.child("hand_exp")),
      rightSound(slot(row.RightSound)), wrongSound(slot(row.WrongSound)), finalSound(slot(row.FinalSound)),
      star_(scope, star.child("tapAnim"), star),
      praise_(sharedSound(fmt::format("zz_Games/{}", anyOf(scope.random(), praiseWords)))) {}

} // namespace wt
