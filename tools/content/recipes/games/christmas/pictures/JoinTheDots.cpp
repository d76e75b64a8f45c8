/*
 * Builds a join-the-dots game from closed contours written as path text with bars between the
 * dots. trailsOf() cuts a contour into legs and trailOf() turns each leg into a list of points;
 * the first point places a dot, and the whole list becomes the line that segment() draws to the
 * next one. dotSheet() stacks these lines, the dots over a faint picture, and the closing
 * animation. art() puts the sheets, all hidden, into the root movie with the paper and the title.
 */
#include "content/recipes/games/GamePieces.h"
#include "content/recipes/games/christmas/ChristmasTemplate.h"
#include "content/recipes/games/christmas/pictures/LineDrawings.h"

namespace wt::content::christmas {
namespace {

using namespace palette;

// The contour must be one unbroken line that returns to its start. Only the first leg has a move
// command; trailsOf() supplies it for the others. A leg can use only commands that need no more
// than the current point, because nothing else of the leg before it is carried over.
struct DotSubject {
    const char* drawing;
    const char* word;
    /// Its outline, from dot 1 round to dot 1, with a bar at each further dot. Dots lie 100 units apart or more.
    const char* contour;
    Gesture joy = Gesture::Wiggle;
};

// clang-format off
constexpr DotSubject subjects[] = {
    {"bell", "bell", "M0-255Q70-250 62-160Q90-150 108-122|Q140-80 145 0|Q150 60 185 88Q228 92 228 135|Q225 178 185 178H105|"
     "H64Q66 255 0 255|Q-66 255-64 178H-105|H-185Q-225 178-228 135|Q-228 92-185 88Q-150 60-145 0|Q-140-80-108-122|"
     "Q-90-150-62-160Q-70-250 0-255"},
    {"teddy", "Teddybear", "M0-240Q30-240 56-228Q90-280 142-244|Q180-195 118-152Q130-120 122-90|Q110-40 85-20Q170-45 215 12|"
     "Q235 90 150 102Q205 150 188 212|Q140 290 70 228Q35 230 0 230|Q-35 230-70 228Q-140 290-188 212|"
     "Q-205 150-150 102Q-235 90-215 12|Q-170-45-85-20Q-110-40-122-90|Q-130-120-118-152Q-180-195-142-244|"
     "Q-90-280-56-228Q-30-240 0-240", Gesture::Bounce},
    {"candle", "candle", "M0-255Q55-200 62-145|Q60-90 20-78Q90-75 90-40|V75|V162H220|Q200 255 100 255|H-100|"
     "Q-200 255-220 162|H-90V75|V-40|Q-90-75-20-78Q-60-90-62-145|Q-55-200 0-255", Gesture::Pop},
    {"ball", "chirstmas ball", "M0-255H62V-176L110-155|A220 220 0 0 1 217-3|A220 220 0 0 1 168 176|A220 220 0 0 1 0 255|"
     "A220 220 0 0 1-168 176|A220 220 0 0 1-217-3|A220 220 0 0 1-110-155|L-62-176V-255H0"},
    {"gift", "gift", "M0-135Q50-260 150-240|Q205-195 120-125H228V-105|V-20H200V60|V250|H0|H-200|V60|V-20H-228V-105|"
     "V-125H-120Q-205-195-150-240|Q-50-260 0-135", Gesture::Bounce},
    {"hat", "santahat", "M-210 100Q-200-10-160-85|Q-90-220 30-226|Q140-225 190-135|L210-97Q275-85 258-5|"
     "Q215 50 155 5L170 98Q220 115 218 170|Q205 230 150 230H70|H-60|H-185|Q-270 215-245 135L-210 100", Gesture::Bounce},
    {"santa", "santa claus", "M0-255Q120-255 185-222Q240-250 255-205|Q280-140 195-130Q195-80 178-62|Q205 20 180 95|"
     "Q155 165 105 205|Q60 238 0 255|Q-60 238-105 205|Q-155 165-180 95|Q-205 20-178-62|Q-215-115-165-158L-140-195|"
     "Q-90-255 0-255"},
    {"lantern", "lantern", "M0-255Q62-250 50-180L75-168|L180-80|H145L130 40|L115 162H165V250|H0|H-165|V162H-115L-130 40|"
     "L-145-80H-180|L-75-168|L-50-180Q-62-250 0-255"},
    {"pudding", "pudding", "M0-220Q80-275 180-225|Q140-150 80-140Q130-125 165-78|Q215-5 215 90|L210 162Q265 175 245 235|"
     "Q230 254 200 254H85|H-85|H-200Q-230 254-245 235|Q-265 175-210 162L-215 90|Q-215-5-165-78|"
     "Q-130-125-80-140Q-140-150-180-225|Q-80-275 0-220", Gesture::Bounce},
    {"coat", "santa coat", "M0-252Q70-252 125-235|Q190-185 218-105|L255 20Q280 70 240 100|Q190 120 158 70L168 160Q215 190 190 240|"
     "Q175 254 150 254H65|H-65|H-150Q-175 254-190 240|Q-215 190-168 160L-158 70Q-190 120-240 100|Q-280 70-255 20L-218-105|"
     "Q-190-185-125-235|Q-70-252 0-252"},
    {"star", "Star", "M0-255L81-91|L262-65|L131 62|L162 242|L0 157|L-162 242|L-131 62|L-262-65|L-81-91|L0-255", Gesture::Pop},
    {"stocking", "stocking", "M-110-250H140|V-146H125V-120|V0|V115|Q125 235 10 248|L-130 255|Q-215 245-222 165|"
     "Q-215 115-165 92L-95 55|V-100|V-146H-118L-110-250"},
    {"tree", "christmastree", "M0-255L70-222L45-150L62-135|L130-62H95L110-40|L185 50|H135L240 175|H125|H60V255H0|"
     "H-60V175H-125|H-240|L-135 50H-185|L-110-40|L-95-62H-130L-62-135|L-45-150L-70-222L0-255", Gesture::Pop},
    {"sleigh", "sleigh", "M-255-150Q-190-155-165-105H-135V-190|H10|V-128Q70-185 135-145|L175-80Q240-110 255-60|"
     "Q255 25 228 70|L205 128Q275 105 268 175|Q250 254 160 254|H30|H-100|H-230|Q-280 211-230 168H-110V130H-150|"
     "Q-215 100-228 5|L-255-150", Gesture::Shake},
    {"candyCane", "candycane", "M-110 15Q-165 10-165-40V-110|A165 165 0 0 1-82-233|A165 165 0 0 1 82-233|"
     "A165 165 0 0 1 165-90|V55|V200|A55 55 0 0 1 55 200|V55|V-90|A55 55 0 0 0-55-90|V-40Q-55 10-110 15"},
};
// clang-format on

/// The picture is made 0.8 H high, so a dot of 90 units is 0.12 H.
constexpr Rect sheet{0, 0, 640, 600};
constexpr double dotScale = 0.9;

using Trail = std::vector<Point>;

/// Points along the path, a few units apart.
Trail trailOf(const Path& path) {
    constexpr double spacing = 10;
    Trail trail{path.points().front()};
    // The first point is already in the trail, so reading goes on from the second. A move is
    // skipped without stepping past its point, so the path may have only the one at its start.
    auto point = path.points().begin() + 1;
    for (const Path::Verb verb : path.verbs()) {
        if (verb == Path::Verb::Move) continue;
        const bool curved = verb == Path::Verb::Curve;
        const Point from = trail.back(), to = point[curved ? 2 : 0];
        // A straight line is treated as a curve with its pulls at the thirds. The cubic formula
        // then gives evenly spaced points, and one loop serves both kinds.
        const Point pull1 = curved ? point[0] : from + (to - from) * (1.0 / 3);
        const Point pull2 = curved ? point[1] : from + (to - from) * (2.0 / 3);
        // The count comes from the straight distance: 100 units give 11 steps of about 9. Adding 1
        // keeps it from being zero when both ends coincide, and a strongly bent curve gets wider
        // steps.
        const int steps = 1 + int(distance(from, to) / spacing);
        for (int step = 1; step <= steps; ++step) {
            const double t = double(step) / steps, s = 1 - t;
            trail.push_back(from * (s * s * s) + pull1 * (3 * s * s * t) + pull2 * (3 * s * t * t) + to * (t * t * t));
        }
        // A curve has used two pulls and an end, a line just its end.
        point += curved ? 3 : 1;
    }
    return trail;
}

/// One for each dot, leading to the next.
std::vector<Trail> trailsOf(std::string_view contour) {
    std::vector<Trail> trails;
    for (const std::string& leg : split(contour, "|")) {
        // Starts the leg where the last one ended. The bell's second leg becomes "M108.00
        // -122.00Q140-80 145 0". This makes the legs join, and puts each dot exactly at the end of
        // the line that leads to it.
        const std::string start =
            trails.empty() ? "" : fmt::format("M{:.2f} {:.2f}", trails.back().back().x, trails.back().back().y);
        trails.push_back(trailOf(outline(start + leg)));
    }
    return trails;
}

/// It has drawn itself two frames before its last, for the game moves on early.
Movie segment(const Trail& trail) {
    constexpr int steps = 6;
    Movie line(steps + 2);
    for (int step = 1; step <= steps; ++step) {
        // Step 6 takes the whole trail, and a trail of 13 points shows 3 on the first step. The
        // division rounds down, so a trail of fewer than 7 points would begin with a single point
        // and no line.
        const Trail drawn(trail.begin(), trail.begin() + 1 + (trail.size() - 1) * step / steps);
        line.add(Shape().stroke(Path::polyline(drawn), ink, 12)).span(step, step < steps ? step : line.frames());
    }
    return line.stopAt(1);
}

Movie finishingAnimation(const Shape& picture, Gesture joy) {
    Movie done(84);
    done.add(starBurst(420, 22)).span(2, 23);
    // The burst comes first, then the subject's own gesture on 24 to 48, then a bounce on 54 to
    // 76. The labels lie two frames into each gesture and must move with them.
    gesture(gesture(done.add(picture), joy, 24, 48), Gesture::Bounce, 54, 76, 120);
    return done.label(26, "obj").label(56, "obj1").stopAt(1);
}

Movie dotSheet(const DotSubject& subject) {
    const Shape finished = colouredIn(lineDrawing(subject.drawing));
    Movie picture, og;
    picture.extent(sheet);
    og.add(finished).at(sheet.centre()).alpha(0.3).passesInput();
    // Line "tar" k leads away from dot "btn" k. The last leg ends on dot 1, so there are as many
    // lines as dots and no dot is set twice.
    for (int k = 1; const Trail& trail : trailsOf(subject.contour)) {
        picture.add(segment(trail), numbered("tar", k)).at(sheet.centre());
        // Contours are centred on zero but the sheet starts at its corner, so the centre is added:
        // the bell's first dot, at (0, -255), lands on (320, 45).
        og.add(pieces::numberedDot(k).stopAt(1), numbered("btn", k)).at(sheet.centre() + trail.front()).scale(dotScale);
        ++k;
    }
    picture.add(og, "og");
    picture.add(finishingAnimation(finished, subject.joy), "done").at(sheet.centre());
    return picture.needs({pictureWord(subject.word)});
}

/// It points along the x axis, at its origin.
Shape hintHand() { return pointingHand(100).turned(110); }

Cover cover() {
    Shape star = colouredIn(lineDrawing("star"));
    for (int k = 0; k < 5; ++k) {
        const Shape dot = Shape().circle({}, 62, white).circle({}, 54, brightColor(k * 3));
        // The tips of the star contour lie about 275 units from (0, 20), so the circle of dots has
        // that centre too and sits 15 units inside them.
        star.add(Shape(dot).add(lettering(std::to_string(k + 1), 76, white)),
                 Matrix::placing({0, 20}, 1, 1, 72 * k).apply(Point{0, -260}));
    }
    return {"Christmas Dots", star, colouredIn(lineDrawing("bell"))};
}

Movie art() {
    Movie root;
    const Shape paper = panel(Rect::around({}, 640, 600), white, cream);
    root.add(Movie::of(backdrop(Scenery::Snow, screenBox).add(paper)), "bg");
    // Numbering starts at 0 here, so the bell is mc_0 and the candy cane mc_14.
    for (int n = 0; const DotSubject& subject : subjects) root.add(dotSheet(subject), numbered("mc_", n++)).hidden();
    root.add(Movie::of(hintHand()), "hand_exp").hidden().passesInput();
    root.add(loadingAnimation(cover(), 48).label(6, "obj"), "loading").hidden();
    root.add(homePicture(cover()), "homeScreen");
    // One spoken number for each dot. The sleigh has 13 dots; a contour with more than 14 would
    // need a longer list.
    for (const char* number : {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "Eleven",
                               "Twelve", "Thirteen", "Fourteen"})
        root.needs({std::string("zz_Games/") + number});
    return root.needs({"Sfx/SfxWindChime5", "Sfx/SfxWindChime17", "Sfx/Sfx9", "boing/Boing1", "boing/Boing7",
                       "instruments/Bells2", "instruments/Flute2", "laugh/hohoho", "whistle/WhistleLowPitch8",
                       "whistle/WhistleShort1", "xtra/Ding1"});
}

} // namespace

void joinTheDotsGame(Content& content) {
    // Supplies more numbers than art() asks for, which ends at Fourteen.
    content.spoken("zz_Games", {"Eleven", "Twelve", "Thirteen", "Fourteen", "Fifteen", "Sixteen", "Seventeen",
                                "Eighteen", "Nineteen", "Twenty"});
    addChristmasGame(content, "JoinTheDotsChristmas", cover, art);
}

} // namespace wt::content::christmas
