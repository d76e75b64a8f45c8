// The activity wall, what all its activities share, and "Activities.db".

#include "content/art/Characters.h"
#include "content/recipes/activities/ActivityTemplate.h"
#include "platform/storage/Database.h"

namespace wt::content {
namespace {

using namespace palette;

constexpr Rect wideScreen = Rect::around({}, 1920, 800); // fitted by its height, it still covers 20:9

// The order decides the ids in the database, which fillDatabase counts from 1, and the order of
// the icons on their sheet.
Activities allActivities() {
    Activities all;
    const auto add = [&](const Activities& some) { all.insert(all.end(), some.begin(), some.end()); };
    add(arrangeActivities());
    add(collectAllActivities());
    add(dressUpActivities());
    add(feedingActivities());
    add(oneToOneActivities());
    add(sortingActivities());
    add(jigsawActivities());
    add(tapAndGestureActivities());
    return all;
}

Place wallFile(const std::string& name) { return inApp("AllButtons/Activity_DATA/" + name); }
// Both the art's file name and the database's BgName come from here, so they cannot drift apart.
// Activities with the same scenery share one background.
std::string backgroundOf(const Activity& activity) { return numbered("background", int(activity.scenery)); }

// One sheet for the whole wall. Each icon is a child with its activity's name, the same text that
// fillDatabase stores as SwfName.
Art icons(const Activities& activities) {
    constexpr Rect box{0, 0, 240, 200};
    Movie sheet;
    for (const Activity& activity : activities) {
        Movie icon = Movie::of(pictureCard(box, activity.scenery, activity.icon()));
        icon.add(downloadBadge(58), "down").at({box.right() - 31, 31});
        sheet.add(icon, activity.name);
    }
    // A blank as high as the icons, but only 60 wide.
    sheet.add(Movie().extent({0, 0, 60, 200}), "emptyIcon");
    return sheet;
}

Art loadingScreen() {
    Movie sky = Movie::of(backdrop(Scenery::Sky, wideScreen));
    sky.add(Movie(), "lowerMc").at({0, 490});
    // The bubbles are 115 apart from x = -460 to 460. As 4 and 9 have no common factor, i * 4 % 9
    // takes each value from 0 to 8 once, so no two are level: bubble 2 gets 8 and lies at y = -300
    // + 624 = 324.
    for (int i = 0; i < 9; ++i) {
        Movie bubble(14);
        const Shape skin = Shape()
                               .circle({}, 66, lighter(brightColor(i), 0.35))
                               .stroke("M-44-22A50 50 0 0 1-14-47", white, 9)
                               .add(smilingFace(70), {0, 8});
        // Frame 1 shows the whole bubble, and frames 2 to 14 its burst alone.
        bubble.add(skin).only(1);
        bubble.add(starBurst(110, 13)).span(2, 14);
        sky.add(bubble, numbered("obj", i + 1)).at({-460.0 + 115 * i, -300.0 + i * 4 % 9 * 78});
    }
    // It lies over the bubbles, so it lets input through to them.
    sky.add(bobbing(rainbowLettering("Loading", 80))).passesInput();
    return Movie::of(sky, "loadingAnim");
}

// The dark sheet is added first and so lies below the panel and its contents.
Art offlineNotice() {
    Movie notice = Movie::of(Shape().box(wideScreen, ink.withAlpha(0.55)));
    notice.add(panel(Rect::around({}, 700, 440), purple));
    notice.add(figure("cloud-with-rain", 130)).at({0, -120});
    notice.add(lettering("No Internet Connection Found.\nThis activity has to be downloaded first.", 32, ink))
        .at({0, 10});
    notice.add(pillButton("OK", green, 250, 96)).at({0, 130});
    return notice;
}

// Both hands have their picture under the same child name, so they are interchangeable. It passes
// input, or it would catch the touches meant for what it points at.
Art hand(const Art& picture) {
    Movie root;
    root.add(picture, "hand_exp").passesInput();
    return root;
}

void addSharedFiles(Content& content) {
    // The host turns the travelling hand along its path, so it is drawn pointing to the right.
    content.art(activityFile("dragHand"), [] { return hand(Movie::of(pointingHand(120).turned(110))); });
    content.art(activityFile("tapHand"), [] { return hand(looping(pointingHand(120), Gesture::Pop, 24)); });
    content.art(activityFile("star"), [] {
        Movie root;
        // The extent makes it measure 20 by 20, however far the burst reaches.
        root.add(starBurst(130).extent(Rect::around({}, 20, 20)), "tapAnim").passesInput();
        return root;
    });
    content.art(activityFile("victory"), [] {
        Movie root = Movie::of(Movie::of(Shape().box(wideScreen, white.withAlpha(0.6))), "cover");
        // Added after the pale cover, so the star and confetti lie above it.
        root.add(victoryAnimation(), "bgameover");
        return root.needs({"y_activities/Victory"});
    });

    for (const int tune : {1, 4, 6, 8, 9}) {
        const std::string name = numbered("y_activities/Activities Tune ", tune);
        content.shared(name, backgroundTune(name));
    }
    // This and the next two are the default sounds of an Activity, so the names must match those
    // in ActivityTemplate.h.
    content.shared("y_activities/Right", effect::right());
    content.shared("y_activities/Wrong", effect::wrong());
    content.shared("y_activities/Final", effect::cheer());
    content.shared("y_activities/Victory", effect::fanfare());
    content.shared("zz_Games/Pop", effect::pop());
    content.spoken("zz_Games", {"Excellent", "Awesome", "Amazing", "Fantastic", "Good_Job", "Great_work", "Marvelous"});
}

// Writes a row for each activity and links it to its categories. File names go in without
// extension and must match those that addSharedFiles and activitiesRecipe declare. SwfName is
// UNIQUE, so no two activities may have the same name.
void fillDatabase(Database& db, const Activities& activities) {
    db.execute(
        "CREATE TABLE Activity_Info (Act_Id INTEGER PRIMARY KEY, SwfName TEXT UNIQUE, ClassName TEXT, ActivityNum "
        "INTEGER,"
        " BgName TEXT, VictoryNum TEXT, HandExp TEXT, StarNum TEXT, Instruction TEXT, RightSound TEXT, WrongSound TEXT,"
        " FinalSound TEXT, EndStarSound TEXT, BgSound TEXT, CSDone TEXT)");
    db.execute("CREATE TABLE Category_Info (Category_Id INTEGER PRIMARY KEY)");
    db.execute("CREATE TABLE relation (Act_Id INTEGER, Category_Id INTEGER)");
    // "y_activities/Right" becomes "CommonSounds/y_activities/Right.mp3". No sound stays an empty
    // text instead of becoming a path to nothing.
    const auto path = [](const std::string& sound) { return sound.empty() ? "" : "CommonSounds/" + sound + ".mp3"; };
    // Ids follow the list, so an activity inserted in the middle shifts those after it.
    for (int count = 0; const Activity& a : activities) {
        const std::string id = std::to_string(++count);
        // Eleven values are bound, in the order of the columns; 'victory' and 'star' are the same
        // for all, and the last two columns stay empty.
        db.execute("INSERT INTO Activity_Info VALUES (?, ?, ?, ?, ?, 'victory', ?, 'star', ?, ?, ?, ?, ?, '', '')",
                   {id, a.name, a.className, std::to_string(a.number), backgroundOf(a),
                    a.dragHand ? "dragHand" : "tapHand", fileOfWords(a.instruction), path(a.rightSound),
                    path(a.wrongSound), path(a.finalSound), path("y_activities/Victory")});
        // Two links for each activity. A category comes up again with every further activity in
        // it, hence the OR IGNORE on its primary key.
        for (const Category category : {Category::Everything, a.category}) {
            db.execute("INSERT OR IGNORE INTO Category_Info VALUES (?)", {std::to_string(int(category))});
            db.execute("INSERT INTO relation VALUES (?, ?)", {id, std::to_string(int(category))});
        }
    }
}

} // namespace

std::string fileOfWords(std::string words) {
    // The cast matters: isalnum is undefined for a negative char, which a byte outside ASCII can
    // be.
    std::erase_if(words, [](char c) { return c != ' ' && !std::isalnum(static_cast<unsigned char>(c)); });
    return join(split(words, " "), "_");
}

Movie playArea(int frames) { return Movie(frames).extent(playBox); }

// The clips are empty; only their names and positions count. A tapping hand needs just the start,
// so the end may stay at the origin.
void markHandPath(Movie& area, Point start, Point end) {
    area.add(Movie(), "_startPt").at(start);
    area.add(Movie(), "_endPt").at(end);
}

// The extent is fixed, so the far larger confetti and burst do not change its measure. The burst
// lasts until frame 29, so `frames` should not be below that. With the default 56, the star shakes
// from frame 18 to 50.
Movie victoryAnimation(int frames) {
    Movie victory(frames);
    victory.extent(Rect::around({}, 200, 200));
    victory.add(confetti(Rect::around({}, 1300, 820), frames)).span(2, frames);
    victory.add(starBurst(330, 24)).span(6, 29);
    const Placed star = popIn(victory.add(smilingStar(360).rimmed(white, 10)), 1, 12);
    // It only moves from here on: turning something this large costs a slow device too much.
    gesture(star, Gesture::Shake, 18, frames - 6, 500);
    return victory;
}

// Declares the shared files first, then each activity's art with its sounds and background, and
// last the wall's own files and button. The database and the icons are made from the same list as
// the art, which keeps their names in step.
void activitiesRecipe(Content& content) {
    const Activities activities = allActivities();
    content.pack({"NewActivities_Purchase", "Activities", "The activities that have been played."});
    addSharedFiles(content);
    tapAndGestureSounds(content);

    std::set<Scenery> backgrounds;
    for (const Activity& activity : activities) {
        // The sounds that the activity's art will need. Empty names are dropped, and the spoken
        // instruction is appended in the same step that declares it.
        std::vector<std::string> sounds = {activity.rightSound, activity.wrongSound, activity.finalSound};
        std::erase(sounds, "");
        if (!activity.instruction.empty())
            content.shared(sounds.emplace_back("zz_Games/" + fileOfWords(activity.instruction)),
                           speech(activity.instruction));
        // The closure keeps its own copies, because the list and `sounds` are gone once the recipe
        // returns.
        content.art(activityFile(activity.name),
                    [activity, sounds] { return Movie::of(activity.mainAct(), "mainAct").needs(sounds); });
        // True only the first time a scenery turns up, so its background is declared once.
        if (backgrounds.insert(activity.scenery).second)
            content.art(activityFile(backgroundOf(activity)), [scenery = activity.scenery] {
                return Movie::of(Movie::of(backdrop(scenery, wideScreen)), "bg");
            });
    }

    content.database(wallFile("Activities.db"), [activities](Database& db) { fillDatabase(db, activities); });
    content.art(wallFile("activity_icons"), [activities] { return icons(activities); });
    content.art(wallFile("actIconBg"), [] { return Movie::of(Movie::of(backdrop(Scenery::Sky, wideScreen)), "bg"); });
    content.art(wallFile("loadingScreen"), loadingScreen);
    content.art(inLibrary("addActCoverBg"), offlineNotice);
    content.art(inLibrary("btnSkip"), [] { return Movie::of(roundButton(Sign::Skip, green)); });
    // Called before the wall's button is added, so the page's button comes first in the Learning
    // section.
    addActivitiesPage(content);
    content.menuButton(
        {.section = Section::Learning,
         .target = "1-LoadActivityHome",
         .item = "activityWall",
         .card = menuCard(Scenery::Room, {"puzzle-piece", "artist-palette", "teddy-bear"}, "Play Time")});
}

} // namespace wt::content
