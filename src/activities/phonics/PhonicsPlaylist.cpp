/*
 * Plays the phonics items one after another, each in a slot that is closed before the next one
 * opens. startItem finds the current entry in the XML and takes the song path or the activity
 * path; both end in _SoundCompletedPhonics, which advances the navigation fields and calls
 * startItem again. Position, place and letter number must move together, because the entry, the
 * kind of item and the pack are each read from a different one.
 */
#include "activities/phonics/PhonicsPlaylist.h"

#include "activities/phonics/PhonicsList.h"
#include "activities/phonicsASFiles/PhonicsActivity.h"
#include "kit/Fit.h"
#include "kit/Furniture.h"
#include "platform/core/Strings.h"
#include "player/SongRun.h"

namespace wt {
namespace {

constexpr Point homeButtonAt{20, 17};
constexpr double closeButtonMargin = 10;

} // namespace

/// The song or the activity that is running.
struct PhonicsPlaylist::Item {
    explicit Item(Scope& own) : scope(own) {}

    // Declared before song, which is constructed from it.
    Scope& scope;
    SongRun song{scope};
    std::optional<PhonicsActivity> activity;
    // Declared after activity so that it is destroyed first, as a rule keeps a reference to its
    // activity.
    Rule rule;
};

PhonicsPlaylist::PhonicsPlaylist(Scope& scope, App& app)
    : scope_(scope), app_(app), nav_(app.nav), tophonics_(nav_.btn_name) {
    // A run from any other context brings only the name of a song, so the place, position and
    // letter are worked out from it here.
    if (tophonics_ != "phonics") {
        const auto position = std::ranges::find(phonicsArray, nav_.rhyme_name) - phonicsArray.begin();
        // Songs stand at multiples of five: "b" at 5 gives letter 5 / 5 + 1 = 2, while
        // "b_for_bear" at 9 is refused. A name that is not in the list gives the array's size.
        if (position == std::ssize(phonicsArray) || position % itemsPerLetter != 0) {
            scope.log().line("{} is not the song of a letter", nav_.rhyme_name);
            app.scenes.goTo(scenes::mainPanel);
            return;
        }
        nav_._songPos = 1;
        // startItem looks up the XML section by this name; tophonics_ keeps the old value for
        // returnToEntry.
        nav_.btn_name = nav_.actualCatName;
        nav_.mainSongPos = int(position);
        nav_.framenum = nav_.mainSongPos / itemsPerLetter + 1;
    }
    addBacking(scope);
    startItem();
}

void PhonicsPlaylist::startItem() {
    item_.open();
    const Xml* section = nav_.myXML.child(upperCase(nav_.btn_name));
    const Xml* entry = section ? section->child(nav_.rhyme_name) : nullptr;
    if (!entry || !entry->child("SWF")) {
        scope_.log().missing(fmt::format("entry {} of {} in RhymeData.xml", nav_.rhyme_name, nav_.btn_name));
        return exitphonics();
    }
    const Xml *swf = entry->child("SWF"), *lyrics = entry->child("LYRICS");
    // Place 1 is the song and 2 to 5 are the activities. A song without LYRICS gets an empty
    // element.
    nav_._songPos == 1 ? startSongPhonics(*swf, lyrics ? *lyrics : Xml{}) : startActPhonics(*swf);
}

void PhonicsPlaylist::startSongPhonics(const Xml& swf, const Xml& lyrics) {
    const SongEntry song = SongEntry::from(swf, lyrics);
    item_->scope.loadArt(findContent(scope_.files(), song.art), [this, song](const Clip& root) {
        scope_.stage().add(root);
        if (!root || !item_->song.start(SongKind::Phonics, root, song, [this] { _SoundCompletedPhonics(); }))
            return exitphonics();
        addHomeBtn();
    });
}

void PhonicsPlaylist::startActPhonics(const Xml& swf) {
    // The pack follows from the letter number and not from the position, so framenum must be up to
    // date before an activity starts.
    const std::string pack(packOfLetter(nav_.framenum).name);
    if (!scope_.files().exists(packFolder(pack))) return phonPopup();
    item_->scope.loadArt(packFolder(pack) / "SWF" / swf.text,
                         [this, swf, pack](const Clip& root) { onLoaded(root, swf, pack); });
}

void PhonicsPlaylist::onLoaded(const Clip& root, const Xml& swf, const std::string& pack) {
    // PhonicsActivity uses both clips without checking, first in its constructor and again in its
    // final animation.
    if (!root.needAll({"cover", "bgameover"})) return exitphonics();
    Item& item = *item_.get();
    item.scope.on("backFromActivity", [this] { _SoundCompletedPhonics(); });
    scope_.baseLayer().add(root);

    const std::string type = swf.attribute("ACTIVITYTYPE"), startSound = swf.attribute("STARTSOUND");
    if (const PhonicsClass loadGame = findPhonicsClass(type)) {
        // The activity is stored in the item before the rule is bound, because the rule goes on
        // using it after this call.
        item.rule = loadGame(item.activity.emplace(item.scope, pack, nav_.rhyme_name, root,
                                                   toInt(swf.attribute("ACTIVITYNUM")).value_or(0),
                                                   split(swf.attribute("SOUNDARRAY"), ",")));
        if (!item.rule) return exitphonics();
        if (!startSound.empty()) item.scope.play(sharedSound("zz_Games/" + startSound));
    } else {
        // An unknown type is only logged; the art stays up, and the home button below is still
        // added as a way out.
        scope_.log().missing("phonics class " + type);
    }
    // Family::perform finds the button by this name when an ending hides it.
    addHomeBtn().setName("actHome");
}

Clip PhonicsPlaylist::addHomeBtn() {
    Clip home = showAt(item_->scope, "btnhome", 0.12, homeButtonAt);
    item_->scope.onTap(home, [this] { exitphonics(); });
    return home;
}

void PhonicsPlaylist::_SoundCompletedPhonics() {
    scope_.sound().stopAll();
    item_.close();
    // After the last item, (129 + 1) % 130 is 0, the song of A.
    const int next = (nav_.mainSongPos + 1) % int(phonicsArray.size());
    // Only a pack's first item is checked, such as 15 for "d" or 75 for "p". Returning before the
    // fields change leaves framenum at the letter just finished.
    for (const PhonicsPack& pack : phonicsPacks)
        if (next == pack.firstPosition() && !app_.downloads.checkingFileInDevice(std::string(pack.name)))
            return phonPopup();

    nav_.mainSongPos = next;
    nav_.rhyme_name = phonicsArray[next];
    // Z ends at place 5 with letter 26; the 0 lets the increment below make it 1.
    if (next == 0) nav_.framenum = 0;
    if (++nav_._songPos > itemsPerLetter) {
        nav_._songPos = 1;
        ++nav_.framenum;
    }
    startItem();
}

void PhonicsPlaylist::phonPopup() {
    showAt(scope_, "notePlaylist", 1, screenCentre(scope_));
    const Clip close = scope_.show("longpopupclose");
    close.moveTo({scope_.W() - close.width() / 2 - closeButtonMargin, close.height() / 2 + closeButtonMargin});
    scalingheight(scope_, close, 0.1);
    const auto gobackfromopup = [this] {
        if (tophonics_ == "phonics") nav_.backfromPhonics = true;
        returnToEntry();
    };
    // Without a close button the note could not be dismissed, so the run is left at once.
    close ? void(scope_.onTap(close, gobackfromopup)) : gobackfromopup();
}

void PhonicsPlaylist::exitphonics() {
    scope_.sound().stopAll();
    // "free" lasts only when the run was entered from "phonics"; otherwise returnToEntry
    // overwrites it with tophonics_.
    if (std::exchange(nav_.freePhonicsBtn, false)) nav_.btn_name = "free";
    nav_.backfromPhonics = true;
    returnToEntry();
}

void PhonicsPlaylist::returnToEntry() {
    if (tophonics_ == "phonics") return app_.scenes.goTo(scenes::pageMenu);
    nav_.btn_name = tophonics_;
    app_.scenes.goTo(scenes::mainPanel);
}

} // namespace wt
