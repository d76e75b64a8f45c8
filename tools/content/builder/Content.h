#pragma once

#include "content/art/Movie.h"
#include "content/audio/Audio.h"
#include "platform/storage/Xml.h"

#include <map>

namespace wt {
class Database;
}

namespace wt::content {

/// Where a file goes. Art and sounds get their extension added.
struct Place {
    enum class Area { App, Site, Archive };
    Area area = Area::App;
    std::string path;
    std::string
        pack; ///< the archive that carries it; for a single file on the site, the folder that it is fetched into
};

inline Place inApp(const std::string& path) { return {Place::Area::App, path}; }
inline Place inLibrary(const std::string& name) { return inApp("library/" + name); }
inline Place builtIn(const std::string& path) { return inApp("contentInApp/" + path); }
inline Place onSite(const std::string& path) { return {Place::Area::Site, path}; }
/// `path` begins with the folder that it unpacks into, which need not be the archive's own.
inline Place inArchive(const std::string& archive, const std::string& path) {
    return {Place::Area::Archive, path, archive};
}
inline Place inPack(const std::string& pack, const std::string& path) { return inArchive(pack, pack + "/" + path); }
inline Place activityFile(const std::string& name) {
    return {Place::Area::Site, "wobbletune-googleplay/NewActivities_Purchase/SWF/" + name, "NewActivities_Purchase"};
}

/// An entry of the pack list: a pack, a story, or another folder of the download folder.
struct Pack {
    std::string name;
    std::string title;
    std::string about;
};

/// The sections of the main panel, from the top.
enum class Section { Songs, MoreSongs, Stories, Learning, Games, Christmas };

struct MenuButton {
    Section section = Section::Songs;
    std::string target;                     ///< "1-LoadNRRhymes"
    std::string item;                       ///< `openfile`
    std::string category;                   ///< `actualcategory`
    std::string pack;                       ///< `downloadname`
    std::string context = "free";           ///< `button_name`
    std::function<Shape(const Rect&)> card; ///< draws the button into a box; see `menuCard`
};

/// All that the recipes have declared. Nothing is made until the builder runs, and then on many threads, so the
/// functions given here own what they use.
class Content {
public:
    void art(const Place& place, std::function<Art()> make);
    void sound(const Place& place, const Audio& audio);
    /// Any other file; its path includes its extension.
    void file(const Place& place, std::function<std::string()> make);
    void database(const Place& place, std::function<void(Database&)> fill);

    /// "Sfx/Pop". It ships with the app, and is on the server too. Declaring the very same sound again is harmless.
    void shared(const std::string& name, const Audio& audio);
    /// Fetched only once a pack needs it.
    void sharedOnServer(const std::string& name, const Audio& audio);
    /// Shared sounds that say their own names, with "_" as a blank: `spoken("zz_Games", {"Good_Job"})`.
    void spoken(const std::string& folder, const std::vector<std::string>& names);

    void pack(const Pack& pack);
    void menuButton(MenuButton button) { menu_.push_back(std::move(button)); }
    const std::vector<MenuButton>& menuButtons() const { return menu_; }
    /// A section of "RhymeData.xml", made at the first call. The reference lasts until another section is made.
    Xml& rhymeSection(const std::string& name);

    /// For art that carries a sound; call it inside the function that makes the art.
    std::function<std::string(const Audio&)> mp3Of = [](const Audio& audio) { return audio.toMp3(); };

private:
    friend class Builder;
    struct Output {
        Place place;
        std::function<std::string()> bytes;
        std::function<Art()> art;
        std::optional<Audio> audio;
    };
    void add(Output output);

    std::map<std::string, Output> outputs_;    ///< by path in the output folder
    std::map<std::string, bool> sharedSounds_; ///< whether each ships
    std::map<std::string, Pack> packs_;
    std::vector<MenuButton> menu_;
    Xml rhymeData_{.name = "RHYMEDATA"};
};

} // namespace wt::content
