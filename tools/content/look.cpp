// wobbletune-look: a contact sheet of art files, for judging them by eye.

#include "content/Sources.h"
#include "content/art/ArtWriter.h"
#include "content/art/Figures.h"
#include "content/art/Widgets.h"
#include "platform/art/ArtReader.h"
#include "platform/core/Strings.h"
#include "platform/headless/Headless.h"

#include <CLI/CLI.hpp>

using namespace wt;

namespace {

/// "FILE.art", "FILE.art@FRAME", "figure:NAME" or "scenery:NUMBER".
Clip open(Platform& platform, const std::string& subject) {
    // What follows an "@" is the frame. Without one, parts has a single element and the clip keeps
    // the frame it was instantiated on.
    const auto parts = split(subject, "@");
    SymbolRef symbol;
    if (subject.starts_with("figure:"))
        symbol = content::Art(content::figure(subject.substr(7), 100)).symbol;
    else if (subject.starts_with("scenery:"))
        symbol = content::Art(content::backdrop(content::Scenery(toInt(subject.substr(8)).value_or(0)))).symbol;
    else
        symbol = readArt(readWholeFile(parts[0]).value_or("")).root;
    // Whichever branch ran, a symbol that tests false stops the whole run here, and the handler of
    // main prints the message.
    if (!symbol) throw std::runtime_error("cannot read " + subject);
    const Clip clip(platform.stage.instantiate(symbol));
    // The lambda holds its own copy of the clip, since this function has returned long before the
    // scope ends.
    platform.scope.onEnd([clip] { clip.unload(); });
    // A frame that is not a number falls back to 1.
    if (parts.size() > 1) clip.gotoAndStop(toInt(parts[1]).value_or(1));
    return clip;
}

} // namespace

// The try covers the whole body, so whatever open throws also ends as one line on stderr and exit
// status 1.
int main(int argc, char** argv) try {
    CLI::App options("Draws art side by side into one picture.");
    std::string out;
    std::vector<std::string> subjects;
    options.add_option("picture", out, "The PNG to write")->required();
    options.add_option("subjects", subjects, "FILE.art, FILE.art@FRAME, figure:NAME or scenery:NUMBER")->required();
    CLI11_PARSE(options, argc, argv);

    // The grid is as near to square as it can be: 5 subjects give 3 columns, cells of 533 by 333
    // and 2 rows. The subjects are required, so columns is at least 1 and the division holds.
    const int count = int(subjects.size()), columns = int(std::ceil(std::sqrt(count))), width = 1600 / columns,
              height = width * 5 / 8;
    Headless app({.size = {1600, height * ((count + columns - 1) / columns)}, .appDirectory = builtContent("app")});
    Scope& scope = app.platform.scope;
    scope.baseLayer().drawRect({0, 0, 1600, 1600}, 0xDDE3EA);
    for (int i = 0; i < count; ++i) {
        const Rect cell =
            Rect{double(i % columns * width), double(i / columns * height), double(width), double(height)}.grown(-6);
        const Clip clip = open(app.platform, subjects[i]);
        scope.stage().add(clip);
        // The smaller of the two ratios makes the clip fit both ways without distorting it.
        clip.setScale(std::min(cell.width / clip.width(), cell.height / clip.height()));
        // This comes after the scaling, because the bounds change with it. Art may have its origin
        // anywhere, so the centre of its bounds is what gets aligned.
        clip.moveTo(cell.centre() - clip.bounds().centre());
    }
    return writeWholeFile(out, app.platform.snapshot().toPng()) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "wobbletune-look: {}\n", error.what());
    return 1;
}
