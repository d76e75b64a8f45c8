// The twelve days, from the Christmas page. Each day's figures answer only while it is the newest day; afterwards
// its scene comes back in every countdown, and takes no taps.

#include "drive/Menu.h"
#include "drive/tours/Items.h"
#include "drive/tours/SongScenes.h"

namespace wt::drive {
namespace {

constexpr int days = 12;
/// The tap sounds are short; one shared by several figures is free again after this.
constexpr Millis soundGap = 600ms;
/// Frames for a tap to show: the latest sound frame is the 36th.
constexpr int patience = 44;

struct Figure {
    std::string_view tapped;
    std::string_view sound = {};   ///< none: it makes none
    std::string_view watched = {}; ///< what the tap sets going, when it is not the tapped clip
    bool loops = false;            ///< it plays by itself, and a tap sends it on to another part
    bool soundsAgain = false;      ///< it has more than one sound frame
};

const std::array<std::vector<Figure>, days> figures = {{
    {{"Partridge", "day1_partridge_hello"}, {"PearLeaves"}, {"Pears", "day1_pear_tap"}},
    {{"doc_sun", "day2_suntap"}, {"loveBirds", "day2_heart_poof"}},
    {{"leftHen", "day3_left_chicken_clapping"},
     {"middleHen", "day3_center_chicken"},
     {"rightHen", "day3_right_chicken_rooster"},
     {"scene3Hay", "day3_hay_on_the_door"}},
    {{"scene4Hen1", "day4_bird1_hello"},
     {"scene4Hen2", "day4_bird3_with_cellphone"},
     {"scene4Hen3", "day4_bird2_showing_cell"},
     {"scene4Hen4", "day4_bird4_megaphone"},
     {"fountain", "day4_fountain"}},
    {{"leftBear", "day5_teddy_tap_hey"}, {"rightBear", "day5_teddy_jump"}, {"ringsTap", "day5_rings", "ring1", true}},
    {{"geeseWithDrink", "day6_geese_with_drink"},
     {"geeseBook1", "day6_geese_book_hmm"},
     {"geeseBook2"},
     {"geeseResting", "day6_geese_green_hat"},
     {"geeseIceCream"},
     {"geeseFan", "day6_geese_hiding"}},
    {{"TDOC_SwanOnWater_Sc7", "day7_swans_tube_flapping"},
     {"TDOC_SwanOxygenPipe_Sc7", "day7_swan_bubbles"},
     {"TDOC_SwanClapping_Sc7", {}, {}, true},
     {"TDOC_SwanOnTube_Sc7", "day7_swans_tube_flapping"},
     {"TDOC_SwanUmbrella_Sc7", {}, {}, true},
     {"TDOC_BallShortsHat_Sc7", "day7_ball_tap"},
     {"scene7Swan3", "day7_swan_jump_splash"},
     {"scene6Swan7", "day7_swans_tube_flapping"}},
    {{"TDOC_girlbucketmilkleft_Sc8", "day8_maid_bucket_fall", {}, true},
     {"TDOC_girlwavingleft_Sc8", "day8_maid_hello", {}, true},
     {"TDOC_girlglassmilkleft_Sc8", {}, {}, true},
     {"TDOC_girlthumbsup_Sc8", "day8_maid_thumb", {}, true},
     {"TDOC_cowright_Sc8", "day8_cow_mooing", {}, true},
     {"TDOC_girlbucketmilkright_Sc8", "day8_maid_bucket_fall", {}, true},
     {"TDOC_girlwavingright_Sc8", "day8_maid_hello", {}, true},
     {"TDOC_girlglassmilkright_Sc8", {}, {}, true},
     {"TDOC_girlbucketonhead_Sc8", "day8_maid_bucket_fall", {}, true}},
    {{"girlsTap", "day9_girls_weee", "ninegirls"}},
    {{"mensTap", "day10_jumo", "tenmen"}},
    {{"monkey1", "day11_monkey_trumphet"},
     {"monkey2", "day11_monkey_bagpiper"},
     {"monkey5", "day11_monkey_flute_righttop"},
     {"monkey3", "day11_monkey_trumphet"},
     {"monkey8", "day11_monkey_bagpiper"},
     {"monkey4", "day11_monkey_trumphet"},
     {"monkey6", "day11_monkey_trumphet"},
     {"monkey7", "day11_monkey_trumphet"},
     {"monkey9", "day11_monkey_trumphet"},
     {"monkey10", "day11_monkey_trumphet"},
     {"monkey11", "day11_monkey_trumphet"}},
    {{"santa1", "day12_hand_drum", {}, false, true},
     {"santa2", "day12_right_first_top_drum"},
     {"santa3", "day12_single_stick_pat", {}, false, true},
     {"santa4"},
     {"santa6", "day12_right_first_top_drum"},
     {"santa11"},
     {"santa10", "day12_hand_drum", {}, false, true},
     {"santa7", "day12_right_first_top_drum"},
     {"santa12", "day12_single_stick_pat", {}, false, true},
     {"santa8", "day12_right_first_top_drum"},
     {"santa5", "day12_hand_drum", {}, false, true},
     {"santa9", "day12_hand_drum", {}, false, true}},
}};

/// The clouds that drift while their day is the newest.
const std::array<std::string_view, days> drifting = {"", "", "", "", "topCloud", "", "TDOC_Clouds_Sc7"};

/// What the screen shows: each day, and then the days before it back down to the first.
std::vector<int> expectedShowings() {
    std::vector<int> shown;
    for (int day = 1; day <= days; ++day)
        for (int back = day; back >= 1; --back) shown.push_back(back);
    return shown;
}

class TwelveDays {
public:
    TwelveDays(Visit& visit, const Clip& root) : visit_(visit), root_(root) {}

    void play() {
        const auto endView = [this] { return driver_.touchPoint(driver_.find("finishVw")).has_value(); };
        const Millis deadline = driver_.now() + 300s;
        while (!endView()) {
            if (driver_.now() > deadline) throw Stuck("the song does not end");
            watch();
            const int day = root_.frame();
            if (day == newest_ && !untried_.empty())
                tryFigures();
            else
                driver_.tick();
        }
        if (showings_ != expectedShowings()) {
            std::vector<std::string> order;
            for (const int day : showings_) order.push_back(std::to_string(day));
            throw Stuck("the scenes came in the order " + join(order, " "));
        }
        if (!sawLyrics_) throw Stuck("no lyrics were shown");
        visit_.picture("end");
        replay();
    }

private:
    /// Notes each change of scene; a day that comes for the first time is the newest, and its figures can be tapped.
    void watch() {
        const int day = root_.frame();
        sawLyrics_ = sawLyrics_ || !trimmed(driver_.find("lyricsText").text()).empty();
        if (showings_.empty() || showings_.back() != day) showings_.push_back(day);
        if (day <= newest_) return;
        if (!untried_.empty())
            throw Stuck(fmt::format("day {} went before these answered: {}", newest_, untriedNames()));
        newest_ = day;
        untried_ = figures[std::size_t(day - 1)];
        cloud_ = drifting[std::size_t(day - 1)].empty() ? Clip() : driver_.find(drifting[std::size_t(day - 1)], root_);
        cloudAt_ = cloud_.x();
        driver_.tick(12);
        visit_.picture(numbered("day", day));
    }

    void tryFigures() {
        const auto ready = std::ranges::find_if(untried_, [this](const Figure& figure) { return isReady(figure); });
        if (ready == untried_.end()) return driver_.tick();
        if (answers(*ready)) untried_.erase(ready);
        if (untried_.empty()) finishDay();
    }

    void finishDay() {
        if (cloud_ && cloud_.x() == cloudAt_) throw Stuck(fmt::format("the clouds of day {} stood still", newest_));
        visit_.solved.insert(numbered("day", newest_));
    }

    /// Its sound is free, and no other figure that makes it is still coming to another sound frame.
    bool isReady(const Figure& figure) const {
        if (figure.sound.empty()) return true;
        for (auto play = driver_.sounds.rbegin(); play != driver_.sounds.rend(); ++play)
            if (contains(play->path, figure.sound)) {
                if (driver_.now() < play->time + soundGap) return false;
                break;
            }
        const auto busy = [this, &figure](const Figure& other) {
            return other.soundsAgain && other.sound == figure.sound && driver_.find(other.tapped, root_).playing();
        };
        return std::ranges::none_of(figures[std::size_t(newest_ - 1)], busy);
    }

    /// Taps it, and waits for it to move and sound.
    bool answers(const Figure& figure) {
        const Clip tapped = driver_.find(figure.tapped, root_);
        const Clip watched = figure.watched.empty() ? tapped : driver_.find(figure.watched, root_);
        const auto point = driver_.touchPoint(tapped);
        if (!point) throw Stuck(fmt::format("{} cannot be reached", figure.tapped));
        const int frameBefore = watched.frame();
        const Point placeBefore = watched.toStage({});
        const Millis tappedAt = driver_.now();
        driver_.tap(*point);
        bool moved = false;
        for (int waited = 0; waited < patience && root_.frame() == newest_; ++waited) {
            const int frame = watched.frame();
            // One that plays by itself shows the tap only at once, before its frames have gone on.
            moved =
                moved || (frame != frameBefore && (!figure.loops || waited == 0)) || watched.toStage({}) != placeBefore;
            const bool sounded = figure.sound.empty() || std::ranges::any_of(driver_.sounds, [&](const auto& play) {
                                     return play.time >= tappedAt && contains(play.path, figure.sound);
                                 });
            if (moved && sounded) return true;
            driver_.tick();
        }
        return false;
    }

    std::string untriedNames() const {
        std::vector<std::string> names;
        for (const Figure& figure : untried_) names.emplace_back(figure.tapped);
        return join(names, ", ");
    }

    /// The end view's replay brings the first day back with the song.
    void replay() {
        driver_.sounds.clear();
        driver_.tap(driver_.find("finishVw").child("btnreplay"));
        driver_.await("the song again", [&] {
            return root_.frame() == 1 && !driver_.touchPoint(driver_.find("finishVw")) && driver_.heard("/Music/");
        });
        driver_.wait(3s);
        visit_.picture("replay");
    }

    Visit& visit_;
    Driver& driver_ = visit_.driver;
    Clip root_;
    int newest_ = 0;
    std::vector<Figure> untried_;
    std::vector<int> showings_;
    Clip cloud_;
    double cloudAt_ = 0;
    bool sawLyrics_ = false;
};

} // namespace

Items twelveDaysTour(const Driver&) {
    const auto open = [](Driver& driver) {
        openFromMenu(driver, "christmas");
        driver.tap(driver.awaitClip("twelvedays"));
        awaitArt(driver, "twelvedays");
    };
    return {{"christmas/twelvedays", open, [](Visit& visit) {
                 visit.has = scenesOf(visit.driver, "twelvedays");
                 TwelveDays(visit, awaitArt(visit.driver, "twelvedays")).play();
             }}};
}

} // namespace wt::drive
