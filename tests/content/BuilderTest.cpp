/*
 * Builds small sets of content into temporary folders and checks what lands on disk. Each test
 * hands a recipe to build, which lets it fill a fresh Content and runs a Builder over it, so two
 * builds have nothing in common but the folder they are given. A changed recipe run into a folder
 * already built shows what is made again, and a faulty recipe must end in an exception whose
 * message names the fault.
 */
#include "content/builder/Builder.h"
#include "content/art/Figures.h"
#include "platform/storage/Database.h"
#include "platform/storage/ZipReader.h"
#include "support/Bench.h"

namespace wt::test {
namespace {

using namespace content;

Builder::Summary build(const TempFolder& folder, const std::function<void(Content&)>& recipe) {
    Content content;
    recipe(content);
    return Builder(content, folder.path(), "1").run(false);
}

// The frequency goes into Quack alone, so two ponds with different values differ in a single
// sound.
void pond(Content& content, double hertz) {
    content.pack({"Pond_Purchase", "The Pond", "A duck."});
    content.sharedOnServer("birds/Quack", tone({.hertz = {hertz}}));
    content.shared("Sfx/Drip", tone({.hertz = {900}}));
    content.art(inPack("Pond_Purchase", "SWF/pond"),
                [] { return Movie::of(figure("duck", 100)).needs({"birds/Quack"}); });
}

TEST(ContentBuilder, DerivesTheCataloguesAndRemakesOnlyWhatChanged) {
    const TempFolder out, again;
    EXPECT_EQ(build(out, [](Content& c) { pond(c, 400); }).synthesised, 2);
    build(again, [](Content& c) { pond(c, 400); });
    // The second build is read from the other site folder, so one comparison shows that both
    // places hold the same archive and that nothing in it varies from run to run.
    const std::string archive = readWholeFile(out / "site/Pond_Purchase.zip").value();
    EXPECT_EQ(archive, readWholeFile(again / "site/wobbletune-googleplay/Pond_Purchase.zip"));
    EXPECT_THAT(readWholeFile(out / "app/filemanager.xml").value(),
                ::testing::HasSubstr(fmt::format("size=\"{}\"", archive.size())));
    Log log(nullptr);
    EXPECT_EQ(ZipReader(out / "site/Pond_Purchase.zip", log).entry(0).name, "Pond_Purchase/SWF/pond.art");
    const auto rows = Database(out / "app/CommonSoundsDB.db", Database::Access::Read, log)
                          .select("SELECT * FROM songs NATURAL JOIN mapping NATURAL JOIN sounds");
    ASSERT_EQ(rows.size(), 1U);
    // The path birds/Quack is split at its slash into location and name. Drip, which the art does
    // not need, adds no second row.
    EXPECT_EQ(rows[0]["pack_name"] + rows[0]["song_name"] + rows[0]["sound_location"] + rows[0]["sound_name"],
              "Pond_PurchasepondbirdsQuack");

    writeWholeFile(out / "app/half.art.writing", "left by an interrupted run");
    const auto changed = build(out, [](Content& c) { pond(c, 500); });
    // Going from 400 to 500 changes Quack but not Drip, so one of the two sounds is synthesised
    // again.
    EXPECT_EQ(std::pair(changed.synthesised, changed.written), std::pair(1, 1));
    EXPECT_FALSE(readWholeFile(out / "app/half.art.writing"));
}

TEST(ContentBuilder, NamesWhatIsWrongWithARecipe) {
    const std::pair<std::function<void(Content&)>, const char*> cases[] = {
        {[](Content& c) { c.art(inApp("a"), [] { return Movie::of(figure("heffalump", 1)); }); },
         "app/a.art: there is no figure called \"heffalump\""},
        {[](Content& c) { c.art(inApp("a"), [] { return Movie().needs({"Sfx/None"}); }); }, "missing sound Sfx/None"},
        {[](Content& c) { c.sound(inPack("X_Free", "a"), silence(1)); }, "not declared"},
        {[](Content& c) { c.art(inApp("a"), [] { return Movie(2).label(3, "late"); }); }, "bad frame"},
        {[](Content& c) { pond(c, 400), c.shared("Sfx/Drip", silence(1)); }, "Drip.mp3 is declared twice"},
    };
    for (const auto& [recipe, message] : cases)
        EXPECT_THAT([&recipe = recipe] { build(TempFolder(), recipe); },
                    ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr(message)));
}

} // namespace
} // namespace wt::test
