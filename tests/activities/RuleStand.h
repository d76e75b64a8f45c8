#pragma once

#include "activities/Activities_files/NewActivity.h"
#include "activities/phonicsASFiles/PhonicsActivity.h"
#include "support/Bench.h"

#include <ranges>

namespace wt::test {

/// Named clips in a row, none touching another, in a play area the size of the screen.
struct ClipRow {
    std::vector<std::pair<std::string, Movie>> clips;

    operator Movie() const {
        Movie area = block({0, 0, 1280, 720}, 0xFFFFFF);
        for (double x = 0; const auto& [name, clip] : clips) area.add(clip, name).at({x += 100, 500});
        return area;
    }
};

inline Movie tile(int frames = 1) { return block({0, 0, 60, 60}, 0xFF0000, frames); }
/// Tiles side by side, the first of them under the origin.
inline Movie holding(const Names& names, int frames = 1) {
    Movie holder;
    for (double y = -70; const std::string& name : names) holder.add(tile(frames), name).at({0, y += 70});
    return holder;
}

/// One activity class of either family on a bare stage. Its sound slots are "right", "wrong" and "final" on the wall,
/// and "slot0" to "slot3" in phonics, where the item's own sound is "item".
class RuleStand : public Bench {
public:
    RuleStand(const std::string& className, int number, const Movie& playArea) {
        scope.listen(platform.sound.started, [this](const std::string& path, bool) {
            sounds.push_back(path);
            if (contains(path, "y_activities/finish")) finishes.push_back(scope.now());
        });
        scope.on("backFromAct", [this] { finishes.push_back(scope.now()); });
        for (const Clip& button : {home, skip}) stage.add(button);
        home.setName("actHome");
        skip.setName("ActSkip");

        const bool onWall = className.ends_with("_Act"),
                   inBg = contains(" BrushThrough DragToPlay DragDrop FeedAnim CollectAllObjectsInOne ",
                                   " " + className + " ");
        Movie art = Movie::of(playArea, onWall ? "mainAct" : inBg ? "bg" : "ccontent");
        if (!onWall)
            for (const char* name : {"cover", "bgameover"}) art.add(tile(5), name);
        const Clip root = show(art);
        area = root.childAt(0);
        if (onWall) {
            Movie star, handArt;
            star.add(tile(6), "tapAnim").passesInput();
            handArt.add(tile(), "hand_exp").passesInput();
            const Clip starRoot = show(star);
            this->star = starRoot.child("tapAnim");
            hand = show(handArt);
            hand.setName("handTutorial");
            const ActivityRow row{
                .ActivityNum = number, .RightSound = "right", .WrongSound = "wrong", .FinalSound = "final"};
            rule = findNewActivityClass(className)(wall_.emplace(run, row, root, starRoot, hand));
        } else {
            const Names slots = {"slot0", "slot1", "slot2", "slot3"};
            rule = findPhonicsClass(className)(phonics_.emplace(run, "Pack_Free", "item", root, number, slots));
        }
    }
    ~RuleStand() { run.close(); }

    Clip operator[](std::string_view path) const { return area.child(path); }
    Point at(std::string_view path) const { return area.child(path).stageBounds().centre(); }
    void tapOn(std::initializer_list<std::string_view> paths) {
        for (const std::string_view path : paths) tap(at(path));
    }
    /// A tick after the move before, so that the two are not merged.
    void moveTo(Point point) {
        tick();
        input.move(point);
    }
    /// Presses on the first and moves over the others, without letting go.
    void slideOver(const Names& paths) {
        input.press(at(paths.front()));
        for (const std::string& path : paths | std::views::drop(1)) moveTo(at(path));
    }
    void letGo() { input.release(scope.pointer()); }
    /// Where the star burst plays on the wall, if it is playing.
    std::optional<Point> starAt() const { return star.visible() ? std::optional(star.toStage({})) : std::nullopt; }
    int heard(std::string_view part) const {
        return int(std::ranges::count_if(sounds, [part](const std::string& path) { return contains(path, part); }));
    }

    Names sounds;
    std::vector<Millis> finishes;
    Clip area, hand, star, home = scope.newClip(), skip = scope.newClip();
    Scope run{scope};

private:
    std::optional<NewActivity> wall_;
    std::optional<PhonicsActivity> phonics_;

public:
    Rule rule;
};

} // namespace wt::test
