/*
 * Plays along with a song by tapping the listed figures of the scene on show until each has
 * answered, while watching that the listed movers change place. The lists are copied into work
 * lists that shrink as things are seen; whatever is left when the song ends is a failure. All
 * waiting inside the loop goes through one method that lets frames pass, so lyrics, movers, scene
 * changes and pictures are watched even while a tap is awaiting its answer. Scenes count as solved
 * only after the lists prove empty.
 */
#include "drive/tours/BespokeRhymes.h"

#include <map>

namespace wt::drive {
namespace {

// The scenes stand in the order of the root's frames, the first for frame 1. Where a list runs
// over several literals, the blank before the closing quote parts the names; without it two names
// would fuse into one. The second string of a scene lists its movers, which need not be tapped:
// "indian2" in the fifth scene is only watched.
const std::map<std::string_view, std::vector<SceneFigures>> rhymes = {
    {"nr12_thumb4",
     {
         {"man4- man5 man6 man7>man7_1 man8>man8_1 man9>man9_1 man10>man10_1 man1>man2 man2>man1 man3>planetBrown "
          "planetBrown>man3 planet>circle planetGreen planetRed planetBlue earth"},
         {"r1 yellow3 b1 boy_on_Bycycle merry_go_round bow_n_arrow boy_with_hammer merry_go_round2- cloudiee-",
          "boy_on_Bycycle r1 yellow3 b1"},
         {"boy1 boy2 boy3 boy4 boy6 boy9>piggie piggie>boy9 boy8 girl10 girl5 boy7 sky"},
         {"boat2 boat1!HeyBoy4 boat3 boat6!HeyLady1 boat5 boat7!HeyBoy4 boat4 monkey_anim bear_mike rabbit_flags "
          "class1",
          "boat1 boat2 boat3 boat4 boat5 boat6"},
         {"indian1 indian3 indian4 indian5 indian6- indian7 indian8 indian9 indian10 sky pillar hut1 hut2 cloud1- "
          "cloud2- man1 stones2 pilling_stones",
          "indian1 indian2 indian3 indian4 indian5 indian6 indian7 indian8 indian9 indian10"},
         {"indian10>i1 indian9>i1 indian8>i1 indian7>i1 indian6>i1 indian5>i1 indian4>i1 indian3>i1 indian2>i1 "
          "indian1>i1 cloud- bird1 bird2"},
     }},
    {"nr13_thumb4",
     {
         {"duck_left_play>duck_play_sc1 duck1_sc1 duck2_sc1 bird_sc1 duck3_sc1_inside duck_right_play>duck_play_sc1"},
         {"bird_sc2 sun_sc2 duck1_sc2 duck2_sc2 squirrel_sc2 cloud_sc2", "cloud_sc2"},
         {"little_duck1_sc3 little_duck2_sc3 little_duck3_sc3 little_duck4_sc3 little_duck1_sc3_R little_duck2_sc3_R "
          "little_duck3_sc3_R little_duck4_sc3_R duck_house_sc3 big_duck sun_sc3",
          "little_duck1_sc3 little_duck2_sc3 little_duck3_sc3 little_duck4_sc3"},
         {"duck_right_sc4>monkey_sc4 duck_left1_sc4>duck_left2_sc4 duck_left2_sc4>duck_left1_sc4 bird_sc4 "
          "duck_arrow_sc4 monkey_sc4>duck_right_sc4"},
         {"left_duck>duck_seasaw_sc5 right_duck>duck_seasaw_sc5 fish_tap_sc5>fish2_sc5 bird_sc5 big_duck_sc5"},
         {"big_duck_sc6>vegetable small_duck_sc6>pig_sc6 sun_sc6 mouse_sc6 pig_sc6 squirrel_sc6>vegetable"},
         {"duck_sc7 pig_sc7 cat_sc7 sun_sc7"},
         {"big_duck bird_sc8"},
         {"little_duck1_sc8 little_duck2_sc8 little_duck3_sc8 little_duck4_sc8 little_duck1_sc8_R little_duck2_sc8_R "
          "little_duck3_sc8_R little_duck4_sc8_R little_duck5_sc8 mother_duck_sc8 sun_sc8",
          "little_duck1_sc8 little_duck2_sc8 little_duck3_sc8 little_duck4_sc8"},
     }},
};

// An empty list gives no names at all, so a scene without movers leaves nothing over at the end.
std::vector<std::string> namesIn(std::string_view list) {
    return list.empty() ? std::vector<std::string>() : split(list, " ");
}

class PlayAlong {
public:
    PlayAlong(Visit& visit, const Clip& root, const std::vector<SceneFigures>& scenes, const PlayAlongRules& rules)
        : visit_(visit), root_(root), rules_(rules) {
        for (const SceneFigures& scene : scenes) scenes_.push_back({namesIn(scene.tapped), namesIn(scene.moving)});
    }

    void play() {
        // Without a rule for the end, the song lasts as long as its root clip.
        while (rules_.over ? !rules_.over() : bool(root_)) {
            if (driver_.now() > deadline_) throw Stuck("the song does not end");
            noteScene();
            // Frames beyond the listed scenes, such as an end picture, have no figures to tap;
            // time just passes there.
            if (std::size_t(root_.frame()) > scenes_.size()) {
                look(1);
                continue;
            }
            std::vector<std::string>& untried = scenes_[std::size_t(root_.frame() - 1)].tapped;
            // The search taps as it goes and stops at the first entry that answers. Frames pass
            // meanwhile, but they erase only from the moving lists, so the iterator into this list
            // stays valid. If the scene changes during the wait, the answer is still struck off
            // the scene in which the tap was made.
            const auto answered = std::ranges::find_if(untried, [this](const auto& entry) { return answers(entry); });
            // With no answer three frames pass before the next attempt; without them the same
            // moment would be tried over and over.
            answered == untried.end() ? look(3) : void(untried.erase(answered));
        }
        if (!sawLyrics_) throw Stuck("no lyrics were shown");
        for (const Left& scene : scenes_) {
            if (!scene.tapped.empty()) throw Stuck("no answer from " + join(scene.tapped, ", "));
            if (!scene.moving.empty()) throw Stuck("these stood still: " + join(scene.moving, ", "));
        }
        // In order, and once each unless the verses go back; an end picture after them counts as well.
        int newest = 0;
        // With returning scenes, 1 2 1 3 passes: the second 1 is not above the newest, 2, and 3 is
        // then the next. Without them that 1 throws. A skipped scene, as in 1 3, throws either
        // way.
        for (const int scene : order_) {
            const bool next = scene == newest + 1;
            if (!next && !(rules_.scenesReturn && scene <= newest)) {
                std::vector<std::string> scenes;
                std::ranges::transform(order_, std::back_inserter(scenes), [](int n) { return std::to_string(n); });
                throw Stuck("the scenes came in the order " + join(scenes, " "));
            }
            newest = std::max(newest, scene);
            visit_.solved.insert(numbered("scene", scene));
        }
    }

private:
    void noteScene() {
        // Only a change of frame is noted, so neighbours in the list differ however often this is
        // called.
        if (root_ && (order_.empty() || order_.back() != root_.frame())) order_.push_back(root_.frame());
    }

    /// What has yet to be seen of a scene.
    struct Left {
        std::vector<std::string> tapped, moving;
    };

    /// Lets frames pass, watching the lyrics and the movers, and taking a picture now and then.
    void look(int frames) {
        const int scene = root_.frame();
        if (!root_) return;
        // An end picture after the scenes has nothing to watch.
        std::vector<std::string> none;
        // A reference, so that striking off a mover below changes the scene's own list. It belongs
        // to the scene on show before the frames pass.
        std::vector<std::string>& moving =
            std::size_t(scene) <= scenes_.size() ? scenes_[std::size_t(scene - 1)].moving : none;
        // Where the origin of each mover stood on the stage. A clip that only animates within
        // itself keeps its origin and does not count as moved.
        std::map<std::string, std::pair<Clip, Point>> before;
        for (const std::string& name : moving)
            if (const Clip clip = driver_.find(name, root_)) before[name] = {clip, clip.toStage({})};
        driver_.tick(frames);
        // Noted right after the frames, since a long wait for an answer calls this method many
        // times before the main loop comes round again.
        noteScene();
        for (const auto& [name, was] : before)
            if (was.first && was.first.toStage({}) != was.second) std::erase(moving, name);

        const Clip line = driver_.find("lyricsText");
        sawLyrics_ = sawLyrics_ || !trimmed(line.text()).empty();
        if (line.width() > driver_.screen().width) throw Stuck("this line is too long: " + line.text());
        // A new scene gets its picture two seconds after it is first seen, whatever was planned
        // before; while it stays, further ones follow at nine seconds.
        if (root_.frame() != scene) nextPicture_ = driver_.now() + 2s;
        if (!root_ || driver_.now() < nextPicture_) return;
        visit_.picture(numbered("scene", root_.frame()));
        nextPicture_ = driver_.now() + 9s;
    }

    /// Taps the figure if it can be reached and what it sets going is at rest.
    bool answers(std::string entry) {
        constexpr int patience = 64; // frames: a rally duck waits for the shuttlecock
        // The dash goes first, so that the rest can be split. "man7>man7_1" then gives the figure
        // man7 and the played clip man7_1; "boat1!HeyBoy4" gives boat1 and the sound HeyBoy4; a
        // plain name is both first and last part.
        const bool silent = entry.ends_with('-');
        if (silent) entry.pop_back();
        const bool onlySound = contains(entry, "!");
        const auto parts = split(entry, onlySound ? "!" : ">");
        const Clip figure = root_ ? driver_.find(parts.front(), root_) : Clip();
        if (!figure) return false;
        // A clip inside the figure goes before one of the same name elsewhere in the scene.
        const Clip inner = figure.child(parts.back()), played = inner ? inner : driver_.find(parts.back(), root_);
        const auto point = driver_.touchPoint(figure);
        // A clip already in motion would change its frame without the tap, and so prove nothing.
        if (!point || played.playing()) return false;

        const int restedOn = played.frame();
        bool moved = false;
        // Only sounds from this tap on may count as its answer.
        driver_.sounds.clear();
        driver_.tap(*point);
        for (int waited = 0; waited < patience && figure; ++waited) {
            // Kept once true, because the clip may be back on its resting frame by the time the
            // sound is heard.
            moved = moved || (played && played.frame() != restedOn);
            if (onlySound ? driver_.heard(parts.back()) : moved && (silent || driver_.heard(rules_.soundsFrom)))
                return true;
            // A cue may undo a tap; then it is tried again.
            if (parts.size() == 1 && !played.playing() && !moved) break;
            look(1);
        }
        return false;
    }

    // The order of these members matters: the driver is taken from the visit, and both times below
    // are reckoned from the driver's clock.
    Visit& visit_;
    Driver& driver_ = visit_.driver;
    Clip root_;
    PlayAlongRules rules_;
    std::vector<Left> scenes_;
    std::vector<int> order_;
    Millis deadline_ = driver_.now() + 240s;
    Millis nextPicture_ = driver_.now() + 3s;
    bool sawLyrics_ = false;
};

} // namespace

// To be asked before playing by id, since the lookup there throws for an id that is not in the
// table.
bool isBespokeRhyme(std::string_view id) { return rhymes.contains(id); }

void playBespokeRhyme(Visit& visit, const Clip& root, std::string_view id) {
    // The ducklings come home to the same pond after every verse.
    playAlong(visit, root, rhymes.at(id), {.scenesReturn = id == "nr13_thumb4"});
}

void playAlong(Visit& visit, const Clip& root, const std::vector<SceneFigures>& scenes, const PlayAlongRules& rules) {
    PlayAlong(visit, root, scenes, rules).play();
}

} // namespace wt::drive
