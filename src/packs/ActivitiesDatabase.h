#pragma once

#include "platform/Scope.h"
#include "platform/storage/Database.h"

namespace wt {

/// "Activities.db". The app directory is read-only, so this is a working copy in app storage, in which the `CSDone`
/// flags can be written. When the shipped database changes, the copy is made anew and keeps its flags.
Database openActivitiesDatabase(Scope& scope);

/// Records that the shared sounds of these activities are in.
void markActivitiesDone(Database& database, const std::vector<std::string>& artNames);

} // namespace wt
