/*
 * Gives the songs their shared frame: it rehearses the scenes before a song starts, places the
 * home and pause buttons, and swaps them for the end view and back. loadRhyme() calls startSong()
 * only when the rehearsal finds the scenes complete; the buttons and the end view wait for the
 * derived song to ask for them.
 */
#include "Ungeneralise/christmas/ChristmasSong.h"

#include "kit/Fit.h"
#include "packs/PackLayout.h"

namespace wt {
namespace {

constexpr double buttonHeight = 0.12, buttonMargin = 0.02, endViewHeight = 0.25;

} // namespace

ChristmasSong::ChristmasSong(Scope& scope) : scope_(scope), cover_(scope.create("cover")) {
    // On phones and tablets the songs measure the screen by its resolution, and elsewhere by the stage.
    if (const DeviceFacts& facts = scope.device().facts();
        facts.operatingSystem == "iOS" || facts.operatingSystem == "Android")
        scope.measureBy(facts.resolution);
    homebtn = scope.create("btnhome");
    pausebtn = scope.create("btnPause");
    replayAndMenuBtn = scope.create("finishVw");
}

bool ChristmasSong::loadRhyme(const Clip& root, const std::string& songName) {
    art_ = root;
    songName_ = songName;
    // The rehearsal gets a run of its own, and a false return comes before startSong() has run.
    if (!runner_.rehearse(root, scenes())) return false;
    startSong();
    return true;
}

void ChristmasSong::showButtons() {
    const double W = scope_.W(), H = scope_.H();
    for (const Clip& button : {homebtn, pausebtn}) {
        scope_.stage().add(button);
        scalingheight(scope_, button, buttonHeight);
        button.show();
    }
    // With W 1024 and H 768 home goes to 15.36 by 15.36, while pause keeps 20.48 from the right
    // edge.
    homebtn.moveTo({buttonMargin * H, buttonMargin * H});
    pausebtn.moveTo({W - pausebtn.width() - buttonMargin * W, buttonMargin * H});
}

void ChristmasSong::showEndView(CoverFit fit) {
    homebtn.hide();
    pausebtn.hide();
    if (fit == CoverFit::Width) {
        scalingwidth(scope_, cover_, 1);
    } else {
        cover_.setWidth(scope_.W());
        cover_.setHeight(scope_.H());
    }
    // The cover goes on first, so that the replay and menu view lies over it.
    for (const Clip& layer : {cover_, replayAndMenuBtn}) {
        scope_.stage().add(layer);
        layer.moveTo(screenCentre(scope_));
    }
    scalingheight(scope_, replayAndMenuBtn, endViewHeight);
    scope_.onTap(
        replayAndMenuBtn.need("btnreplay"), [this] { replay(); }, "replay");
}

void ChristmasSong::hideEndView() {
    cover_.remove();
    replayAndMenuBtn.remove();
    homebtn.show();
    pausebtn.show();
}

File KaraokeSong::music(std::string_view name) {
    return downloadFolder() / christmasPack / "Music" / (std::string(name) + ".mp3");
}

Deed KaraokeSong::sound(int k, bool staysTappable) {
    return [this, k, staysTappable](const Clip& clip) {
        _sound._clipPlayonTap_Sound(clip, k);
        // Has to follow the call above, which switches the clip's input off until the sound ends.
        if (staysTappable) clip.setInput(true);
    };
}

} // namespace wt
