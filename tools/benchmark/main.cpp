// wobbletune-benchmark: what a busy 1920x1080 frame costs, on one core.

#include "content/art/ArtWriter.h"
#include "content/art/Backdrops.h"
#include "content/art/Figures.h"
#include "platform/headless/Headless.h"
#include "platform/headless/TempFolder.h"

using namespace wt;
using namespace wt::content;

int main() {
    constexpr int figures = 30, turning = 5, frames = 600;
    constexpr std::array names = {"cow", "lion", "rocket", "butterfly", "tractor", "octopus"};
    // The backdrop goes in first and becomes child 0, so the figures are children 1 to 30, five of
    // each name.
    Movie scene = Movie::of(backdrop(Scenery::Meadow, {0, 0, 1920, 1080}));
    for (int i = 0; i < figures; ++i) scene.add(figure(names[i % names.size()], 260));
    const TempFolder folder;
    writeWholeFile(folder / "scene.art", writeArt(scene, "scene"));

    Headless app({.size = {1920, 1080}, .appDirectory = folder.path()});
    Scope& scope = app.platform.scope;
    scope.loadArt(appFile("scene.art"), [&scope](const Clip& root) {
        scope.stage().add(root);
        scope.everyFrame([&scope, root] {
            const double time = Seconds(scope.now()).count();
            for (int i = 1; i <= figures; ++i) {
                // The index shifts the phase, which spreads the figures out. Their places stay
                // within 140 to 1780 across and 140 to 940 down, inside the frame.
                root.childAt(i).moveTo(
                    {960 + 820 * std::sin(time * 0.7 + i * 2.4), 540 + 400 * std::cos(time * 0.9 + i)});
                if (i <= turning) root.childAt(i).setRotation(time * 90);
            }
        });
    });

    std::vector<double> costs;
    for (int frame = 0; frame < frames; ++frame) {
        // Ticking and drawing are timed together, so a frame's cost holds both moving the figures
        // and painting them.
        const auto start = std::chrono::steady_clock::now();
        app.tick();
        app.platform.draw();
        costs.push_back(Millis(std::chrono::steady_clock::now() - start).count());
    }
    // Sorting lets the results be picked by index: of 600 costs, entry 300 is the median and entry
    // 594 the 99th percentile, with five entries after it.
    std::ranges::sort(costs);
    fmt::print("{} figures, {} turning: median {:.2f} ms, 99th percentile {:.2f} ms\n", figures, turning,
               costs[frames / 2], costs[frames * 99 / 100]);
}
