/*
 * Drives a walk past a row of panels that halts at each one for play. setHome checks and lays out
 * the art, a tap on the title calls walkOn, and onEnter then moves the layers and the panels each
 * frame until the row reports an arrival. An arrival closes the old Stay, restores the panel it
 * belonged to and arms the rule of the new one. A skip leads back to walkOn at once, a success at
 * the end of the victory animation. `allowMove_` switches between walking and waiting.
 */
#include "gameASFiles/learning/LearningStrip.h"

#include "gameASFiles/GameSounds.h"
#include "kit/Chance.h"
#include "kit/Fit.h"

namespace wt::learning {

std::vector<int> drawOrder(Random& random, std::vector<std::vector<int>> groups) {
    std::vector<int> order;
    for (const std::vector<int>* last = nullptr;;) {
        std::vector<std::vector<int>*> open;
        for (auto& group : groups)
            if (!group.empty()) open.push_back(&group);
        if (open.empty()) return order;
        // The last group is barred while another has members. From {1, 2} and {3}, a start with 1
        // gives 1, 3, 2, but a start with 3 leaves one group, so 1 and 2 follow in a row. At first
        // `last` is null and bars none.
        if (open.size() > 1) std::erase(open, last);
        std::vector<int>& group = *anyOf(random, open);
        // The erase removes every equal value, so a value must occur once in its group, as the
        // indices from layOutPanels do.
        std::erase(group, order.emplace_back(anyOf(random, group)));
        last = &group;
    }
}

LearningStrip::LearningStrip(Scope& gameScope, Setup setup)
    : scope(gameScope), events(gameScope, setup.levelPrefix), setup_(std::move(setup)) {
    scope.onEnd([&gameScope] { gameScope.sound().stopAll(); });
}

void LearningStrip::setHome(const Clip& root, const Clip&) {
    if (!root.needAll({"bg", "character", "homeScreen", "btnMove", "homepg"}) || !layOut(root) || !layOutPanels(root))
        return leave();
    character_ = root.child("character");
    btnMove_ = root.child("btnMove");
    btnMove_.hide();
    playLooping(scope, setup_.music);
    scope.onTap(root.child("homeScreen"), [this](const PointerEvent& tap) {
        tap.listener.hide();
        walkOn();
    });
    scope.onTap(btnMove_, [this] { onClick(); });
    scope.everyFrame([this] { onEnter(); });
}

bool LearningStrip::layOutPanels(const Clip& root) {
    std::vector<std::vector<int>> groups(setup_.groups + 1);
    for (int index = 0; const Panel& panel : setup_.panels) groups[panel.group].push_back(index++);
    // Taking group 0 out leaves it empty, so drawOrder passes over it and its panels stay at the
    // front in table order.
    std::vector<int> order = std::exchange(groups[0], {});
    std::ranges::copy(drawOrder(scope.random(), groups), std::back_inserter(order));

    std::vector clips{root.child("homepg")};
    for (const int index : order) {
        Stop& stop = stops_.emplace_back(
            Stop{&setup_.panels[index], root.need(numbered("activity", setup_.panels[index].number))});
        if (!stop.clip ||
            !std::ranges::all_of(stop.panel->rule.needs, [&](const auto& names) { return stop.clip.needAll(names); }))
            return false;
        // Homes are noted at load, before play can move a piece, so that resetActivity can put the
        // children back.
        for (const Clip& child : stop.clip.children())
            if (child.isClip()) stop.homes.emplace_back(child, child.position());
        resetActivity(stop);
        clips.push_back(stop.clip);
    }
    for (const Clip& clip : clips) {
        scalingheight(scope, clip, 1);
        clip.child("frameBorder").hide();
        clip.setY(0);
    }

    // The inset roughly centres a 4:3 panel on a wider screen.
    const double W = scope.W(), H = scope.H(), correction = 4.5 * W / H - 6, inset = 0.1 * H * correction;
    // At 16:9 `correction` is 8 - 6 = 2 and the inset 0.2 H; at 4:3 it is 6 - 6 = 0 and the exit
    // lies on the screen's edge.
    activity_.emplace(clips, strip::ScrollingRow::Options{.speed = (setup_.movesRight ? speed2 : -speed2) * H,
                                                          .exit = setup_.movesRight ? W - inset : inset,
                                                          .dropsFirst = true});
    activity_->layOutFrom(setup_.movesRight ? W : 0);
    return true;
}

void LearningStrip::walkOn() {
    character_.gotoAndStop(Walking);
    btnMove_.hide();
    allowMove_ = true;
}

void LearningStrip::onEnter() {
    if (!allowMove_) return;
    for (const Action& step : layers_) step();
    if (!activity_->advance()) return;
    // The stay closes before the reset, so that its watchers cannot act on a panel already set
    // back. `current_` is null at the first arrival, when there is no panel to restore.
    stay_.close();
    if (current_) resetActivity(*current_);
    current_ = &*std::ranges::find(stops_, activity_->leading(), &Stop::clip);
    btnMove_.show();
    setupActivity(*current_);
    playTitleSnd(current_->panel->title);
    allowMove_ = false;
    character_.gotoAndStop(Standing);
}

void LearningStrip::resetActivity(const Stop& stop) {
    for (const auto& [child, home] : stop.homes) child.moveTo(home);
    stop.clip.child("insText").hide();
    stop.clip.child("stars").gotoAndStop(1);
    stop.panel->rule.reset(stop.clip);
}

void LearningStrip::setupActivity(const Stop& stop) {
    const Panel& panel = *stop.panel;
    const File word = panel.word ? *panel.word : gameWord(anyOf(scope.random(), setup_.yoWords));
    const Clip caption = stop.clip.child("insText");
    // The caption is a child of a scaled and shifted panel, so the stage point is converted to the
    // panel's own coordinates.
    caption.moveTo(stop.clip.fromStage({scope.W() / 2, scope.H() / 10}));
    caption.show();
    panel.rule.arm(stay_.open(
        stop.clip, panel.rightSound,
        Stay::Host{scope, btnMove_, [this] { title_.clear(); }, [this, &panel, word] { onSolved(panel, word); }}));
}

void LearningStrip::playTitleSnd(const std::vector<File>& parts, std::size_t instInd) {
    if (instInd == parts.size()) return;
    title_.onOver(title_.play(parts[instInd]), [this, &parts, instInd](SoundEnd end) {
        // A stopped sound ends the chain; otherwise clearing `title_` would start the next part.
        // `parts` is held by reference and must outlive the sounds, as the titles in `setup_` do.
        if (end != SoundEnd::Stopped) playTitleSnd(parts, instInd + 1);
    });
}

void LearningStrip::onClick() {
    title_.clear();
    // Without `skipDisarms` the old panel can still be solved while it moves off, since its stay
    // closes at the next arrival.
    if (setup_.skipDisarms) stay_->input.clear();
    walkOn();
}

void LearningStrip::onSolved(const Panel& panel, const File& word) {
    character_.gotoAndPlay(Victory);
    // An earlier victory may still be watched, and two watchers on the same clip would each call
    // walkOn.
    victory_.cancel();
    victory_ = whenLastFrame(scope, character_, [this] { walkOn(); });
    celebrate(panel, word);
}

} // namespace wt::learning
