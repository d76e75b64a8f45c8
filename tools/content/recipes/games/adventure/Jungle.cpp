/*
 * Makes the art of Jungle Walk: 21 panels, four rows of scenery tiles, the walker, two buttons and
 * a title screen, which jungleArt gathers in one root clip. The functions above it build the
 * panels from the Board helpers, and panels puts them in the order that numbers them activity0 to
 * activity20. Clips have fixed names and keep their states as frames or labels, so a change to a
 * name, a frame number or a label has to be matched wherever it is used. Sounds are only listed
 * here as needs, under the names they are registered by.
 */
#include "content/recipes/games/adventure/Board.h"

namespace wt::content::adventure {
namespace {

constexpr auto leftward = Board::Side::Left;
constexpr Color leaf = 0x3FB56B, shadow = 0x4F6F5C, straw = 0xD9A35F;

// The cast.

Shape bird(Color color) {
    // Legs go in first so that the body hides their tops. The feet end 66 below the origin, which
    // decides where birds stand: scaled by 1.5 at height 165 they reach 264, just on branch(265),
    // and scaled by 1.3 at 180 they reach about 266.
    Shape shape;
    shape.stroke("M-10 44V66M14 44V66", orange, 6)
        .blob(outline("M36 4L78-22L68 22Z"), darker(color, 0.15), 6)
        .blob(outline("M-50-20L-72-10L-50 0Z"), orange, 3);
    shape.circle({}, 54, color)
        .oval({-38, 10, 56, 40}, lighter(color, 0.55))
        .oval({0, -8, 46, 32}, darker(color, 0.15));
    return shape.circle({-26, -20}, 12, white).circle({-28, -20}, 7, ink);
}

Shape birdHouse(Color color) {
    return Shape()
        .box({-10, 90, 20, 80}, brown)
        .box({-84, -50, 168, 150}, lighter(color, 0.35), 10)
        .blob(outline("M-98-46L0-126L98-46Z"), color, 8)
        .circle({0, 22}, 44, ink);
}

Shape balloon(Color color) {
    return Shape()
        .stroke("M0 90q-16 30 0 56t0 50", slateGrey, 4)
        .blob(outline("M0 80L-10 98H10Z"), color, 3)
        .oval({-74, -90, 148, 178}, color);
}

Movie prompt(const std::string& text) {
    const Shape words = lettering(text, 46, ink);
    return Movie::of(Shape().box(Rect::around({}, words.bounds().width + 60, 76), white, 38).add(words));
}

// The panels.

Board plainBoard() { return {leftward, leaf, 0xF6FBE3, Scenery::Forest}; }
Board skyBoard() { return {leftward, leaf, 0xCDEFFF, Scenery::Sky}; }
constexpr Point promptPlace{0, -315};

void addNumberPrompts(Board& board, int count) {
    for (int k = 1; k <= count; ++k) board.show(prompt(numbered("Tap number ", k)), promptPlace, numbered("txt", k));
}

Board cards() {
    constexpr Rect box{-80, -115, 160, 230};
    constexpr int frames = 20;
    const Art back = panel(box, leaf, grass).add(figure("herb", 100));
    Board board = plainBoard();
    // The digit picks the animal and the letter tells the two cards of a pair apart: 1_a and 1_b
    // are both the lion. The order of the names is the layout, and it keeps the two cards of a
    // pair in different columns.
    for (int place = 0; const char* name : {"1_a", "2_a", "3_a", "4_a", "3_b", "1_b", "4_b", "2_b"}) {
        const Shape animal = figure(std::array{"lion", "monkey-face", "frog", "tiger-face"}[name[0] - '1'], 120);
        Movie card(frames);
        // Frame 1 is the back, 2 the yellow face and 3 the grey one; from 4 on the green one pops
        // until 14 and then fades out by 20.
        card.add(back).only(1);
        card.add(panel(box, yellow).add(animal)).only(2);
        card.add(panel(box, grey).add(animal)).only(3);
        fadeOut(gesture(card.add(panel(box, green).add(animal)).span(4, frames), Gesture::Pop, 4, 14), 15, frames);
        // Whole-number division gives the row and the remainder the column: place 5 is the second
        // card of the second row, at (-88, 135).
        board.put(card, std::string("obj") + name, {place % 4 * 176.0 - 264, place / 4 * 270.0 - 135});
        ++place;
    }
    return board;
}

Shape branch(double y) {
    return Shape()
        .box({-340, y, 680, 20}, brown, 10)
        .oval({280, y - 34, 56, 30}, leaf)
        .oval({-336, y + 18, 56, 30}, leaf);
}

Board oddOneOut() {
    Board board = skyBoard();
    board.show(branch(-35).add(branch(265)));
    for (int k = 0; const Point at : {Point{-170, -135}, Point{170, -135}, Point{-170, 165}})
        board.put(breathing(bird(blue).scaled(1.5)), numbered("same", ++k), at);
    board.put(cheering(figure("parrot", 240), Gesture::Bounce, 28), "odd", {170, 150});
    board.show(prompt("Find the odd one"), promptPlace, "txt");
    return board;
}

Board birdsHome() {
    std::vector<Bin> bins;
    for (int i = 0; const Color color : {red, yellow, blue}) {
        // The house is behind and only a thin bar in front, so a bird that has been sorted in sits
        // before the hole with its feet behind the bar. The last value moves each loose bird one
        // column on, so that none waits beneath its own house: red waits in the middle, yellow at
        // the right and blue at the left.
        bins.push_back({birdHouse(color),
                        Shape().box({-60, 74, 120, 12}, brown, 6),
                        {i * 236.0 - 236, -190},
                        {0, 14},
                        bird(color).scaled(1.15),
                        {{(i + 1) % 3 * 230.0 - 230, 190}}});
        ++i;
    }
    Board board = skyBoard();
    board.show(branch(265));
    addBins(board, bins);
    return board;
}

Board egg() {
    constexpr int step = 12, frames = 3 * step + 32;
    Shape shell = Shape().fill(
        "M0-190C90-190 140-50 140 30C140 120 80 170 0 170C-80 170-140 120-140 30C-140-50-90-190 0-190Z", cream);
    shell.circle({-50, -70}, 20, sand).circle({60, 40}, 26, sand).circle({-40, 90}, 16, sand);
    Movie story(frames);
    story.add(breathing(shell, 24)).only(1);
    // Each crack begins where the one before ended. stroke draws on shell itself, so the cracks
    // add up: frames 2 to 13 show one, 14 to 25 two and 26 to 37 all three.
    for (int from = 2; const char* crack : {"M-128-24L-84 6L-50-30", "M-50-30L-10 10L30-34", "M30-34L76 6L126-30"}) {
        gesture(story.add(shell.stroke(crack, brown, 7)).span(from, from + step - 1), Gesture::Wiggle, from,
                from + step - 1);
        from += step;
        // Marks frames 13 and 25, the last ones of the first two cracks. The third gets no stop,
        // so it leads straight on to the hatching at frame 38.
        if (from < 3 * step) story.label(from - 1, "stop");
    }
    const int hatch = 3 * step + 2;
    story.label(hatch + 1, "bird");
    gesture(story.add(figure("hatching-chick", 360)).at({0, -10}).span(hatch, frames), Gesture::Bounce, hatch, frames);
    story.add(starBurst(300)).span(hatch, hatch + 15);
    Board board = skyBoard();
    board.show(branch(215));
    board.put(story, "finalAnimation", {0, -20});
    board.show(Shape()
                   .blob(outline("M-190 110H190Q160 215 0 215Q-160 215-190 110Z"), straw, 14)
                   .stroke("M-150 135Q0 165 150 135M-110 175Q0 200 110 175", brown, 6));
    return board;
}

Board balloons() {
    Board board = skyBoard();
    for (int k = 1; k <= 4; ++k) {
        const Shape shape =
            balloon(std::array{red, green, purple, orange}[k - 1]).add(lettering(std::to_string(k), 120, white));
        Movie movie(20);
        // The balloon stays through frame 3, where the burst starts, so that no empty frame comes
        // between them. The large digit follows from frame 4.
        movie.add(bobbing(shape, 40 + 6 * k)).span(1, 3);
        movie.add(starBurst(170)).span(3, 18);
        popIn(movie.add(lettering(std::to_string(k), 190, ink)).span(4, 20), 4, 12);
        board.put(movie, numbered("obj", k), {k * 172.0 - 430, k % 2 ? -100.0 : 90.0});
    }
    addNumberPrompts(board, 4);
    return board;
}

/// Frame 2 is what is left when it has been taken.
Movie takeable(const Shape& shape) {
    Movie movie(2);
    movie.touchArea(Path::rectangle(shape.bounds())).add(shape).key(2, {.alpha = 0.15});
    return movie;
}

Board monkey() {
    const Shape banana = figure("banana", 140);
    Board board = plainBoard();
    board.show(branch(65));
    board.show(cheering(figure("monkey", 360), Gesture::Bounce, 24, "sound"), {0, -110}, "_target");
    for (int k = 1; k <= 4; ++k) board.put(takeable(banana), numbered("obj", k), {k * 170.0 - 425, 230});
    // One more banana, at the panel's middle and closed to touches, besides the four that can be
    // taken.
    board.show(Movie::of(banana), {}, "og");
    return board;
}

Board koalas() {
    const Shape koala = figure("koala", 170);
    const Shape stump = Shape()
                            .box({-98, 0, 196, 170}, brown, 22)
                            .box({-106, -8, 212, 34}, straw, 17)
                            .stroke("M-50 60V130M10 50V100M56 80V140", darker(brown, 0.2), 7);
    Board board = skyBoard();
    for (int k = 1; const Point at : {Point{-235, 130}, Point{0, -130}, Point{235, 130}}) {
        // Gives 45, 52 and 59 frames, so the three koalas do not keep in step.
        const int frames = 38 + 7 * k;
        Movie mole(frames);
        // With 45 frames the koala stays up until 22, has sunk by 29, stays down until 38 and is
        // up again at 45, so the clip repeats without a jump. Down means -60 + 145 = 85, where a
        // koala 170 high spans 0 to 170, hidden by the stump that is added in front.
        mole.add(koala)
            .at({0, -60})
            .key(frames / 2, {})
            .key(frames / 2 + 7, {.y = 145})
            .key(frames - 7, {.y = 145})
            .key(frames, {});
        Movie hole(2);
        hole.add(mole, "mole").only(1);
        // Frame 2 swaps the moving koala for one with a star above its head. The star goes on a
        // copy, since koala is const and is used again for the next stump.
        hole.add(bobbing(Shape(koala).add(smilingStar(80), {0, -100}), 16)).at({0, -65}).only(2);
        hole.add(stump);
        board.put(hole, numbered("whack", k++), at);
    }
    return board;
}

Board rabbit() {
    constexpr Color fur = 0xCDC4D6;
    constexpr Point stand{0, 10};
    Shape body = Shape()
                     .stroke("M-38 130V240M38 130V240", fur, 46)
                     .stroke("M-50 0L-110 80M50 0L110 80", fur, 36)
                     .oval({-78, -40, 156, 210}, fur);
    body.oval({-46, 10, 92, 130}, white).add(figure("rabbit-face", 270), {0, -155});
    const Shape shoes = Shape()
                            .box({-92, -24, 84, 50}, red, 24)
                            .box({8, -24, 84, 50}, red, 24)
                            .stroke("M-82 22H-18M18 22H82", white, 9);
    const Shape hat =
        Shape().box({-48, -50, 96, 60}, blue, 26).box({-48, -14, 96, 14}, yellow).box({-80, 0, 160, 18}, blue, 9);
    // worn is measured from the body's origin, hung from the panel's middle.
    struct Garment {
        Shape shape;
        Point worn, hung;
    };
    const Garment garments[] = {{figure("shorts", 160), {0, 155}, {-262, 200}},
                                {figure("t-shirt", 210), {0, 50}, {-262, -10}},
                                {shoes, {0, 255}, {262, 130}},
                                {figure("ribbon", 76), {0, 5}, {262, -130}},
                                {hat, {0, -205}, {-262, -210}}};
    Board board = plainBoard();
    board.show(Movie::of(body), stand, "_target");
    for (int k = 0; const Garment& garment : garments) {
        // Dresses body itself, in the order of the list, so the ribbon lies over the shirt. The
        // target was made before this loop and shows the bare rabbit; the cheering clip is made
        // after it and shows the dressed one. Moving either across the loop would change what it
        // shows.
        body.add(garment.shape, garment.worn);
        board.show(Movie::of(garment.shape), stand + garment.worn, numbered("obj", ++k, "fix"));
        // The hung copy is fitted into 150 whatever the worn size, so the ribbon, 76 when worn,
        // hangs about twice as large. obj1fix is the place on the body, obj1 the hung copy, and
        // obj1drag, made further down, a copy at the worn size.
        Movie item = takeable(within(garment.shape, 150));
        board.put(item.touchArea(circlePath({}, 60)), numbered("obj", k), garment.hung);
    }
    board.show(cheering(body, Gesture::Bounce), stand, "finalAnimation");
    for (int k = 0; const Garment& garment : garments)
        board.show(Movie::of(garment.shape), {}, numbered("obj", ++k, "drag"));
    return board;
}

Board dots(const std::vector<Point>& places, const Shape& picture) {
    // No scenery is given, so the card is plain night, the same colour towards which addDots tints
    // the faint picture.
    Board board{leftward, leaf, night};
    addDots(board, places, picture, "finalAnimation", "chirp");
    return board;
}

Board balloonDots() {
    const Shape picture =
        Shape()
            .stroke("M0 220q-24 40 0 70t0 50", white, 6)
            .fill("M0 225C-130 170-225 50-220-80C-210-230-100-295 0-295C100-295 210-230 220-80C225 50 130 170 0 225Z",
                  red)
            .add(smilingFace(220), {0, -50});
    // The order of the points is the numbering of the dots: from the bottom of the balloon up its
    // left side and down its right.
    return dots({{0, 225},
                 {-150, 115},
                 {-220, -40},
                 {-185, -195},
                 {-68, -286},
                 {68, -286},
                 {185, -195},
                 {220, -40},
                 {150, 115}},
                picture);
}

Board birdHouseDots() {
    const std::vector<Point> places = {{0, -290},   {280, -60}, {170, 20},  {170, 270},
                                       {-170, 270}, {-170, 20}, {-280, -60}};
    Shape picture = Shape()
                        .box({-175, -40, 350, 315}, sand, 10)
                        .blob(outline("M0-290L280-60L170 10L0-120L-170 10L-280-60Z"), red, 10);
    // The roof is an open angle, so a sand gable has to go behind it to fill the gap beneath. That
    // is why the picture so far is added to a new shape that starts with the gable.
    picture =
        Shape().fill("M0-200L175-20H-175Z", sand).add(picture).circle({0, 110}, 90, ink).add(bird(blue), {0, 125}, 1.3);
    return dots(places, picture);
}

Board nest() {
    // The order matters: the bowl is the last area, obj5, and so covers the lower ends of the
    // three eggs, obj1 to obj3.
    const std::vector<Path> nestRegions = {Path::ellipse({-255, -70, 160, 220}), Path::ellipse({95, -70, 160, 220}),
                                           Path::ellipse({-88, -150, 176, 270}),
                                           outline("M-330 215H330Q355 270 330 325H-330Q-355 270-330 215Z"),
                                           outline("M-290 70Q0 120 290 70Q250 260 0 260Q-250 260-290 70Z")};
    Board board = skyBoard();
    addRegions(board.movie, nestRegions, board.middle());
    addSwatches(board);
    return board;
}

Board numberBoards() {
    Movie number(9);
    // Leaves digit k alone on frame k, so the frame number of board is the number it shows.
    for (int k = 1; k <= 9; ++k)
        number.add(panel({-130, -130, 260, 260}, orange).add(lettering(std::to_string(k), 220, ink))).only(k);
    Board board = skyBoard();
    for (int k = 1; k <= 2; ++k) {
        Movie perch = Movie::of(number, "board");
        // Birds look left as drawn, so mirroring the first makes the pair face each other. At
        // height -215 and scale 1.3 their feet reach about -129, the top edge of the panel with
        // the digit.
        perch.add(k == 1 ? bird(pink).mirrored() : bird(teal)).at({0, -215}).scale(1.3);
        Movie whole(26);
        gesture(whole.add(perch, numbered("o", k)), Gesture::Bounce, 1, 26);
        whole.add(starBurst(230)).span(2, 17);
        board.put(whole, numbered("o", k, "Complete"), {k * 350.0 - 525, 110});
    }
    addNumberPrompts(board, 9);
    return board;
}

Board jigsaw(const std::vector<Piece>& pieces, Color outlines, const Movie& ending) {
    Board board = plainBoard();
    // Outlines come before pieces, so that a piece lies over its place and not under it; the
    // ending goes on top of both.
    addOutlines(board, pieces, outlines);
    addPieces(board, pieces, [](const Shape& piece) { return touchable(piece, 2); });
    board.show(ending, {}, "finalAnimation");
    return board;
}

Board shadows(const std::vector<Shape>& things, const std::vector<double>& sizes = {1, 1, 1}) {
    auto pieces = shadowPieces(things);
    std::vector<std::pair<Shape, Point>> placed;
    // The sizes are applied only now because shadowPieces fits things to equal boxes, which would
    // undo them. Writing the scaled shape back into the piece gives the shadow, the loose piece
    // and the chorus the same size. sizes needs an entry for each thing, as it is read without a
    // check.
    for (int k = 0; Piece & piece : pieces)
        placed.emplace_back(piece.shape = piece.shape.scaled(sizes[k++]), piece.slot);
    return jigsaw(pieces, shadow, chorus(placed, "sound"));
}

Board koalaPuzzle() {
    const Shape koala =
        figure("koala", 200).add(figure("herb", 120), {140, 30}).add(figure("herb", 120).mirrored(), {-140, 30});
    // An outline strength of 0.7 lets the picture show faintly in the empty places. The ending has
    // to get the same scenery and subject as the pieces, or the finished puzzle would turn into
    // another picture.
    return jigsaw(cutPieces(puzzlePicture(Scenery::Forest, koala), 4), shadow.withAlpha(0.7),
                  pictureEnding(Scenery::Forest, koala, Gesture::Wiggle, "sound"));
}

Board countThem() {
    Board board = skyBoard();
    for (int k = 1; k <= 3; ++k) {
        Movie house = Movie::of(
            Shape().box({-270, -90, 540, 230}, cream, 20).blob(outline("M-295-90L0-185L295-90Z"), orange, 10));
        const Shape guest = figure(std::array{"spider", "honeybee", "fly"}[k - 1], 150);
        for (int i = 0; i < k; ++i) house.add(bobbing(guest, 30 + 5 * i)).at({(i - (k - 1) / 2.0) * 170, 35});
        board.show(house, {0, -140}, numbered("house", k));
        const auto disc = [k](Color color) {
            return Shape().circle({}, 92, white).circle({}, 82, color).add(lettering(std::to_string(k), 130, white));
        };
        board.put(Movie::of(disc(purple)), numbered("o", k), {k * 225.0 - 450, 180});
        // The green disc lies exactly over the purple one but lets touches through, so o1 can
        // still be reached beneath o1right.
        board.show(looping(disc(green), Gesture::Pop, 20), {k * 225.0 - 450, 180}, numbered("o", k, "right"));
    }
    return board;
}

Board leaves() {
    Board board = plainBoard();
    addBins(board, {basket(straw, {0, 235}, figure("maple-leaf", 135),
                           {{-250, -255}, {0, -270}, {250, -255}, {-265, -40}, {0, -90}, {265, -40}})});
    board.show(starBurst(200), {}, "finalAnimation");
    return board;
}

Board fruits() {
    std::vector<Point> places[2];
    // The two fruits alternate over rows of five; as five is odd, each column holds one of each.
    // With i at 6, an apple goes to (-140, -110).
    for (int i = 0; i < 10; ++i) places[i % 2].push_back({i % 5 * 140.0 - 280, i / 5 * 160.0 - 270});
    Board board = plainBoard();
    addBins(board, {basket(straw, {-180, 235}, figure("red-apple", 112), places[0]),
                    basket(straw, {180, 235}, figure("pineapple", 125), places[1])});
    return board;
}

Board redBirds() {
    Board board = skyBoard();
    board.show(branch(-35).add(branch(265)));
    for (int k = 0; const Point at : {Point{-230, -120}, Point{230, -120}, Point{120, 180}}) {
        Movie movie = cheering(bird(red).scaled(1.3), Gesture::Bounce, 22);
        movie.add(smilingStar(70)).at({0, -105}).span(12, 22);
        board.put(movie, numbered("right", ++k), at);
    }
    board.put(breathing(bird(blue).scaled(1.3)), "wrong1", {0, -120});
    board.put(breathing(bird(yellow).scaled(1.3)), "wrong2", {-140, 180});
    board.show(prompt("Tap the red birds"), promptPlace, "txt");
    return board;
}

std::vector<Board> panels() {
    const Shape owl = figure("owl", 200), bat = figure("bat", 200);
    Board start(leftward);
    start.show(bobbing(figure("parrot", 220)), {0, -40});
    start.show(figure("palm-tree", 420), {-200, 70});
    // The place in this list is the number of the panel, so inserting one renumbers those after
    // it. The three shadow panels differ in what has to be told apart: the shape, then only the
    // size of one owl, at 1, 0.55 and 0.77, then only the angle of one bat.
    return {start,
            cards(),
            oddOneOut(),
            birdsHome(),
            egg(),
            balloons(),
            monkey(),
            koalas(),
            rabbit(),
            balloonDots(),
            nest(),
            numberBoards(),
            shadows({Shape().box({-48, -48, 96, 96}, orange, 8).add(smilingFace(60)),
                     Shape().circle({}, 50, teal).add(smilingFace(60)),
                     Shape().blob(outline("M0-46L50 42H-50Z"), purple, 5).add(smilingFace(46), {0, 14})}),
            shadows({owl, owl, owl}, {1, 0.55, 0.77}),
            shadows({bat.turned(45), bat, bat.turned(225)}),
            birdHouseDots(),
            countThem(),
            leaves(),
            fruits(),
            redBirds(),
            koalaPuzzle()};
}

// The world.

void addRow(Movie& root, std::string_view name, int count, Point size, const std::function<Shape(int)>& draw) {
    for (int n = 1; n <= count; ++n) root.add(tile(draw(n), size, leftward), numbered(name, n)).passesInput();
}

void addScenery(Movie& root) {
    addRow(root, "bg", 4, {700, 768}, [](int n) {
        Shape shape = Shape().gradient(Path::rectangle({0, 0, 700, 768}), 0x9FE5E0, 0xF1FBDD);
        return shape.add(tree(330 + n % 2 * 60, 0xA2DDB4), {190, 600})
            .add(figure("palm-tree", 330).silhouette(0x93D6AC), {510, 430.0 + n * 12});
    });
    addRow(root, "ground", 4, {700, 390}, [](int n) {
        Shape shape =
            Shape().add(tree(190, 0x56C271), {n * 120.0, 195}).fill(rolling({0, 0, 700, 390}, 175, 12, 1), grass);
        return shape.box({0, 235, 700, 80}, sand).add(flower(44, brightColor(n * 2)), {600 - n * 100.0, 225});
    });
    addRow(root, "overhead", 3, {960, 402}, [](int n) {
        Shape shape = Shape().box({0, 0, 960, 36}, leaf);
        for (const double x : {200.0, 520.0 + n * 70})
            shape.add(Shape()
                          .stroke("M0 0q-26 60 0 120t0 110", leaf, 9)
                          .oval({-40, 90, 42, 24}, leaf)
                          .oval({6, 170, 42, 24}, leaf),
                      {x, 0});
        // Eight ovals 120 wide at steps of 120 span the 960 units exactly, so the leaves run on
        // from tile to tile without a gap.
        for (int i = 0; i < 8; ++i)
            shape.oval(Rect::around({60.0 + i * 120, 24}, 120, 110 + i % 3 * 26), i % 2 ? leaf : lighter(leaf, 0.15));
        return shape;
    });
    addRow(root, "foreground", 3, {960, 142}, [](int n) {
        Shape shape;
        for (int i = 0; i < 6; ++i)
            shape.circle({100.0 + i * 152, 165.0 + (i + n) % 2 * 16}, 90, i % 2 ? leaf : darker(leaf, 0.1));
        return shape.add(figure("hibiscus", 56), {n * 240.0, 108});
    });
}

} // namespace

Shape jungleWalker() { return mascot(92).moved({18, -112}).add(figure("elephant", 200)); }

Art jungleArt() {
    Movie root;
    addScenery(root);
    for (int n = 0; const Board& board : panels()) root.add(board.movie, numbered("activity", n++));

    const Shape walker = jungleWalker();
    Movie walk(14);
    // Frames 1, 8 and 14 are the same pose, with a small hop and a lean to either side between
    // them, so the walk repeats without a jerk.
    walk.add(walker).key(4, {.y = -10, .rotation = 3}).key(8, {}).key(11, {.y = -10, .rotation = -3}).key(14, {});
    Movie character = traveller({80, 120, 220, 576}, breathing(walker), walk, walker, {215, 555});
    root.add(character.label(6, "blast").label(12, "cheer"), "mainCharacter").passesInput();
    root.add(skipButton(), "btnMove");
    root.add(Movie::of(roundButton(Sign::Replay, blue)), "soundBtn");
    // Added last, so the title screen lies above the panels, the walker and the buttons.
    root.add(titleScreen(Scenery::Forest, {1800, 768}, "Jungle Walk", walker.mirrored(), figure("monkey", 200)),
             "homeBg");
    root.needs({"birds/BirdChirp12",      "birds/BirdChirp9",
                "birds/BirdChirpShort3",  "birds/Parrot4",
                "boing/Boing8",           "eating/Chew5",
                "emotions/Cheerkids2",    "other sounds/BalloonBurst2",
                "other sounds/Crack1",    "Sfx/Sfx2",
                "Sfx/SfxBeep1",           "Sfx/SfxBeep3",
                "Sfx/SfxWindChime4",      "whistle/WhistleShort1",
                "whistle/WhistleShort12", "whistle/WhistleShort2",
                "whistle/WhistleShort9",  "xtra/Wrong3",
                "zz_Games/Circle",        "zz_Games/Owl",
                "zz_Games/Square",        "zz_Games/Triangle"});
    // Bare names, because wordsAndPraise puts the folder in front; the list above does not go
    // through it and so writes zz_Games out. The number words end at Nine, as the number boards
    // do.
    return root.needs(wordsAndPraise({"find the",
                                      "Matching cards",
                                      "odd one out",
                                      "Sort_them_correctly",
                                      "Tapping_Time",
                                      "tap on the",
                                      "number",
                                      "Feeding_Time",
                                      "Dress_up_time",
                                      "Join_the_dots",
                                      "Coloring_time",
                                      "Match_them_with_their_shadows",
                                      "tap-on-the-correct-number",
                                      "Collect_them_all",
                                      "red",
                                      "birds",
                                      "Complete_the_Puzzle",
                                      "One",
                                      "Two",
                                      "Three",
                                      "Four",
                                      "Five",
                                      "Six",
                                      "Seven",
                                      "Eight",
                                      "Nine"}));
}

} // namespace wt::content::adventure
