#pragma once

#include "content/builder/Content.h"

#include <atomic>
#include <mutex>

namespace wt::content {

/// Makes what the recipes have declared: `app/`, `site/`, and `packs/`, the archives' files unpacked.
/// Sounds and archives are slow, and are kept in `cache/` by what they are made from. Every file appears whole or not
/// at all, one that would not change is left alone, and one that is no longer declared is removed.
class Builder {
public:
    struct Summary {
        int files = 0;
        int written = 0;
        int synthesised = 0;
    };

    /// `audioVersion` stands for the code that turns descriptions into sound.
    Builder(Content& content, std::string folder, std::string audioVersion);

    Summary run(bool showProgress);

private:
    struct Made {
        Place place;
        std::size_t size = 0;
        std::size_t hash = 0;
        std::set<std::string> sounds;
    };

    void makeOutputs(bool showProgress);
    void make(const std::string& path, const Content::Output& output);
    void checkNames() const;
    std::size_t makeArchive(const std::string& name);
    void declarePackList();
    void declareSoundsDatabase();
    void removeStrays();

    std::string mp3Of(const Audio& audio);
    std::string cached(const std::string& key, const std::function<std::string()>& make);
    void write(const std::string& path, const std::string& bytes);

    Content& content_;
    std::string folder_;
    std::string audioVersion_;
    std::mutex mutex_;
    std::map<std::string, Made> made_;
    std::map<std::string, std::mutex> cacheLocks_;
    std::set<std::string> wanted_;
    std::atomic<int> written_ = 0, synthesised_ = 0;
};

} // namespace wt::content
