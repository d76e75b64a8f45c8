/*
 * Turns lines of text into actions on the driver and answers each with one line of JSON. A line is
 * cut at its first blank into a command and an argument. The queries for the tree, sounds, events
 * and items give their own lists; the rest goes through `perform`, and the reply is then the state
 * that the action left behind. Sounds and events are handed out once, so a second query gives only
 * what came since.
 */
#include "drive/Script.h"

#include "drive/Tour.h"
#include "platform/Platform.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace wt::drive {
namespace {

using Json = nlohmann::ordered_json;

Json state(const Driver& driver) {
    const auto live = driver.platform().census();
    return {{"time", std::llround(driver.now().count())},
            {"scene", driver.scene().scene},
            {"frame", driver.scene().frame},
            {"frameRate", driver.platform().frameRate()},
            {"quit", driver.quit()},
            {"live",
             {{"objects", live.objects},
              {"listeners", live.listeners},
              {"timers", live.timers},
              {"tweens", live.tweens},
              {"channels", live.channels}}}};
}

Json tree(const Clip& clip) {
    // The position is relative to the parent, so it is the parent that turns it into stage
    // coordinates, the same ones that `box` uses.
    const Point at = clip.parent().toStage(clip.position());
    const Rect box = clip.stageBounds();
    Json children = Json::array();
    for (const Clip& child : clip.children()) children.push_back(tree(child));
    return {{"name", clip.name()},
            {"symbol", clip.symbolName()},
            {"x", at.x},
            {"y", at.y},
            {"box", {box.x, box.y, box.width, box.height}},
            {"visible", clip.visible()},
            {"alpha", clip.alpha()},
            {"frame", clip.frame()},
            {"text", clip.text()},
            {"children", std::move(children)}};
}

double number(std::string_view text) {
    const auto value = toNumber(text);
    if (!value) throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
    return *value;
}

// "100 250" is cut at the first blank into 100 and 250. What follows that blank must be a number
// as a whole.
Point point(std::string_view text) {
    const auto blank = text.find(' ');
    if (blank == std::string_view::npos) throw std::runtime_error("a point is X and Y");
    return {number(text.substr(0, blank)), number(text.substr(blank + 1))};
}

void open(Driver& driver, const std::string& name) {
    // The lookup goes by prefix and may give several items, so the exact name is picked from them.
    const auto items = tourItems(driver, name);
    const auto item = std::ranges::find(items, name, &Item::name);
    if (item == items.end()) throw std::runtime_error("there is no item " + name);
    item->open(driver);
}

void perform(Driver& driver, const std::string& command, const std::string& argument) {
    // A negative time does not match here and falls through to the last line, which refuses it.
    if (command == "wait" && number(argument) >= 0) return driver.wait(Millis(number(argument)));
    if (command == "press") return driver.press(point(argument));
    if (command == "move") return driver.move(point(argument));
    if (command == "release") return driver.release(point(argument));
    if (command == "tap") {
        driver.press(point(argument));
        return driver.release(point(argument));
    }
    if (command == "key" && argument == "back") return driver.key(DeviceKey::Back);
    if (command == "key" && argument == "other") return driver.key(DeviceKey::Other);
    if (command == "type") return driver.type(argument);
    if (command == "deactivate") return driver.deactivate();
    if (command == "activate") return driver.activate();
    if (command == "open") return open(driver, argument);
    if (command == "shot") return driver.savePicture(argument);
    // "state" passes through with nothing done, since `answer` gives the state after each command
    // that ends up here.
    if (command != "state") throw std::runtime_error(fmt::format("cannot do \"{} {}\"", command, argument));
}

Json answer(Driver& driver, const std::string& line) {
    const auto blank = line.find(' ');
    // Without a blank, `find` gives npos and the whole line is the command. The argument needs its
    // own case then, because npos + 1 wraps to 0 and would repeat the line.
    const std::string command = line.substr(0, blank),
                      argument = blank == std::string::npos ? "" : line.substr(blank + 1);
    Json list = Json::array();
    if (command == "tree") return tree(driver.stage());
    if (command == "sounds") {
        // The exchange leaves an empty list in the driver, so no sound is reported twice.
        for (const auto& play : std::exchange(driver.sounds, {}))
            list.push_back({{"time", std::llround(play.time.count())}, {"path", play.path}, {"found", play.found}});
    } else if (command == "events") {
        for (const auto& event : std::exchange(driver.events, {}))
            list.push_back({{"time", std::llround(event.time.count())}, {"name", event.name}});
    } else if (command == "items") {
        for (const Item& item : tourItems(driver, argument)) list.push_back(item.name);
    } else {
        perform(driver, command, argument);
        return state(driver);
    }
    return list;
}

} // namespace

void runScript(Driver& driver, std::istream& commands, std::ostream& answers) {
    for (std::string line; std::getline(commands, line);) {
        Json reply;
        // A runtime error becomes the reply to its own line, and the loop goes on with the next.
        // What was done before the error stays done.
        try {
            reply = answer(driver, line);
        } catch (const std::runtime_error& error) {
            reply = {{"error", error.what()}};
        }
        // Text from the app may hold invalid UTF-8, which `dump` would throw on by default; here
        // it is replaced. `std::endl` flushes, so that a caller at the other end of a pipe has its
        // answer before it sends the next line.
        answers << reply.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
}

} // namespace wt::drive
