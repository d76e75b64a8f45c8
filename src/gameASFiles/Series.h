#pragma once

#include "platform/core/Strings.h"
#include "platform/display/Clip.h"

/// Children that are named by a word and a number.
namespace wt {

/// "o", 3 and "Target" give o1Target, o2Target and o3Target.
inline std::vector<std::string> numberedNames(std::string_view prefix, int count, std::string_view suffix = {}) {
    std::vector<std::string> names;
    for (int n = 1; n <= count; ++n) names.push_back(numbered(prefix, n, suffix));
    return names;
}

inline std::vector<Clip> childrenOf(const Clip& parent, const std::vector<std::string>& names) {
    std::vector<Clip> clips;
    for (const std::string& name : names) clips.push_back(parent.child(name));
    return clips;
}

inline std::vector<Clip> numberedChildren(const Clip& parent, std::string_view prefix, int count,
                                          std::string_view suffix = {}) {
    return childrenOf(parent, numberedNames(prefix, count, suffix));
}

/// Each on its frame 1.
inline void rewind(const std::vector<Clip>& clips) {
    for (const Clip& clip : clips) clip.gotoAndStop(1);
}

} // namespace wt
