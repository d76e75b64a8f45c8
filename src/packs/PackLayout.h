#pragma once

#include "platform/storage/Files.h"

namespace wt {

/// The folder of app storage that all downloads go into.
inline File downloadFolder() { return storageFile("com.quorvaline.download"); }
inline File storiesFolder() { return downloadFolder() / "Stories_Purchase"; }

constexpr std::string_view activitiesPack = "NewActivities_Purchase";
inline File activityFilesFolder() { return downloadFolder() / activitiesPack / "SWF"; }

/// A name without "_Purchase" and "_Free" is that of a story.
bool isStory(std::string_view name);
File packFolder(std::string_view name);
/// An empty folder, written last: a pack is complete exactly when it exists.
inline File markerIn(const File& packFolder) { return packFolder / "CSDone"; }

/// The file of that path in the download folder if it is there, otherwise the one that comes with the app.
File findContent(const Files& files, std::string_view path);

} // namespace wt
