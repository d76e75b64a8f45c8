/*
 * Holds the tables of jobs and places and registers all that belongs to them: packs, games, songs,
 * a panel of job buttons and the menu buttons. `professionsRecipe` first adds the shared sounds,
 * then passes each row to `addPlacingItem` with the name of its pack. A job's position in its
 * table decides its pack and goes into its button's name, so rows can't be moved freely. Jobs are
 * reached through one panel, while each place has a menu button of its own.
 */
#include "content/art/Characters.h"
#include "content/recipes/professions/ItemTemplate.h"

namespace wt::content {
namespace {

using enum Scenery;

// clang-format off
const PlacingItem professions[] = {
    {"Artist", "bust:woman-artist-medium", Room, {"paintbrush", "artist-palette=palette", "framed-picture=picture"}, "The ar-tist has a brush", "She paints the sky so blue"},
    {"Astronaut", "bust:woman-astronaut-dark", Space, {"rocket", "crescent-moon=moon", "satellite"}, "The as-tro-naut can fly", "She flies up to the moon"},
    {"Author", "head:old-man-medium-light", Room, {"pencil", "open-book=book", "light-bulb"}, "The au-thor writes a book", "He makes a sto-ry up"},

    {"Baker", "bust:man-cook-medium-dark", Room, {"bread", "birthday-cake=cake", "cookie"}, "The ba-ker bakes the bread", "He bakes a birth-day cake"},
    {"Barber", "head:man-curly-hair-medium", Room, {"scissors", "hair-pick=comb", "mirror"}, "The bar-ber cuts my hair", "His scis-sors snip and snap"},
    {"Beekeeper", "head:old-woman-medium-dark", Meadow, {"honeybee=bee", "honey-pot=honey", "sunflower"}, "She keeps the buz-zing bees", "The ho-ney tastes so sweet"},
    {"Builder", "bust:woman-construction-worker-light", Town, {"brick=bricks", "ladder", "house"}, "The buil-der lays the bricks", "She builds a brand new house"},
    {"Bus Driver", "head:woman-curly-hair-dark", Town, {"bus", "ticket", "vertical-traffic-light=traffic-light"}, "The dri-ver drives the bus", "She takes us in-to town"},
    {"Carpenter", "bust:man-construction-worker-medium", Forest, {"hammer", "carpentry-saw=saw", "chair"}, "The car-pen-ter saws wood", "He makes a lit-tle chair"},
    {"Chef", "bust:woman-cook-light", Room, {"pot-of-food=soup", "carrot", "spoon"}, "The chef is ma-king soup", "She stirs it with a spoon"},
    {"Cleaner", "head:man-red-hair-light", Room, {"broom", "bucket", "sponge"}, "The clea-ner sweeps the floor", "He makes it shine a-gain"},
    {"Dancer", "woman-dancing-medium", Stage, {"ballet-shoes=shoes", "musical-notes=music", "bouquet=flowers"}, "The dan-cer twirls a-round", "She dan-ces on her toes"},
    {"Dentist", "bust:man-health-worker-dark", Room, {"tooth", "toothbrush", "red-apple=apple"}, "The den-tist counts my teeth", "He helps me keep them clean"},
    {"Detective", "bust:woman-detective-medium-light", Town, {"magnifying-glass-tilted-left=magnifying-glass", "footprints", "key"}, "De-tec-tives look for clues", "She finds the mis-sing key"},
    {"Diver", "head:woman-medium", Underwater, {"diving-mask=mask", "tropical-fish=fish", "octopus"}, "The di-ver swims so deep", "She waves to all the fish"},
    {"Doctor", "bust:woman-health-worker-medium-dark", Room, {"stethoscope", "thermometer", "adhesive-bandage=bandage"}, "The doc-tor makes me well", "She lis-tens to my heart"},
    {"Drummer", "head:woman-red-hair-light", Stage, {"drum", "maracas", "bell"}, "The drum-mer plays the drum", "She keeps a stea-dy beat"},
    {"Engineer", "bust:woman-factory-worker-medium", Room, {"robot", "gear", "battery"}, "The en-gi-neer has plans", "She makes a ro-bot walk"},
    {"Explorer", "head:woman-medium-dark", Forest, {"compass", "world-map=map", "tent"}, "Ex-plo-rers read the map", "She sleeps in-side a tent"},
    {"Farmer", "bust:man-farmer-light", Farm, {"tractor", "cow", "ear-of-corn=corn"}, "The far-mer grows the corn", "The far-mer milks the cow"},
    {"Firefighter", "bust:woman-firefighter-medium", Town, {"fire-engine", "ladder", "fire-extinguisher"}, "The fi-re-figh-ter comes", "She keeps us safe and sound"},
    {"Fisher", "head:man-beard-medium", Beach, {"fishing-pole=fishing-rod", "fish", "sailboat=boat"}, "The fi-sher sails a boat", "He brings us home a fish"},
    {"Florist", "head:man-medium-dark", Meadow, {"tulip", "rose", "bouquet=flowers"}, "The flo-rist picks a rose", "He ties it with a bow"},
    {"Gardener", "bust:woman-farmer-dark", Meadow, {"seedling", "sunflower", "snail"}, "The gar-de-ner plants seeds", "She helps them all to grow"},
    {"Grocer", "head:man-bald-medium", Town, {"banana", "red-apple=apple", "basket"}, "The gro-cer sells the fruit", "He fills my bas-ket up"},
    {"Inventor", "bust:man-technologist-medium-light", Room, {"light-bulb", "magnet", "robot"}, "In-ven-tors think and think", "He thinks of some-thing new"},
    {"Jeweler", "head:old-woman-light", Room, {"ring", "gem-stone=jewel", "crown"}, "She makes a shi-ny ring", "She makes a gol-den crown"},
    {"Juggler", "bust:man-juggling-medium-dark", Stage, {"soccer-ball=ball", "top-hat=hat", "circus-tent=circus"}, "The jug-gler throws the balls", "He catch-es eve-ry one"},
    {"Librarian", "head:man-white-hair-dark", Room, {"books", "glasses", "open-book=book"}, "Li-bra-ri-ans love books", "He finds a book for me"},
    {"Lifeguard", "head:woman-blonde-hair-medium-light", Beach, {"ring-buoy=life-ring", "triangular-flag=flag", "umbrella-on-ground=sunshade"}, "The life-guard guards the beach", "She watch-es as we swim"},

    {"Mechanic", "bust:woman-mechanic-dark", Town, {"wrench", "wheel", "automobile=car"}, "Me-cha-nics mend the cars", "She puts the wheel back on"},
    {"Pilot", "bust:woman-pilot-light", Sky, {"airplane", "luggage=suitcase", "helicopter"}, "The pi-lot flies the plane", "She flies a-bove the clouds"},
    {"Scientist", "bust:woman-scientist-medium-dark", Room, {"microscope", "test-tube", "telescope"}, "The sci-en-tist asks why", "She looks and looks a-gain"},
    {"Singer", "bust:man-singer-medium", Stage, {"microphone", "guitar", "musical-notes=music"}, "The sin-ger sings a song", "And we all sing a-long"},
    {"Teacher", "bust:man-teacher-medium-dark", Room, {"books", "abacus", "crayon"}, "The tea-cher helps us read", "He helps us count to ten"},
    {"Vet", "bust:man-health-worker-light", Farm, {"dog", "cat", "rabbit"}, "The vet looks af-ter pets", "He makes the pup-py well"},
};

// The third thing also goes on the place's menu card, and is passed there as it is written. It
// must therefore be a plain figure name without a "=", as "rooster" and "crab" are. The same holds
// for the subject, which may not start with "head:" or "bust:" here.
const PlacingItem places[] = {
    {"Farm", "tractor", Farm, {"cow", "pig", "rooster", "horse"}, "Come with me and see the farm", "Cows and pigs and hor-ses too"},
    {"Beach", "umbrella-on-ground", Beach, {"sailboat=boat", "spiral-shell=shell", "crab", "bucket"}, "Come with me and see the beach", "Crabs and shells and sai-ling boats"},
};
// clang-format on

struct ProfessionPack {
    // Position in `professions` of the pack's first job. The pack goes on up to the job before the
    // next higher first index.
    int firstIndex;
    Pack pack;
};
// Must run from the highest first index down, because the search takes the first row that the
// job's index reaches. Index 12 misses 30 and stops at 3; with the row for 0 in front, all jobs
// would land in that pack. The row for 0 also makes sure that the search finds something. A job
// added before Mechanic moves the 30, and one added before Baker moves the 3 as well.
const ProfessionPack professionPacks[] = {
    {30, {"Profession_MtoZ_Purchase", "Jobs from M to Z", "A game and a song for each job, from mechanic to vet."}},
    {3, {"Profession_AtoL_Purchase", "Jobs from B to L", "A game and a song for each job, from baker to lifeguard."}},
    {0, {"Profession_A_Free", "Jobs with A", "A game and a song each for artist, astronaut and author."}},
};

/// The panel makes its buttons a twentieth of the background wide and a third of it high.
Art panelArt() {
    // The background's size follows from the cell: 20 * 300 = 6000 wide and 3 * 300 = 900 high, so
    // that the panel's twentieth and third both come to 300.
    constexpr double cell = 300;
    constexpr Rect street{0, 0, 20 * cell, 3 * cell}, button = Rect::around({}, cell, cell);
    Movie bg = Movie::of(backdrop(Town, street));
    // The street goes on beyond the last button.
    double x = std::ceil(double(std::size(professions)) / 3) * cell + 260;
    // The 36 jobs fill 12 columns of three, so the first vehicle is at 12 * 300 + 260 = 3860 and
    // the fifth at 5620, within the street's 6000. The division is done in doubles so that a
    // column begun counts as a whole one: a 37th job would push the row on by 300, with the last
    // vehicle at 5920.
    for (const char* vehicle : {"fire-engine", "bus", "ambulance", "tractor", "delivery-truck"}) {
        bg.add(bobbing(figure(vehicle, 300), 30, 60)).at({x, 640});
        x += 440;
    }
    // Placed from the street's right end, at 5400, and well above the vehicles' line, so it does
    // not move when jobs are added.
    bg.add(bobbing(mascot(240))).at({street.width - 600, 250});

    Movie grid;
    grid.add(bg, "bg");
    // Buttons are added in the order of the table, after the background, so they lie over it.
    for (int index = 0; const PlacingItem& item : professions) {
        // The job's first thing is drawn small beside its portrait. Only the part before a "="
        // names a figure, so "brick=bricks" has to be cut to "brick" before it can be drawn.
        const Shape subject = item.portrait(100).add(figure(split(item.things[0], "=")[0], 56), {-62, 20});
        Movie face;
        // The card is 14 smaller on each side, which leaves a gap between neighbours, while the
        // extent keeps the button at the full 300 that the panel reckons with.
        face.extent(button).add(pictureCard(button.grown(-14), item.scenery, subject, item.title));
        // The badge is a named child of its own, apart from the card's drawing, and sits in the
        // upper right corner, at {104, -104} from the centre.
        face.add(downloadBadge(68), "downloadProf").at({button.right() - 46, button.y + 46});
        // The name joins the job's name without blanks and its index from 0, as in
        // "btn_BusDriver_7". The buttons all get the same position, the middle of the first cell
        // at {150, 150}; no row or column is worked out here.
        grid.add(face, fmt::format("btn_{}_{}", item.name(), index++)).at({cell / 2, cell / 2});
    }
    return Movie::of(grid, "birds2Home");
}

} // namespace

void professionsRecipe(Content& content) {
    // Once is enough for both tables, as the entries of jobs and places name the same sounds.
    addPlacingSounds(content);
    for (const ProfessionPack& row : professionPacks) content.pack(row.pack);
    for (int index = 0; const PlacingItem& item : professions) {
        // The lambda reads `index` by reference, so the count goes up only at the end of the loop,
        // after the pack has been found and used.
        const auto row =
            std::ranges::find_if(professionPacks, [&](const auto& row) { return index >= row.firstIndex; });
        // The pack's name comes from the row that was registered above, so a renamed pack can't
        // come apart from its items.
        addPlacingItem(content, item, ItemKind::Profession, row->pack.name);
        ++index;
    }
    // The function itself is handed over and not its result, as with the art of the single items.
    content.art(inApp("AllButtons/profession"), panelArt);
    content.menuButton(
        {.section = Section::Learning,
         .target = "1-LoadProfession",
         .item = "profession",
         .category = "profession",
         .card = menuCard(Town, {"woman-firefighter-medium", "man-cook-dark", "woman-astronaut-light"}, "Jobs")});

    // One name serves for the pack, the files of both places and their menu buttons, so it is kept
    // in a single constant.
    const std::string pack = "Places_Purchase";
    content.pack({pack, "Places", "A game and a song each for the farm and the beach."});
    // Places take the same route as jobs, but as `ItemKind::Place`, which gives them another song
    // and another section of the rhyme data.
    for (const PlacingItem& item : places) {
        addPlacingItem(content, item, ItemKind::Place, pack);
        // Unlike the single button for jobs, this one names its item and its pack. The item must
        // be `name()` and not the title, since the art and the music are filed under the name
        // without blanks.
        content.menuButton({.section = Section::Learning,
                            .target = "2-LoadProfession",
                            .item = item.name(),
                            .category = "places",
                            .pack = pack,
                            .card = menuCard(item.scenery, {item.subject, item.things[2]}, "The " + item.title)});
    }
}

} // namespace wt::content
