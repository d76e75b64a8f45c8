/*
 * Feeds damaged input to the readers of art, sounds, archives, stores and file names, and checks
 * that they refuse it or carry on with something harmless. Four tests pass one good file through
 * the fixture's mutated() round after round; the other two build their bad input by hand. The
 * generator has a fixed seed and googletest makes a new fixture for each test, so every run
 * repeats the same damage.
 */
#include "platform/art/ArtReader.h"
#include "platform/sound/Mp3.h"
#include "platform/storage/Store.h"
#include "platform/storage/Xml.h"
#include "platform/storage/ZipReader.h"
#include "support/Bench.h"

namespace wt::test {
namespace {

struct Damage : ::testing::Test, Bench {
    /// Cut short, or with a few bytes changed: often to digits, which keeps text well formed.
    std::string mutated(std::string bytes) {
        // Needs next() to stay below 1 and bytes not to be empty; then the index lies within the
        // string.
        const auto anywhere = [&] { return std::size_t(random.next() * double(bytes.size())); };
        if (random.next() < 0.15) return bytes.substr(0, anywhere());
        const bool digits = random.next() < 0.7;
        for (int changes = 0; changes < 4; ++changes) {
            if (!digits) bytes[anywhere()] = char(random.next() * 256);
            // From a random place the search runs on to the next digit, and a few copies of one
            // random digit go in before it: 12 may become 1992. Numbers grow while quotes and tags
            // stay whole, so the damage can get past the parser.
            if (const auto at = bytes.find_first_of("0123456789", anywhere()); digits && at != std::string::npos)
                bytes.insert(at, std::size_t(random.between(1, 4)), char('0' + random.next() * 10));
        }
        return bytes;
    }
    Random random{42};
};

TEST_F(Damage, ArtIsRefusedOrPlaysSafely) {
    const std::string good = platform.files.read(appFile("library/MainProcBar.art")).value();
    int played = 0, refused = 0;
    for (int round = 0; round < 120; ++round) {
        Scope visit(scope);
        appFolder.put("bad.art", mutated(good));
        visit.loadArt(appFile("bad.art"), [&](const Clip& root) {
            ++(root ? played : refused);
            root.moveTo({600, 700});
            stage.add(root);
        });
        tick(2);
        platform.draw();
        tap({600, 400});
    }
    // Both counts must pass 10, since damage that was always refused, or never, would leave one of
    // the two paths untried.
    EXPECT_TRUE(played > 10 && refused > 10 && logged("bad.art is damaged"))
        << played << " played, " << refused << " refused";
}

TEST_F(Damage, ArtThatWouldRunAwayIsRefused) {
    // Each floor places the one below it `copies` times: tower(8, 2) unfolds to 2^8 = 256 of c0
    // and is accepted, tower(30, 2) would give about a thousand million from thirty-one short
    // elements, and tower(500, 1) is a single c0 nested 500 deep.
    const auto tower = [](int floors, int copies) {
        std::string text = "<clip id='c0'/>";
        for (int i = 1; i <= floors; ++i)
            text += fmt::format("<clip id='{}'>{}</clip>", i == floors ? "r" : numbered("c", i),
                                join(Names(copies, numbered("<place symbol='c", i - 1, "'/>")), ""));
        return text;
    };
    const auto read = [](const std::string& body) { return readArt("<art version='1' root='r'>" + body + "</art>"); };
    EXPECT_TRUE(read(tower(8, 2)).root);
    // The first two contain themselves, directly and through a second clip, so unfolding them
    // would never end.
    for (const std::string& body :
         Names{"<clip id='r'><place symbol='r'/></clip>",
               "<clip id='a'><place symbol='r'/></clip><clip id='r'><place symbol='a'/></clip>",
               "<clip id='r' frames='2000000000'/>", "<clip id='r'><goto frame='1' to='7'/></clip>",
               "<clip id='r'><script/></clip>", "<shape id='r'/>", tower(30, 2), tower(500, 1)})
        EXPECT_FALSE(read(body).error.empty()) << body.substr(0, 80);

    // Clip a reaches itself through its parent and jumps from frame 1 to 2 and back, a circle that
    // turns only once frames run.
    Movie circle(2);
    circle.add(Movie(2).playAt(1, "../a", 2).playAt(2, "../a", 1), "a");
    show(circle);
    tick(2);
    EXPECT_TRUE(logged("ran in circles"));
}

TEST_F(Damage, SoundsAreSilenceAtWorst) {
    const std::string good = beep(0.3);
    std::vector<std::int16_t> samples(1 << 20);
    for (int round = 0; round < 100; ++round)
        if (const auto mp3 = Mp3::open(std::make_shared<const std::string>(mutated(good)))) {
            EXPECT_LT(mp3->length(), 5s);
            EXPECT_LT(mp3->read(samples), samples.size());
        }
    appFolder.put("bad.mp3", "not a sound");
    EXPECT_FALSE(scope.play(appFile("bad.mp3")).playing());
    EXPECT_TRUE(logged("bad.mp3"));
}

TEST_F(Damage, AnArchiveNeverGivesWrongBytes) {
    const std::string text = platform.files.read(appFile("library/btnhome.art")).value();
    platform.files.write(storageFile("a.art"), text);
    // Needs the zip command on the machine; without the archive the rounds below have nothing to
    // damage.
    ASSERT_EQ(std::system(("cd " + storage.path() + " && zip -q good.zip a.art").c_str()), 0);
    const std::string good = readWholeFile(storage / "good.zip").value();
    EXPECT_EQ(ZipReader(storage / "good.zip", platform.log).read(0), text);
    for (int round = 0; round < 200; ++round) {
        writeWholeFile(storage / "bad.zip", mutated(good));
        const ZipReader reader(storage / "bad.zip", platform.log);
        // An entry that is refused counts as correct through value_or; only bytes that come back
        // changed fail.
        for (std::size_t i = 0; i < reader.size(); ++i) EXPECT_EQ(reader.read(i).value_or(text), text);
    }
    EXPECT_TRUE(logged("cannot open the archive") && logged("cannot read the archive entry"));
}

TEST_F(Damage, StoresAndCataloguesOpenEmptyAtWorst) {
    Store store(platform.files, platform.log, "flags");
    store.setNumber("ver", 2);
    store.setText("<odd>", "a \"b\" & c");
    EXPECT_FALSE(Store(platform.files, platform.log, "flags").has("ver"));
    store.flush();
    EXPECT_EQ(Store(platform.files, platform.log, "flags").text("<odd>"), "a \"b\" & c");

    const File file = storageFile("stores/flags.xml");
    const std::string good = platform.files.read(file).value();
    for (int round = 0; round < 100; ++round) {
        platform.files.write(file, mutated(good));
        EXPECT_TRUE(Store(platform.files, platform.log, "flags").flush());
    }
    EXPECT_TRUE(logged("the store flags is damaged"));
    // Well formed, but nested 100,000 deep, which could exhaust the stack of a parser that calls
    // itself for each level.
    EXPECT_FALSE(Xml::parse(join(Names(100'000, "<a>"), "") + join(Names(100'000, "</a>"), "")));
}

TEST_F(Damage, NamesCannotLeadOutOfTheirFolder) {
    Files& files = platform.files;
    EXPECT_TRUE(files.write(storageFile("pack/a..b"), "x"));
    // The explicit length keeps the zero byte; without it the string would end after x and be an
    // ordinary name.
    for (const std::string& name : Names{"../x", "a/../../x", "..", std::string("x\0y", 3)}) {
        EXPECT_FALSE(files.write(storageFile("pack") / name, "x")) << name;
        EXPECT_FALSE(files.exists(storageFile("pack") / name) || files.remove(storageFile("pack") / name)) << name;
    }
    EXPECT_FALSE(files.write(appFile("x"), "x") || files.remove(storageFile("")));
    EXPECT_THAT(files.walk(storageFile("")), ElementsAre("pack/a..b"));
}

} // namespace
} // namespace wt::test
