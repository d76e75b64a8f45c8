#pragma once

#include <string_view>

/// The notable moments of a session. Nothing is stored and nothing is sent, and the help promises parents as much.
namespace wt::analytics {

inline void startSession() {}
inline void endSession() {}

inline void logEventAppstart(std::string_view /*event*/) {}
inline void logEventPanel(std::string_view /*panel*/) {}
inline void logEventPanelPlay(std::string_view /*category*/) {}
inline void logEvent(std::string_view /*item*/) {}
inline void logEventDownload(std::string_view /*pack*/) {}
inline void logEventDelete(std::string_view /*pack*/) {}
inline void logEventGameOpen(std::string_view /*game*/) {}
inline void logEventActScOpen(std::string_view /*activity*/) {}
inline void logEventActStarted(std::string_view /*activity*/) {}
inline void logEventActComplete(std::string_view /*activity*/) {}
/// `mode` is "Read For Me" or "Read Myself".
inline void logEventStoryStarted(std::string_view /*story*/, std::string_view /*mode*/) {}
inline void logEventStoryEnded(std::string_view /*story*/, std::string_view /*mode*/) {}

} // namespace wt::analytics
