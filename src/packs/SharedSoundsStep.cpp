/*
 * Finds out which shared sounds a pack's art uses, downloads the absent ones one after another,
 * and then passes control to the next screen. `run` ends any earlier run, fills `artNames_` and
 * `queue_`, and calls `fetch(0)`; each finished transfer calls `fetch` with the next index until
 * the queue is used up. The box hangs on `scope_`, while the probe and transfer of one sound hang
 * on the nested `sound_`, which is cleared between sounds. Going offline or cancelling leaves the
 * chain before any marker is written.
 */
#include "packs/SharedSoundsStep.h"

#include "kit/Sounds.h"
#include "packs/ActivitiesDatabase.h"
#include "packs/PackLayout.h"
#include "platform/core/Strings.h"

namespace wt {

SharedSoundsStep::SharedSoundsStep(Scope& parent, Navigation& nav, SceneMachine& scenes, const Addresses& addresses)
    : scope_(parent), nav_(nav), scenes_(scenes), addresses_(addresses), probe_(addresses) {}

void SharedSoundsStep::run() {
    end();
    // Set after `end`, which resets it, and before the first possible `cancel`, which does nothing
    // while it is false.
    running_ = true;
    nav_.folder_name = nav_.inActivities() ? activitiesPack : nav_.downFileName;
    folder_ = (nav_.btn_name == "stories" ? storiesFolder() : downloadFolder()) / nav_.folder_name;
    const auto art = listArt();
    if (!art) {
        scope_.log().line("there is no pack folder {}", folder_.path);
        return cancel();
    }
    artNames_ = *art;
    queue_ = missingSounds();
    // Activities and packs that lack nothing get no box, so later code must test `box_` before
    // using it.
    if (!queue_.empty() && !nav_.inActivities()) {
        box_.emplace(scope_, 1.05, 1.05, [this] { cancel(); });
        box_->setTitle("Downloading Required Files");
        box_->setStatus("Please wait");
    }
    fetch(0);
}

std::optional<std::vector<std::string>> SharedSoundsStep::listArt() const {
    const auto entries = scope_.files().list(folder_);
    // An empty folder name counts as a missing pack even if the path can be listed.
    if (!entries || nav_.folder_name.empty()) return std::nullopt;
    std::vector<std::string> names;
    for (const Files::Entry& entry : *entries) {
        if (!contains(entry.name, "SWF")) continue;
        // Cuts a four-character extension: "Cat.art" gives "Cat". Raising the size to at least 4
        // keeps the unsigned subtraction from wrapping, so a shorter name becomes empty.
        for (const Files::Entry& art : scope_.files().list(folder_ / entry.name).value_or(std::vector<Files::Entry>()))
            names.push_back(art.name.substr(0, std::max<std::size_t>(art.name.size(), 4) - 4));
    }
    return names;
}

// Goes from art names to song ids, from those to sound ids, and from those to file names. Each
// sound id is kept once, in order of first appearance, because several songs may share a sound.
std::vector<std::string> SharedSoundsStep::missingSounds() const {
    Files& files = scope_.files();
    Database database(files.locate(appFile("CommonSoundsDB.db")), Database::Access::Read, scope_.log());
    std::vector<std::string> soundIds, missing;
    for (const std::string& art : artNames_)
        for (const auto& song : database.select("SELECT song_id FROM songs WHERE song_name = ? AND pack_name = ?",
                                                {art, nav_.folder_name}))
            for (const auto& mapping :
                 database.select("SELECT sound_id FROM mapping WHERE song_id = ?", {song["song_id"]}))
                if (std::ranges::count(soundIds, mapping["sound_id"]) == 0) soundIds.push_back(mapping["sound_id"]);
    for (const std::string& id : soundIds) {
        for (const auto& sound :
             database.select("SELECT sound_name, sound_location FROM sounds WHERE sound_id = ?", {id})) {
            const std::string name = sound["sound_location"] + "/" + sound["sound_name"];
            // A sound is queued only if it is neither shipped with the app nor already in shared
            // storage.
            if (!files.exists(shippedSound(name)) && !files.exists(sharedSound(name))) missing.push_back(name);
        }
    }
    return missing;
}

void SharedSoundsStep::fetch(std::size_t index) {
    // Ends the previous sound's watch, which would otherwise live on and could still report
    // offline.
    sound_.clear();
    if (index == queue_.size()) return dipatchingToRespectiveFrame();
    // Counts the sounds already dealt with: index 1 of 3 gives floor(33.3 + 0.5) = 33. An empty
    // queue has returned above, so the total is not zero.
    if (box_) box_->setPercent(percentOf(double(index), double(queue_.size())));
    const auto transfer = [this, index] {
        const File file = sharedSound(queue_[index]);
        sound_.fetch({addresses_.soundServer + "/" + urlPath(file.path)}, [this, index, file](const Reply& bytes) {
            // A failed transfer writes nothing and the chain goes on; a later run finds the sound
            // missing again.
            if (bytes) scope_.files().write(file, *bytes);
            fetch(index + 1);
        });
    };
    probe_.start(sound_, transfer, [this] { goOffline(); });
}

void SharedSoundsStep::goOffline() {
    sound_.clear();
    if (box_) return box_->showOffline([this] { cancel(); });
    // The step ends first, so listeners of `activityOffline` run when its state is already
    // cleared.
    cancel();
    activityOffline.emit();
}

void SharedSoundsStep::dipatchingToRespectiveFrame() {
    end();
    if (nav_.inActivities()) {
        Database database = openActivitiesDatabase(scope_);
        markActivitiesDone(database, artNames_);
        return activityReady.emit();
    }
    // The marker is a folder. If it cannot be made, the pack is not handed over and the scene
    // changes as after a cancel.
    if (!scope_.files().makeFolder(markerIn(folder_))) return scenes_.goTo(scenes::panelHop);
    if (nav_.btn_name == "ABC") return scenes_.goTo(scenes::buttonPage);
    if (nav_.btn_name == "phonics") return phonicsPackReady.emit();
    scope_.raise("contentDownloadedGeneralized");
}

void SharedSoundsStep::cancel() {
    if (!running_) return;
    end();
    scenes_.goTo(scenes::panelHop);
}

void SharedSoundsStep::end() {
    running_ = false;
    // Tasks end before the box goes, because its Cancel listener holds the box's address.
    scope_.clear();
    box_.reset();
}

} // namespace wt
