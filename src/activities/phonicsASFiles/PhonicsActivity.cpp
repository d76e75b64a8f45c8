/*
 * Gives the phonics rules their play area, sounds, star, hint and final animation. A class's
 * function calls the set-up methods before it creates the rule; the End::Finish step of the rule's
 * ending then reaches playFinalAnimation, which raises "backFromActivity" so that the playlist
 * moves on.
 */
#include "activities/phonicsASFiles/PhonicsActivity.h"

#include "kit/Chance.h"
#include "kit/Fit.h"
#include "kit/Sounds.h"
#include "kit/Watchers.h"
#include "packs/PackLayout.h"

namespace wt {

PhonicsActivity::PhonicsActivity(Scope& scope, const std::string& pack, std::string item, const Clip& root, int number,
                                 std::vector<std::string> sounds)
    : Family(scope, root, number), music_(packFolder(pack) / "Music"), item_(std::move(item)),
      sounds_(std::move(sounds)) {
    root.child("cover").hide();
    root.child("bgameover").hide();
}

void PhonicsActivity::startBackground(std::span<const std::string_view> tunes) {
    const File tune = sharedSound(fmt::format("y_activities/{}", anyOf(scope().random(), tunes)));
    scope().after(1500ms, [this, tune] {
        // The goal can be reached within the 1500 ms, and a loop started then would play over the
        // ending.
        if (!ending()) background_ = playLooping(scope(), tune);
    });
}

Clip PhonicsActivity::fitPlayArea(std::string_view name, double widthFactor, double heightFactor) const {
    Clip area = root().need(name);
    coverScreen(scope(), area, widthFactor, heightFactor);
    // This comes after the scaling because it works from the fitted width and height.
    standOnBottom(area);
    return area;
}

void PhonicsActivity::standOnBottom(const Clip& area) const {
    area.moveTo({(scope().W() - area.width()) / 2, scope().H() - area.height()});
}

std::optional<File> PhonicsActivity::musicSlot(std::size_t index) const {
    if (index >= sounds_.size() || sounds_[index].empty()) return std::nullopt;
    return musicSound(sounds_[index]);
}

std::optional<File> PhonicsActivity::sharedSlot(std::size_t index) const {
    // musicSlot serves only as the test for a usable entry. The entry itself must carry the file's
    // extension, since none is added here.
    if (!musicSlot(index)) return std::nullopt;
    return storageFile("CommonSounds") / sounds_[index];
}

void PhonicsActivity::hideHint() const {
    hint_.gotoAndStop(1);
    hint_.hide();
}

void PhonicsActivity::burstStar(Point onStage) const {
    if (star_) star_->playAt(onStage);
}

void PhonicsActivity::playFinalAnimation() {
    perform(End::HideHome);
    const Clip cover = root().child("cover"), bgameover = root().child("bgameover");
    cover.setWidth(scope().W());
    cover.setHeight(scope().H());
    cover.moveTo({});
    cover.show();
    bgameover.gotoAndStop(1);
    scalingheight(scope(), bgameover, 0.3);
    bgameover.moveTo(screenCentre(scope()));
    // The end of the animation decides when the playlist moves on, not the end of the sound below,
    // which the playlist's stopAll cuts off if it is still playing.
    playThrough(scope(), bgameover, [this] { scope().raise("backFromActivity"); });
    scope().play(sharedSound("y_activities/finish"));
}

} // namespace wt
