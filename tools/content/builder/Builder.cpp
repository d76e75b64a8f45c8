/*
 * Makes the declared outputs on all cores, writes those that changed and deletes what is no longer
 * wanted. `run` goes in two rounds, because the pack list and the sounds database are built from
 * the sizes, hashes and sound names that the first round leaves in `made_`. Sounds and archives
 * pass through `cached`, which finds them by a hash of what they are made from. Paths that are
 * written or looked up in the cache are noted in `wanted_`, and `removeStrays` goes by that at the
 * very end. `mutex_` guards the shared tables and is not held during the slow work.
 */
#include "content/builder/Builder.h"

#include "content/art/ArtWriter.h"
#include "platform/art/ArtReader.h"
#include "platform/core/Strings.h"
#include "platform/headless/TempFolder.h"
#include "platform/storage/Database.h"
#include "platform/storage/Files.h"

#include <fmt/core.h>
#include <zip.h>

#include <filesystem>
#include <thread>

namespace fs = std::filesystem;

namespace wt::content {
namespace {

constexpr std::time_t archiveDate = 1'700'000'000; // any fixed date keeps archives the same from build to build

/// Runs `work(0)` to `work(count - 1)` on all cores. The first failure stops the rest, and is thrown again.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::exception_ptr failure;
    std::once_flag failed;
    // The number of cores may be reported as 0 when it is unknown.
    std::vector<std::jthread> threads(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            try {
                // Each thread takes the next free number, so long and short jobs even out among
                // the threads.
                for (std::size_t i; (i = next++) < count;) work(i);
            } catch (...) {
                // The other threads finish the job in hand and then find no more.
                next = count;
                std::call_once(failed, [&] { failure = std::current_exception(); });
            }
        });
    }
    // Destroying the threads waits for them, so `failure` is not read before all of them are done.
    threads.clear();
    if (failure) std::rethrow_exception(failure);
}

std::string zipped(const std::string& folder, const std::vector<std::string>& entries) {
    const TempFolder temporary;
    zip_t* archive = zip_open((temporary / "new.zip").c_str(), ZIP_CREATE, nullptr);
    for (const std::string& entry : entries) {
        // This only names the file; libzip reads it in `zip_close`, so the files have to stay in
        // place until then.
        const auto index =
            zip_file_add(archive, entry.c_str(), zip_source_file(archive, (folder + entry).c_str(), 0, 0), 0);
        // An MP3 is compressed already, and deflating it would gain next to nothing.
        zip_set_file_compression(archive, index, entry.ends_with(".mp3") ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 4);
        zip_file_set_mtime(archive, index, archiveDate, 0);
    }
    if (zip_close(archive) != 0) throw std::runtime_error("cannot pack " + folder + ": " + zip_strerror(archive));
    return readWholeFile(temporary / "new.zip").value();
}

} // namespace

Builder::Builder(Content& content, std::string folder, std::string audioVersion)
    : content_(content), folder_(std::move(folder) + "/"), audioVersion_(std::move(audioVersion)) {
    // Sounds inside art now go through the cache as well. The function holds this builder, so it
    // must not be called once the builder is gone.
    content_.mp3Of = [this](const Audio& audio) { return mp3Of(audio); };
}

Builder::Summary Builder::run(bool showProgress) {
    // The order matters: names are checked and archives packed from what the first round made, the
    // second round makes the two files declared in between, and strays can be told only when
    // everything wanted is known.
    content_.file(inApp("RhymeData.xml"), [this] { return content_.rhymeData_.toDocument(); });
    makeOutputs(showProgress);
    checkNames();
    declarePackList();
    declareSoundsDatabase();
    makeOutputs(false);
    removeStrays();
    return {int(made_.size()), written_, synthesised_};
}

void Builder::makeOutputs(bool showProgress) {
    std::vector<std::pair<std::string, const Content::Output*>> jobs;
    // Leaves the second round only what was declared since the first.
    for (const auto& [path, output] : content_.outputs_)
        if (!made_.contains(path)) jobs.emplace_back(path, &output);
    // Long songs have long keys. They go first, so that no core is left alone with one at the end.
    std::ranges::stable_sort(jobs, std::greater(),
                             [](const auto& job) { return job.second->audio ? job.second->audio->key().size() : 0; });
    std::atomic<std::size_t> done = 0;
    inParallel(jobs.size(), [&](std::size_t i) {
        try {
            make(jobs[i].first, *jobs[i].second);
        } catch (const std::exception& error) {
            throw std::runtime_error(jobs[i].first + ": " + error.what());
        }
        const std::size_t count = ++done;
        // Reports each twentieth of the way: with 200 files, every tenth. Nothing is printed while
        // all sounds come from the cache.
        if (showProgress && synthesised_ > 0 && count * 20 / jobs.size() != (count - 1) * 20 / jobs.size())
            fmt::print(stderr, "content: {} of {} files\n", count, jobs.size());
    });
}

void Builder::make(const std::string& path, const Content::Output& output) {
    Made made{output.place};
    std::string bytes;
    if (output.art) {
        const Art art = output.art();
        made.sounds = art.sounds;
        bytes = writeArt(art, fs::path(path).stem().string());
        // Art is read back before it is written, so art that the reader rejects stops the build
        // and leaves the old file in place.
        if (const ArtResult check = readArt(bytes); !check.root) throw std::runtime_error(check.error);
    } else {
        bytes = output.audio ? mp3Of(*output.audio) : output.bytes();
    }
    made.size = bytes.size();
    made.hash = std::hash<std::string>()(bytes);
    write(path, bytes);
    // Taken only now, because `write` locks the same mutex itself.
    const std::lock_guard lock(mutex_);
    made_[path] = std::move(made);
}

void Builder::checkNames() const {
    for (const auto& [path, made] : made_) {
        if (made.place.area == Place::Area::Archive && !content_.packs_.contains(made.place.pack))
            throw std::runtime_error(path + " lies in a pack that is not declared");
        for (const std::string& sound : made.sounds) {
            const auto found = content_.sharedSounds_.find(sound);
            if (found == content_.sharedSounds_.end())
                throw std::runtime_error(path + " needs the missing sound " + sound);
            // Built-in art may use only sounds that ship with the app; art on the site or in an
            // archive may also use those on the server.
            if (!found->second && made.place.area == Place::Area::App)
                throw std::runtime_error(path + " is built in, but its sound " + sound + " is only on the server");
        }
    }
    for (const MenuButton& button : content_.menu_)
        if (!button.pack.empty() && !content_.packs_.contains(button.pack))
            throw std::runtime_error("the button " + button.item + " names the unknown pack " + button.pack);
}

/// Gives the pack's size: that of its archive, or else of the files that end up in its folder.
std::size_t Builder::makeArchive(const std::string& name) {
    std::vector<std::string> entries;
    std::string key = "archive";
    std::size_t looseSize = 0;
    for (const auto& [path, made] : made_) {
        // A file can count for two packs. One declared with `inArchive("A", "B/x")` is an entry of
        // A's archive, and adds to the loose size of B, into whose folder it unpacks.
        if (made.place.area == Place::Area::Archive && made.place.pack == name) {
            entries.push_back(made.place.path);
            // With paths and hashes in the key, a file added, removed or changed gives a new
            // archive. The map is sorted, so the same files give the same key.
            key += fmt::format("|{} {}", made.place.path, made.hash);
        } else if (made.place.pack == name ||
                   (made.place.area == Place::Area::Archive && made.place.path.starts_with(name + "/"))) {
            looseSize += made.size;
        }
    }
    if (entries.empty()) return looseSize;
    const std::string bytes = cached(key, [&] { return zipped(folder_ + "packs/" + name + "/", entries); });
    // A name with neither mark goes into `StoryFiles/` under both roots.
    const bool story = !contains(name, "_Purchase") && !contains(name, "_Free");
    for (const char* root : {"site/", "site/wobbletune-googleplay/"})
        write(fmt::format("{}{}{}.zip", root, story ? "StoryFiles/" : "", name), bytes);
    return bytes.size();
}

void Builder::declarePackList() {
    std::vector<Pack> packs;
    for (const auto& [name, pack] : content_.packs_) packs.push_back(pack);
    // The list has its full length from the start, so each thread fills its own place without a
    // lock and the packs keep their order.
    Xml list{.name = "filemanager", .children = std::vector<Xml>(packs.size())};
    inParallel(packs.size(), [&](std::size_t i) {
        const Pack& pack = packs[i];
        const std::string size = std::to_string(makeArchive(pack.name));
        list.children[i] = {
            "fileman",
            {{"fileName", pack.name}, {"downloadName", pack.title}, {"fileDispName", pack.title}, {"size", size}},
            pack.about};
    });
    content_.file(inApp("filemanager.xml"), [list] { return list.toDocument(); });
}

void Builder::declareSoundsDatabase() {
    // Works on a copy of `made_`, because this runs in the second round, while other threads may
    // be adding to the original.
    content_.database(inApp("CommonSoundsDB.db"), [made = made_](Database& db) {
        db.execute("CREATE TABLE songs (song_id INTEGER PRIMARY KEY, song_name TEXT, pack_name TEXT)");
        db.execute("CREATE TABLE sounds (sound_id INTEGER PRIMARY KEY, sound_name TEXT, sound_location TEXT)");
        db.execute("CREATE TABLE mapping (song_id INTEGER, sound_id INTEGER)");
        db.execute("CREATE INDEX mapping_by_song ON mapping (song_id)");
        std::map<std::string, std::string> soundIds;
        int songs = 0;
        for (const auto& [path, file] : made) {
            if (file.place.pack.empty() || file.sounds.empty()) continue;
            const std::string song = std::to_string(++songs);
            db.execute("INSERT INTO songs VALUES (?, ?, ?)", {song, fs::path(path).stem(), file.place.pack});
            for (const fs::path sound : file.sounds) {
                // A sound gets the next number at its first use, from 1 up, and keeps it for later
                // songs. "Sfx/Pop" is stored as the name "Pop" in the location "Sfx".
                const auto [id, isNew] = soundIds.try_emplace(sound, std::to_string(soundIds.size() + 1));
                if (isNew)
                    db.execute("INSERT INTO sounds VALUES (?, ?, ?)",
                               {id->second, sound.filename(), sound.parent_path()});
                db.execute("INSERT INTO mapping VALUES (?, ?)", {song, id->second});
            }
        }
    });
}

void Builder::removeStrays() {
    std::vector<fs::path> strays;
    for (const char* area : {"app", "site", "packs", "cache"}) {
        fs::create_directories(folder_ + area);
        for (const auto& entry : fs::recursive_directory_iterator(folder_ + area))
            if (!entry.is_directory() && !wanted_.contains(entry.path().string().substr(folder_.size())))
                strays.push_back(entry);
    }
    std::error_code notEmpty;
    for (fs::path path : strays)
        while (fs::remove(path, notEmpty)) path = path.parent_path();
}

std::string Builder::mp3Of(const Audio& audio) {
    // The count goes up only when the cache has no such sound. A new `audioVersion` changes every
    // key, so all sounds are made again.
    return cached(audioVersion_ + audio.key(), [&] {
        ++synthesised_;
        return audio.toMp3();
    });
}

std::string Builder::cached(const std::string& key, const std::function<std::string()>& make) {
    const std::string path = fmt::format("cache/{:016x}", std::hash<std::string>()(key));
    std::unique_lock tableLock(mutex_);
    wanted_.insert(path);
    // One lock for each entry: two threads that want the same sound make it once, and the second
    // reads the file, while other entries go on. The reference stays good as the map grows.
    std::mutex& entry = cacheLocks_[path];
    tableLock.unlock();

    const std::lock_guard makeOnce(entry);
    if (auto bytes = readWholeFile(folder_ + path)) return std::move(*bytes);
    std::string bytes = make();
    if (!writeWholeFile(folder_ + path, bytes)) throw std::runtime_error("cannot write " + folder_ + path);
    return bytes;
}

void Builder::write(const std::string& path, const std::string& bytes) {
    // A file that does not exist differs from any bytes, even from none, so it is written.
    if (readWholeFile(folder_ + path) != bytes) {
        if (!writeWholeFile(folder_ + path, bytes)) throw std::runtime_error("cannot write " + folder_ + path);
        ++written_;
    }
    const std::lock_guard lock(mutex_);
    wanted_.insert(path);
}

} // namespace wt::content
