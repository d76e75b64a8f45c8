#pragma once

#include "drive/Menu.h"

namespace wt::drive {

/// One play-through of an item.
struct Visit {
    Driver& driver;
    /// The distinct panels, doors, melodies or pictures that were really solved.
    std::set<std::string> solved;
    /// How many of them the item really has, read by the play from the item's art or catalogue, never from what it
    /// met on the way. The item fails when `solved` holds another number.
    std::optional<std::size_t> has;
    /// Keeps a picture of this moment, if pictures were asked for. The tour takes "start" itself.
    std::function<void(const std::string& label)> picture = [](const std::string&) {};
};

struct Item {
    std::string name; ///< "game/Space"
    /// From the main panel; returns as soon as the item has started.
    std::function<void(Driver&)> open;
    /// Returns once the item's own ending has been seen, and throws `Stuck` otherwise. It need not leave the item.
    std::function<void(Visit&)> play;
    /// Where the item moves on by itself at its end: returns once the right thing has come next, and throws `Stuck`
    /// otherwise. The tour runs it after `play`.
    std::function<void(Visit&)> next = {};
};

/// Every item whose name begins with `prefix`, as the catalogues of the app directory list them.
std::vector<Item> tourItems(const Driver& driver, std::string_view prefix = {});

struct TourOptions {
    std::string only;
    std::string out;
    bool timed = false;
};

/// Prints a line of JSON an item. True when there were items, and all finished with nothing missing.
bool tour(const Options& options, const TourOptions& tourOptions);

} // namespace wt::drive
