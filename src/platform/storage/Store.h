#pragma once

#include "platform/storage/File.h"

#include <map>
#include <optional>

namespace wt {

class Files;
class Log;

/// A small named key-value store in app storage. Changes last only once flushed; a damaged store opens empty.
class Store {
public:
    Store(Files& files, Log& log, std::string_view name);

    bool has(const std::string& key) const { return values_.contains(key); }
    std::string text(const std::string& key) const { return has(key) ? values_.at(key) : std::string(); }
    bool flag(const std::string& key) const { return text(key) == "true"; }
    std::optional<double> number(const std::string& key) const;

    void setText(const std::string& key, std::string value) { values_[key] = std::move(value); }
    void setFlag(const std::string& key, bool value) { setText(key, value ? "true" : "false"); }
    void setNumber(const std::string& key, double value);
    void remove(const std::string& key) { values_.erase(key); }
    void clear() { values_.clear(); }
    bool flush();

private:
    Files* files_;
    File file_;
    std::map<std::string, std::string> values_;
};

} // namespace wt
