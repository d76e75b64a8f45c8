/*
 * Fits the layers of a scene to the screen and sorts the clips in them by the tags in their names.
 * For a new scene, manageScene clears the old tap set-up, sizes and places the layers, then hands
 * their children to the tap engine. Clips with lyric cues are kept here until the next scene, and
 * checkPlayOnLyrics moves them.
 */
#include "player/SceneDriver.h"

#include "kit/Fit.h"
#include "platform/core/Strings.h"

namespace wt {
namespace {

/// A layer of about 16:9 is made exactly as high as the screen, whatever its tags.
constexpr double narrowestFullScreen = 1133.0 / 640, widestFullScreen = 1139.0 / 640;

struct PositionTag {
    std::string_view tag;
    double across, down; ///< 0 at the left or top edge, 1 at the right or bottom edge
};

// The first that a name holds decides. The corners are upside down, and the art relies on that.
constexpr PositionTag positionTags[] = {
    {"_C", 0.5, 0.5}, {"_TR", 1, 1}, {"_BR", 1, 0}, {"_TL", 0, 1}, {"_BL", 0, 0}, {"_TC", 0.5, 0}, {"_BC", 0.5, 1},
};

} // namespace

std::vector<Clip> sceneLayers(const Clip& root) {
    auto layers = root.children();
    std::erase_if(layers, [](const Clip& layer) { return !layer.isClip(); });
    return layers;
}

void SceneDriver::manageScene(const Clip& root) {
    tapClass_.removeTAPStuff();
    std::vector<Clip> candidates;
    for (const Clip& layer : sceneLayers(root)) {
        manageScale(layer);
        for (const Clip& child : layer.children())
            if (child.isClip() && !contains(child.name(), "instance")) candidates.push_back(child);
    }
    categoriesAllClip(candidates);
}

void SceneDriver::resize(const Clip& layer) const {
    const std::string name = layer.name();
    const double aspect = layer.height() > 0 ? layer.width() / layer.height() : 0;
    if (aspect >= narrowestFullScreen && aspect <= widestFullScreen) return scalingheight(scope_, layer, 1);
    if (rules_.knowsNoScale && contains(name, "_NS")) return;
    if (contains(name, "_PROB")) return fitByAspect(scope_, layer, 1.2);
    if (contains(name, "_WIDE")) return scalingwidth(scope_, layer, 1.01);
    fitByAspect(scope_, layer, rules_.overscan);
}

void SceneDriver::manageScale(const Clip& layer) const {
    // Must come first, as the place is worked out from the size that this leaves.
    resize(layer);
    const std::string name = layer.name();
    const double w = layer.width(), h = layer.height();
    // Places the layer by its middle: on a screen 1000 wide, a layer 200 wide with across at 1
    // goes to x 900, which puts its right edge on the screen's.
    for (const auto& [tag, across, down] : positionTags)
        if (contains(name, tag))
            return layer.moveTo({w / 2 + across * (scope_.W() - w), h / 2 + down * (scope_.H() - h)});
    if (!rules_.knowsNoScale || !contains(name, "_NS")) layer.moveTo(screenCentre(scope_));
}

void SceneDriver::categoriesAllClip(const std::vector<Clip>& candidates) {
    tapClass_.setAll();
    lyricCues_.clear();
    for (const Clip& clip : candidates) {
        const auto holds = [name = clip.name()](std::string_view tag) { return contains(name, tag); };
        // The first tag that matches decides, so "_INNER_TAP" makes an inner clip only.
        if (holds("_INNER"))
            tapClass_.innerClipSet(clip);
        else if (holds("_SYNC"))
            tapClass_.syncClipSet(clip);
        else if (rules_.knowsLoops && holds("_LOOP"))
            TAPDocClass::loopClipSet(clip);
        else if (holds("_TAP"))
            tapClass_.tapClipSet(clip);
        else if (holds("_OS"))
            tapClass_.onlySoundClipSet(clip);
        else if (holds("_DISABLE"))
            clip.setInput(false);
        // Stands outside the chain, so a clip can be a tap clip and a cue at once.
        if (holds("_ONLYR")) lyricCues_.push_back(clip);
    }
    tapClass_.divideAllClips();
}

// A tick lasts half a second and the song player calls this on each frame, so a clip is sent back
// to its frame until the tick has passed. A label that is not a number matches no tick.
void SceneDriver::checkPlayOnLyrics(int tick) const {
    for (const Clip& clip : lyricCues_)
        for (const auto& [label, frame] : clip.labels())
            if (toNumber(label) == tick) clip.gotoAndPlay(frame);
}

} // namespace wt
