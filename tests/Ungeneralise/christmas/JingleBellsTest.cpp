#include "Ungeneralise/christmas/jingle/DocClassjingleBells.h"
#include "content/music/Song.h"
#include "kit/Loading.h"
#include "packs/PackLayout.h"
#include "platform/Config.h"
#include "support/Bench.h"

#include <filesystem>
#include <fstream>

namespace wt::test {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view pause = " ";

/// The song on the art, vocal and sounds that the content builder made.
struct JingleBells : ::testing::Test, Bench {
    JingleBells() {
        const fs::path pack = fs::path(builtContent("packs")) / "Christmas_Purchase" / "Christmas_Purchase";
        for (const auto& entry : fs::recursive_directory_iterator(pack)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), {}};
            scope.files().write(downloadFolder() / "Christmas_Purchase" / fs::relative(entry.path(), pack).string(),
                                bytes);
        }
        scope.listen(platform.sound.started, [this](const std::string& path, bool found) {
            if (contains(path, "/sounds/")) tapSounds[path] = found;
        });
        scope.loadArt(artFile(downloadFolder() / "Christmas_Purchase/SWF/jingleBells"), [this](Clip art) {
            stage.add(art);
            root = art;
        });
        wait(1ms);
    }
    void awaitFrame(int frame) {
        for (int step = 0; root.frame() != frame && step < 900; ++step) wait(100ms);
        ASSERT_EQ(root.frame(), frame);
    }

    Clip root;
    std::map<std::string, bool> tapSounds; ///< whether each was found
    DocClassjingleBells song{scope};
};

TEST_F(JingleBells, EveryClipFrameAndSoundOfTheScenesIsInThePackAndTheEndViewComesAtItsTick) {
    ASSERT_TRUE(root);
    ASSERT_TRUE(song.loadRhyme(root, "jingleBells")) << "a clip or a frame is missing";
    for (int scene = 1; scene <= 8; ++scene) {
        SCOPED_TRACE(scene);
        awaitFrame(scene);
        const Clip stand_in = show(block({0, 0, 10, 10}));
        for (int k = 1; k <= song._sound.size(); ++k) song._sound._clipPlayonTap_Sound(stand_in, k);
        EXPECT_EQ(root.frame(), scene);
    }
    EXPECT_EQ(tapSounds.size(), 56u);
    for (const auto& [path, found] : tapSounds) EXPECT_TRUE(found) << path;

    EXPECT_FALSE(song.replayAndMenuBtn.onStage());
    awaitFrame(9);
    wait(100ms);
    EXPECT_TRUE(song.replayAndMenuBtn.onStage() && !song.homebtn.visible() && !song.pausebtn.visible());
    EXPECT_FALSE(stage.child("lyricsText"));
    EXPECT_TRUE(song.vocal().sound_channel_rhyme.playing()) << "the vocal plays on under the end view";
}

TEST_F(JingleBells, TheLineShownIsTheLineSung) {
    const content::Song sheet = content::Song::load("jingle");
    std::vector<content::Song::Line> sung = sheet.lines();
    std::erase_if(sung, [](const auto& line) { return line.text.empty(); });
    const LineTable rows = DocClassjingleBells::lines();
    std::vector<ChristmasLine> shown(rows.begin(), rows.end());
    std::erase_if(shown, [](const ChristmasLine& row) { return row.text == pause; });
    ASSERT_EQ(sung.size(), shown.size());
    for (std::size_t i = 0; i < sung.size(); ++i) {
        EXPECT_EQ(sung[i].text, shown[i].text);
        EXPECT_EQ(int(std::floor(2 * sung[i].start)), shown[i].tick) << shown[i].text;
    }
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        EXPECT_LE(rows[i].tick * 500.0 + rows[i].wipe.count(), rows[i + 1].tick * 500.0)
            << "the wipe of " << rows[i].tick << " must end before the next row comes";
    std::vector<int> pauses;
    for (const ChristmasLine& row : rows)
        if (row.text == pause) pauses.push_back(row.tick);
    EXPECT_THAT(pauses, ::testing::ElementsAre(55, 98, 142, 186, 229, 273, 317, 361));
    EXPECT_GT(sheet.seconds(), 188.5) << "the end at tick 376 must come while the vocal plays";
}

} // namespace
} // namespace wt::test
