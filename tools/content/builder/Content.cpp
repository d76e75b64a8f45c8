/*
 * Collects what the recipes declare, for the builder to make later. Outputs of each kind end up in
 * `add`, which works out the path in the output folder and refuses a second, different claim to
 * it. The functions handed in are stored here and not run. Shared sounds are also listed by name,
 * with a note of whether they ship with the app.
 */
#include "content/builder/Content.h"

#include "content/audio/Voice.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/headless/TempFolder.h"
#include "platform/storage/Database.h"
#include "platform/storage/Files.h"

#include <stdexcept>

namespace wt::content {
namespace {

Place withEnding(Place place, std::string_view ending) {
    place.path += ending;
    return place;
}

} // namespace

void Content::add(Output output) {
    const Place& place = output.place;
    // The names stand in the order of `Place::Area`, which picks one by its number. `inPack("P",
    // "x")` as a sound becomes "packs/P/P/x.mp3".
    const std::string path =
        std::array<std::string, 3>{"app", "site", "packs/" + place.pack}[int(place.area)] + "/" + place.path;
    const auto known = outputs_.find(path);
    if (known == outputs_.end())
        outputs_.emplace(path, std::move(output));
    else if (!output.audio || !known->second.audio || output.audio->key() != known->second.audio->key())
        throw std::runtime_error(path + " is declared twice");
}

void Content::art(const Place& place, std::function<Art()> make) {
    add({.place = withEnding(place, artExtension), .art = std::move(make)});
}
void Content::sound(const Place& place, const Audio& audio) {
    add({.place = withEnding(place, ".mp3"), .audio = audio});
}
void Content::file(const Place& place, std::function<std::string()> make) {
    add({.place = place, .bytes = std::move(make)});
}

void Content::database(const Place& place, std::function<void(Database&)> fill) {
    file(place, [fill = std::move(fill)] {
        const TempFolder folder;
        // Whatever the database logs is thrown, so a failed statement that it reports stops the
        // build.
        Log log([](const std::string& line) { throw std::runtime_error(line); });
        Database database(folder / "new.db", Database::Access::Create, log);
        database.execute("BEGIN");
        fill(database);
        database.execute("COMMIT");
        // Read only after the commit, when the rows are in the file.
        return readWholeFile(folder / "new.db").value();
    });
}

void Content::shared(const std::string& name, const Audio& audio) {
    sharedOnServer(name, audio);
    sound(inApp("CommonSounds/" + name), audio);
    // Overrides the `false` that `sharedOnServer` has just entered. That one never replaces an
    // entry, so a sound that ships stays so in whichever order the two are called.
    sharedSounds_[name] = true;
}

void Content::sharedOnServer(const std::string& name, const Audio& audio) {
    sound(onSite("CommonSounds/" + name), audio);
    sharedSounds_.try_emplace(name, false);
}

void Content::spoken(const std::string& folder, const std::vector<std::string>& names) {
    // "Good_Job" is spoken as "Good Job!", but keeps its "_" in the file name.
    for (const std::string& name : names) shared(folder + "/" + name, speech(join(split(name, "_"), " ") + "!"));
}

void Content::pack(const Pack& pack) {
    if (!packs_.emplace(pack.name, pack).second)
        throw std::runtime_error("the pack " + pack.name + " is declared twice");
}

Xml& Content::rhymeSection(const std::string& name) {
    const auto found = std::ranges::find(rhymeData_.children, name, &Xml::name);
    return found != rhymeData_.children.end() ? *found : rhymeData_.children.emplace_back(Xml{.name = name});
}

} // namespace wt::content
