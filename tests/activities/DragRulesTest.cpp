/*
 * Runs each drag rule on a small board made of plain clips and checks what a drop does to the
 * clips, sounds and buttons. A board function builds the art, DragStand starts the rule by class
 * name and number, and carry plays a whole drag through the input. The table in finales gives
 * every class a board and one drop that reaches its goal, and four tests walk through it to
 * compare endings, teardown, missing art and held sounds. The remaining tests build their own
 * stands for the special rules of single classes.
 */
#include "activities/RuleStand.h"
#include "packs/PackLayout.h"

namespace wt::test {
namespace {

using Clips = std::vector<std::pair<std::string, Movie>>;

// Pairs are used because one label may stand on several frames, as "idle" does at 1, 5 and 10 in
// the box test.
Movie labelled(Movie movie, const std::vector<std::pair<int, std::string>>& labels) {
    for (const auto& [frame, label] : labels) movie.label(frame, label);
    return movie;
}
/// A tile with further children on top of it, all of `frames` frames.
Movie around(const Names& children, int frames = 1, int ownFrames = 1) {
    Movie holder = tile(ownFrames);
    for (const std::string& name : children) holder.add(tile(frames).stopAt(1), name);
    return holder;
}
// The extra clips follow the board's own ones. Tests use them to add a clip whose mere presence
// changes the rule, such as "logo", "box" or "multiObj".
Movie row(Clips clips, const Clips& more = {}) {
    clips.insert(clips.end(), more.begin(), more.end());
    return ClipRow{clips};
}
/// The board inside a play area of its own.
Movie nested(const Movie& board, std::string_view name) { return Movie::of(board, name); }

const Clips star = {{"tapAnim", Movie(6)}};

Movie jigsaw(const Clips& more = {}) {
    return row(
        {{"o1Target", tile()}, {"o1", tile(2).stopAt(1)}, {"o2Target", tile()}, {"o2", tile(2)}, {"real", Movie(9)}},
        more);
}
// The targets stand at 60, 120 and 180. The slides are turned by one place: slide_1 starts at 120,
// slide_2 at 180 and slide_3 at 60, so none begins on its own target.
Movie slides() {
    Movie board = row({{"real", Movie(9)}});
    for (int k = 1; k <= 3; ++k) board.add(tile(), numbered("target_", k)).at({60.0 * k, 100});
    for (int k = 1; k <= 3; ++k) board.add(tile(), numbered("slide_", k)).at({60.0 * (k % 3 + 1), 100});
    return board;
}
// An item can be taken once its entry has played, so entryFrames = 1 makes it ready almost at
// once. A container of two frames is full after the first item, although a second one follows.
Movie moving(int containerFrames, int entryFrames) {
    return row({{"container1", around({"a", "b", "c"}, 1, containerFrames)},
                {"container1t1", tile(entryFrames)},
                {"container1t2", tile(entryFrames)},
                {"src", tile(4)}},
               star);
}
// The eater is left to the caller, because its length and labels decide how a meal runs.
Movie table(const Movie& eater, const Clips& more = {}) {
    return row({{"_target", eater}, {"pea_obj1", tile(2)}, {"pea_obj2", tile(2)}, {"key_objwrong1", tile(2)}}, more);
}
// Each piece of a set has a twin in the container with "Copy" after its name, which is shown once
// the piece is dropped. The sets are worn in turn, so obj3 is out of reach until set_1 is done.
Movie wardrobe() {
    return row({{"container", around({"obj1Copy", "obj2Copy", "obj3Copy", "CollectPlay"}, 6)},
                {"real", Movie(9)},
                {"back_panel", tile()},
                {"set_1", holding({"obj1", "obj2"}, 2)},
                {"set_2", holding({"obj3"}, 2)},
                {"rightMark", Movie()}});
}
// The second container reaches 50 to the left of its own origin and so overlaps the first. A
// single drop point can then hit both, which the test of the lowest free container needs.
Movie places() {
    return row({{"container_1", tile(2)},
                {"container_2", block({-50, 0, 110, 60}, 0, 2)},
                {"egg_obj1", tile(2)},
                {"egg_obj2", tile(2)},
                {"egg_obj3", tile(2)},
                {"key_objwrong", tile(2)}},
               star);
}
// Passing other clips replaces the star as well, since it is just the default. The label on frame
// 2 names a sound: "PS_birds/Duck.mp3" is heard as "CommonSounds/birds/Duck.mp3".
Movie bins(const Clips& more = star) {
    return row({{"container1", around({"container1t1"}, 1, 2)},
                {"container2", around({"container2t1"}, 1, 2)},
                {"container1t1", labelled(tile(2), {{2, "PS_birds/Duck.mp3"}})},
                {"container2t1", tile(2)}},
               more);
}
// This label has no file ending, yet the sound is expected as "CommonSounds/birds/Hen.mp3". The
// second egg carries no label.
Movie basket() {
    return row({{"container", around({"stars", "egg_obj1Copy", "egg_obj2Copy", "CollectPlay"}, 6)},
                {"egg_obj1", labelled(tile(2), {{2, "PS_birds/Hen"}})},
                {"egg_obj2", tile(2)},
                {"key_objwrong", tile(2)},
                {"_endPt", Movie()},
                {"real", Movie(9)},
                {"other", tile()}});
}

struct DragStand : RuleStand {
    using RuleStand::RuleStand;

    void carry(const std::string& piece, Point to) {
        input.press(at(piece));
        // A step of one pixel comes before the long move, so the drag begins close to the piece
        // and not already at its goal.
        input.move(at(piece) + Point{1, 0});
        input.move(to);
        input.release(to);
    }
    // The target's place is worked out before the press. This matters when the piece is its own
    // target, as slide_1 is in the finales.
    void carry(const std::string& piece, const std::string& target) { carry(piece, at(target)); }
    /// The piece must be back where it was, and still on show.
    void expectRefused(const std::string& piece, Point to) {
        // Noted before the drag and compared right after the release, so the piece has to be home
        // without any time passing.
        const Point home = (*this)[piece].position();
        carry(piece, to);
        EXPECT_TRUE((*this)[piece].visible() && (*this)[piece].position() == home) << piece;
    }
    bool shown(std::string_view path) const { return (*this)[path].visible(); }
};
constexpr Point nowhere{640, 300};

/// Notes, to the nearest 100 ms, each sound, each stop of all sound, the hiding of the buttons, the home button turned
/// fully transparent, and "backFromAct".
class Trace {
public:
    explicit Trace(DragStand& stand) : stand_(stand), start_(stand.scope.now()) {
        // The probe is a sound that repeats for as long as nobody stops it. When it is found
        // silent, something has stopped all sound, and that is how a stop gets into the trace.
        stand.platform.files.write(storageFile("probe"), beep(1));
        restartProbe();
        // The probe's own start must be skipped: noteStop restarts the probe, and without this
        // test that start would lead straight back into noteStop. The sounds of held pieces are
        // left out too.
        scope_.listen(stand.platform.sound.started, [this](const std::string& path, bool) {
            if (contains(path, "probe") || contains(path, "slot") || contains(path, "egg") || contains(path, "pea"))
                return;
            // A stop that came just before this sound is written first, so "stop final" keeps the
            // true order.
            noteStop();
            // The file name without folder and ending is noted, so "CommonSounds/birds/Duck.mp3"
            // becomes "Duck". Files from zz_Games are all written as "praise".
            note(contains(path, "zz_Games") ? "praise" : split(split(path, "/").back(), ".").front());
        });
        scope_.on("backFromAct", [this] {
            noteStop();
            note("backFromAct");
        });
    }

    std::string follow() {
        // Looks 600 times, 10 ms apart, which covers 6 s. The first look comes before the first
        // wait, so changes made by the drop itself are noted at 0.
        for (int step = 0; step < 600; ++step, stand_.wait(10ms)) {
            noteStop();
            // The flag is set the first time the button is found hidden, so each change enters the
            // trace once.
            if (!stand_.home.visible() && !std::exchange(homeGone_, true)) note("-home");
            if (stand_.home.alpha() == 0 && !std::exchange(homeClear_, true)) note("clearHome");
            if (!stand_.skip.visible() && !std::exchange(skipGone_, true)) note("-skip");
        }
        return text_;
    }

private:
    void restartProbe() { probe_ = scope_.play(storageFile("probe"), {.plays = forever}); }
    void noteStop() {
        if (probe_.playing()) return;
        note("stop");
        restartProbe();
    }
    void note(const std::string& what) {
        // An event at 2430 ms is written under 2400.
        const long time = std::lround((scope_.now() - start_) / 100ms) * 100;
        // The time is written when it differs from the last one, so events of one moment share a
        // heading, as in "0: right final".
        if (std::exchange(last_, time) != time) text_ += fmt::format("{}{}:", text_.empty() ? "" : " ", time);
        text_ += " " + what;
    }

    DragStand& stand_;
    // Listeners and probe live in a scope below the stand's. It is built from stand_, which
    // therefore has to be declared above it.
    Scope scope_{stand_.scope};
    Millis start_;
    Channel probe_;
    std::string text_;
    // No real time is -1, so an event at 0 still gets its heading.
    long last_ = -1;
    bool homeGone_ = false, homeClear_ = false, skipGone_ = false;
};

struct Finale {
    std::string className;
    // How far the goal is, which can be less than the board offers: places() has three eggs, but
    // with 1 the first drop ends the run.
    int number;
    Movie board;
    std::string piece, target; ///< the drop that reaches the goal
    std::string trace;
};

std::vector<Finale> finales() {
    // At the drop all sound stops, the item's sound starts and both buttons go. After 2400 ms
    // comes another stop and the closing sound.
    const std::string usual = "0: stop item -home -skip 2400: stop finish";
    // Arrange_Act gets 2, and slide_1 at 120 and slide_2 at 180 are already in order, so letting
    // slide_1 go where it stands is enough. DragDrop begins its ending 800 ms late, and 800 + 2400
    // gives its 3200. FeedAnim has no second stop. These two boards sit one level deeper, hence
    // the longer paths.
    return {
        {"Arrange_Act", 2, slides(), "slide_1", "slide_1", "0: right stop final -home 1900: praise 3900: backFromAct"},
        {"DragDrop_Act", 1, jigsaw(), "o1", "o1Target",
         "0: right final -home clearHome -skip 2800: praise 4600: stop backFromAct"},
        {"DragDrop", 1, nested(jigsaw(star), "object1"), "object1/o1", "object1/o1Target",
         "800: stop item -home -skip 3200: stop finish"},
        {"CollectMovingObjects", 1, moving(2, 1), "container1t1", "container1", usual},
        {"FeedAnim_Act", 1, table(tile(2), {{"_targetDone", Movie()}}), "pea_obj1", "_target",
         "0: right stop praise final -home -skip 2000: stop backFromAct"},
        {"FeedAnim", 1, nested(table(tile(2)), "ccontent"), "ccontent/pea_obj1", "ccontent/_target",
         "0: stop item -home -skip 2400: finish"},
        {"Dressup_Act", 1, wardrobe(), "set_1/obj1", "container",
         "0: right -home -skip 800: stop final praise 3800: stop backFromAct"},
        {"OneToOne_Act", 1, places(), "egg_obj1", "container_1",
         "0: stop praise right -home -skip 1500: stop backFromAct"},
        {"OneToOne", 1, places(), "egg_obj1", "container_1", usual},
        {"CollectObjects_Act", 1, bins(), "container1t1", "container1",
         "0: Duck -home -skip 1000: praise 2800: stop backFromAct"},
        {"CollectObjects", 1, bins(), "container1t1", "container1", usual},
        {"CollectAllObjectsInOne_Act", 1, basket(), "egg_obj2", "container",
         "0: right stop praise -home -skip 3000: stop backFromAct"},
        {"CollectAllObjectsInOne", 1, basket(), "egg_obj2", "container", usual},
    };
}

TEST(DragRules, EachClassEndsWithItsOwnTimesSoundsAndButtons) {
    for (const Finale& finale : finales()) {
        DragStand stand(finale.className, finale.number, finale.board);
        // One tick lets the board settle before the trace sets its zero, which is then the moment
        // of the drop.
        stand.tick();
        Trace trace(stand);
        stand.carry(finale.piece, finale.target);
        EXPECT_EQ(trace.follow(), finale.trace) << finale.className;
        EXPECT_EQ(stand.finishes.size(), 1u) << finale.className;
    }
}

TEST(DragRules, AfterTeardownNothingIsHeardHeldOrFinished) {
    for (const Finale& finale : finales()) {
        for (const bool atGoal : {false, true}) {
            SCOPED_TRACE(finale.className + (atGoal ? " at its goal" : " with a piece in the hand"));
            DragStand stand(finale.className, finale.number, finale.board);
            stand.tick();
            // Both ways leave work open: a piece that still follows the pointer, or an ending
            // whose timers have just begun.
            atGoal ? stand.carry(finale.piece, finale.target) : stand.input.press(stand.at(finale.piece));
            stand.run.close();
            // What sounded before the close is forgotten. The list of finishes is not cleared, so
            // it must have been empty at the close as well.
            stand.sounds.clear();
            const Point where = stand[finale.piece].position();
            stand.input.move(stand.at(finale.target));
            stand.letGo();
            // The latest entry in the finales comes at 4600 ms, so 6 s is enough for any leftover
            // timer to show itself.
            stand.wait(6s);
            EXPECT_EQ(stand[finale.piece].position(), where);
            EXPECT_THAT(stand.sounds, IsEmpty());
            EXPECT_THAT(stand.finishes, IsEmpty());
        }
    }
}

TEST(DragRules, ArtWithoutItsClipsIsRefusedAndLogged) {
    for (const Finale& finale : finales()) {
        // A board without clips must give a stand with no rule, and a log entry that says so.
        const DragStand stand(finale.className, finale.number, row({}));
        EXPECT_TRUE(!stand.rule && stand.logged("missing")) << finale.className;
    }
}

TEST(DragRules, APhonicsPieceSoundsOnlyWhileItIsHeldAndAMissIsSilent) {
    // The key is the class, the value the name of the file played for its held piece. Classes that
    // are not listed here are skipped.
    const std::map<std::string, std::string> heldSounds = {
        {"DragDrop", "slot0"},       {"CollectMovingObjects", "slot1"}, {"FeedAnim", "pea"},
        {"CollectObjects", "slot1"}, {"CollectAllObjectsInOne", "egg"}, {"OneToOne", "egg"}};
    for (const Finale& finale : finales()) {
        if (!heldSounds.contains(finale.className)) continue;
        SCOPED_TRACE(finale.className);
        DragStand stand(finale.className, finale.number, finale.board);
        stand.platform.files.write(packFolder("Pack_Free") / "Music" / heldSounds.at(finale.className) + ".mp3",
                                   beep(0.2));
        stand.tick();
        stand.input.press(stand.at(finale.piece));
        // The sound lasts 0.2 s. If a channel is still busy after a whole second, it repeats while
        // the piece is held.
        stand.wait(1s);
        EXPECT_EQ(stand.platform.sound.channelCount(), 1);
        stand.moveTo(nowhere);
        stand.letGo();
        EXPECT_EQ(stand.platform.sound.channelCount(), 0);
        EXPECT_EQ(stand.sounds.size(), finale.className == "CollectMovingObjects" ? 2u : 1u);
        // CollectAllObjectsInOne leaves a missed piece on its second frame, while the other
        // classes put it back to the first.
        EXPECT_EQ(stand[finale.piece].frame(), finale.className == "CollectAllObjectsInOne" ? 2 : 1);
        // After the release it stays quiet for at least 300 ms, and the Rhyme sound has started by
        // 500 ms.
        stand.wait(300ms);
        EXPECT_EQ(stand.heard("y_activities/Rhyme"), 0);
        stand.wait(200ms);
        EXPECT_EQ(stand.heard("y_activities/Rhyme"), 1);
    }
}

TEST(DragRules, AJigsawPieceFitsOnlyItsOwnOutlineAndInOrderIfAsked) {
    DragStand plain("DragDrop_Act", 2, jigsaw({{"zz", labelled(tile(2), {{2, "PS_birds/Owl"}})}}));
    // A refused piece has to return to its old depth as well as to its old place.
    const int depth = plain["o1"].index();
    plain.expectRefused("o1", plain.at("o2Target"));
    plain.expectRefused("zz", plain.at("o1Target"));
    EXPECT_TRUE(plain["o1"].frame() == 1 && plain["o1"].index() == depth && !plain.hand.visible());
    // The drop is 59 off in both directions and still counts. The piece is then set exactly onto
    // its outline, and the star appears there too, not at the drop point.
    plain.carry("o2", plain.at("o2Target") + Point{59, 59});
    EXPECT_EQ(plain["o2"].position(), plain["o2Target"].position());
    EXPECT_EQ(plain.starAt(), plain.at("o2Target"));
    EXPECT_FALSE(plain.shown("o2Target"));
    // A piece that fits is fixed: this drag neither moves it nor adds a sound to the list below.
    plain.expectRefused("o2", nowhere);
    EXPECT_THAT(plain.sounds, ElementsAre("wrong", "wrong", "CommonSounds/birds/Owl.mp3"));

    // The "logo" clip asks for the pieces in order. A piece out of turn goes back without the
    // "wrong" sound, and the same drop is taken once o1 is in place.
    DragStand ordered("DragDrop_Act", 2, jigsaw({{"logo", tile()}}));
    ordered.expectRefused("o2", ordered.at("o2Target"));
    EXPECT_TRUE(ordered.sounds.empty() && ordered["o2"].frame() == 2);
    ordered.carry("o1", "o1Target");
    ordered.carry("o2", "o2Target");
    EXPECT_TRUE(ordered.shown("real") && !ordered.shown("o1"));
}

TEST(DragRules, ArrangedPicturesStepAsideAndTheDraggedOneKeepsToItsRow) {
    DragStand stand("Arrange_Act", 3, slides());
    const auto order = [&] { return std::array{stand["slide_1"].x(), stand["slide_2"].x(), stand["slide_3"].x()}; };
    stand.input.press(stand.at("slide_3"));
    // The pointer goes far left and down, but the slide stays at the first place, 60, and in its
    // row at 100.
    stand.moveTo({0, 600});
    EXPECT_EQ(stand["slide_3"].position(), (Point{60, 100}));
    // On its way right slide_3 passes slide_1, which moves from 120 to 60, and slide_3 settles on
    // the free 120.
    stand.moveTo({130, 0});
    stand.letGo();
    EXPECT_THAT(order(), ElementsAre(60, 180, 120));
    EXPECT_FALSE(stand.shown("real"));
    stand.input.press(stand.at("slide_2"));
    // Now slide_2 goes back from 180 past slide_3, which takes 180. The order is then 60, 120, 180
    // and the finished picture replaces slides and targets.
    stand.moveTo(stand.at("slide_3") + Point{20, 0});
    stand.letGo();
    EXPECT_THAT(order(), ElementsAre(60, 120, 180));
    EXPECT_TRUE(stand.shown("real") && !stand.shown("slide_1") && !stand.shown("target_3"));
    EXPECT_EQ(stand.heard("right"), 2);
}

TEST(DragRules, MovingItemsComeOneByOneAndTheEndRunsOnceWhenTheContainerFillsEarly) {
    DragStand stand("CollectMovingObjects", 1, moving(2, 5));
    // The entry has five frames and has barely begun, so the item cannot be taken yet. The refusal
    // is silent, and the second item is not on show.
    stand.expectRefused("container1t1", stand.at("container1"));
    EXPECT_TRUE(stand.sounds.empty() && !stand.shown("container1t2"));
    for (const char* item : {"container1t1", "container1t2"}) {
        // Six ticks are more than the five frames of the entry, so the item has arrived and can be
        // carried.
        stand.tick(6);
        EXPECT_FALSE(stand["src"].playing());
        stand.carry(item, "container1");
        EXPECT_FALSE(stand.shown(item));
        EXPECT_TRUE(stand.shown("tapAnim"));
    }
    // The first item filled the container and began the ending, and the second came during it. One
    // item sound and one finish show that the ending was not begun again.
    stand.wait(5s);
    EXPECT_TRUE(stand.heard("item") == 1 && stand.finishes.size() == 1);
}

TEST(DragRules, AnEaterTakesOneFoodAtATimeAndNeverAWrongOne) {
    DragStand stand("FeedAnim_Act", 2, table(labelled(tile(8), {{3, "PS_eating/Crunch.mp3"}})));
    const int depth = stand["pea_obj2"].index();
    stand.expectRefused("key_objwrong1", stand.at("_target"));
    stand.carry("pea_obj1", "_target");
    // This is a proper food, but the eater is still busy with the first one.
    stand.expectRefused("pea_obj2", stand.at("_target"));
    EXPECT_LT(stand["pea_obj2"].index(), depth + 1);
    // The meal has eight frames, so ten ticks bring the eater back to rest. Its label on frame 3
    // gives the crunch, after the two refusals.
    stand.tick(10);
    EXPECT_THAT(stand.sounds, ElementsAre("wrong", "wrong", "CommonSounds/eating/Crunch.mp3"));
    EXPECT_TRUE(stand["_target"].frame() == 1 && stand.home.visible());
    stand.carry("pea_obj2", "_target");
    // The last food hides the buttons at once, but the praise waits until its meal of eight frames
    // has played out.
    stand.tick();
    EXPECT_TRUE(!stand.home.visible() && stand.heard("zz_Games") == 0);
    stand.tick(7);
    EXPECT_EQ(stand.heard("zz_Games"), 1);
}

TEST(DragRules, InMultiModeAFoodPlaysItsOwnSegmentAndOneWithoutIsRefused) {
    // "multiObj" switches the mode on, and the food's name is the label where its segment begins.
    // pea_obj1 has no such label and is turned away.
    DragStand stand("FeedAnim_Act", 1,
                    table(labelled(tile(20), {{5, "pea_obj2"}, {8, "stop"}}), {{"multiObj", Movie()}}));
    stand.expectRefused("pea_obj1", stand.at("_target"));
    stand.carry("pea_obj2", "_target");
    EXPECT_EQ(stand["_target"].frame(), 5);
    // From frame 5 the "stop" label at 8 is three frames on. Five ticks show that the eater stays
    // there and does not play further.
    stand.tick(5);
    EXPECT_TRUE(stand["_target"].frame() == 8 && stand.heard("zz_Games") == 1 && stand.heard("right") == 0);
}

TEST(DragRules, InBoxModeOnlyTheWantedFoodIsTakenAndAnIdleFrameAfterTheLastEndsTheRun) {
    // With two foods the idle frames are the rests before the first, between the two and after the
    // last.
    const Movie eater = labelled(tile(20), {{1, "idle"}, {5, "idle"}, {10, "idle"}});
    DragStand stand("FeedAnim_Act", 2, table(eater, {{"box", tile(2)}, {"popup", tile(4)}}));
    // In the first round pea_obj2 is refused although it is a food, because the box asks for the
    // other one. A round later it is the wanted one.
    for (const auto& [wanted, unwanted] : {std::pair{"pea_obj1", "pea_obj2"}, {"pea_obj2", "key_objwrong1"}}) {
        EXPECT_FALSE(stand.shown("box"));
        // Ten ticks are enough for the popup to come and go and for the box to open.
        stand.tick(10);
        EXPECT_TRUE(stand.shown("box") && !stand.shown("popup"));
        stand.expectRefused(unwanted, stand.at("_target"));
        stand.carry(wanted, "_target");
        EXPECT_FALSE(stand.shown(wanted));
    }
    stand.wait(3s);
    EXPECT_TRUE(stand.heard("right") == 2 && stand.finishes.size() == 1);
}

TEST(DragRules, DressingUpGoesSetBySetAndThePanelSlidesOff) {
    DragStand stand("Dressup_Act", 3, wardrobe());
    EXPECT_DOUBLE_EQ(stand["back_panel"].x(), 600 - 0.99 * 60);
    EXPECT_EQ(stand["set_2"].position(), stand.at("back_panel"));
    EXPECT_FALSE(stand.hand.visible() || stand.shown("container/obj2Copy"));
    stand.expectRefused("set_1/obj2", nowhere);
    stand.carry("set_1/obj2", "container");
    // The copy appears at once, but CollectPlay waits until the copy's six frames have played.
    // Nine more ticks are enough for both.
    stand.tick(2);
    EXPECT_TRUE(stand.shown("container/obj2Copy") && !stand.shown("set_2"));
    EXPECT_EQ(stand["container/CollectPlay"].frame(), 1);
    stand.tick(9);
    EXPECT_TRUE(stand["container/CollectPlay"].frame() == 2 && stand["container/obj2Copy"].onLastFrame());
    stand.carry("set_1/obj1", "container");
    // With the last piece of a set it is different: one tick later CollectPlay has moved on and
    // the next set is on show.
    stand.tick();
    EXPECT_TRUE(stand["container/CollectPlay"].frame() == 3 && stand.shown("set_2"));

    // The panel moves when the last set is complete, so its place is noted just before that drop.
    const double x = stand["back_panel"].x();
    stand.carry("set_2/obj3", "container");
    stand.tick(20);
    EXPECT_NEAR(stand["back_panel"].x(), x + 100, 1e-6);
    EXPECT_TRUE(stand.shown("real") && !stand.shown("container"));
}

TEST(DragRules, OneToOneTakesTheLowestFreeContainerAndNoDistractor) {
    DragStand stand("OneToOne_Act", 2, places());
    const Point acrossBoth{155, 530};
    stand.expectRefused("key_objwrong", acrossBoth);
    // The number of the egg does not bind it: egg_obj3 goes into container_1, the lowest one that
    // is free at this point.
    stand.carry("egg_obj3", acrossBoth);
    EXPECT_TRUE(stand["container_1"].frame() == 2 && stand["container_2"].frame() == 1);
    EXPECT_EQ(stand.starAt(), stand.at("container_1"));
    // This point touches container_1 alone, which is taken, so the free container_2 does not help.
    stand.expectRefused("egg_obj2", {100, 530});
    stand.carry("egg_obj2", acrossBoth);
    // Both containers are full now. Together with the distractor and the taken container this
    // makes three "wrong", against two "right".
    stand.expectRefused("egg_obj1", acrossBoth);
    EXPECT_TRUE(stand.heard("wrong") == 3 && stand.heard("right") == 2 && stand.heard("zz_Games") == 1);
}

TEST(DragRules, SortedItemsGoOnlyIntoTheirOwnContainerAndALabelSoundStays) {
    for (const bool logo : {false, true}) {
        DragStand stand("CollectObjects_Act", 2, bins({{logo ? "logo" : "plain", Movie()}}));
        // The container is halted, so a later change of its frame can come from the rule alone.
        stand["container1"].stop();
        // With "logo" the copy inside stays hidden until its item is dropped, and the container
        // keeps to frame 1. Without it the copy shows from the start and the drop moves the
        // container to frame 2.
        EXPECT_EQ(stand.shown("container1/container1t1"), !logo);
        stand.expectRefused("container2t1", stand.at("container1"));
        stand.carry("container1t1", "container1");
        EXPECT_TRUE(stand.shown("container1/container1t1") && stand.home.visible());
        EXPECT_EQ(stand["container1"].frame(), logo ? 1 : 2);
        stand.carry("container2t1", "container2");
        // container2t1 has no label, yet the duck is heard a second time: the last label sound
        // found stays in use.
        EXPECT_TRUE(stand.heard("CommonSounds/birds/Duck.mp3") == 2 && !stand.home.visible());
    }
}

TEST(DragRules, QuickDropsIntoTheOneContainerMergeIntoOneStep) {
    DragStand stand("CollectAllObjectsInOne_Act", 2, basket());
    stand.expectRefused("key_objwrong", stand.at("container"));
    stand.expectRefused("egg_obj2", nowhere);
    EXPECT_EQ(stand["egg_obj2"].frame(), 1);
    stand.carry("egg_obj1", "container");
    // A drop shows its own copy and leaves the other egg's hidden.
    EXPECT_TRUE(stand.shown("container/egg_obj1Copy") && !stand.shown("container/egg_obj2Copy"));
    // The star is the stage child directly below the hand, and it stands at _endPt wherever the
    // piece was let go.
    EXPECT_EQ(stand.stage.childAt(stand.hand.index() - 1).child("tapAnim").position(), stand["_endPt"].position());
    // No tick has passed since the first drop, so its copy of six frames is still at its start.
    // CollectPlay then ends on frame 2 and not 3, because both drops share one step.
    stand.carry("egg_obj2", "container");
    stand.tick(20);
    EXPECT_EQ(stand["container/CollectPlay"].frame(), 2);
    // The second egg is unlabelled and repeats the sound of the first.
    EXPECT_EQ(stand.heard("CommonSounds/birds/Hen.mp3"), 2);
    EXPECT_TRUE(stand.shown("real") && !stand.shown("container") && !stand.shown("other"));
}

} // namespace
} // namespace wt::test
