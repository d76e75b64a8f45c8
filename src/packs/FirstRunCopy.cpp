/*
 * Copies the shared sounds file by file in the background and records the library version once the
 * last copy has succeeded.
 */
#include "packs/FirstRunCopy.h"

#include "platform/storage/Store.h"

namespace wt {
namespace {

constexpr int currVerSnd = 2;

} // namespace

void copyCommonSnds(Scope& scope) {
    Store store(scope.files(), scope.log(), "commonSndsVer");
    if (store.number("ver") >= currVerSnd) {
        store.flush();
        return;
    }
    const File from = appFile("CommonSounds"), to = storageFile("CommonSounds");
    const auto paths = scope.files().walk(from);
    // Shared by the jobs and lowered just by successful copies. If one of three fails, it stops at
    // 1, the version stays unwritten, and the next call copies everything again.
    const auto remaining = std::make_shared<std::size_t>(paths.size());
    for (const std::string& path : paths) {
        scope.inBackground([=, &scope]() mutable {
            if (!scope.files().copy(from / path, to / path) || --*remaining > 0) return;
            store.clear();
            store.setNumber("ver", currVerSnd);
            store.flush();
        });
    }
}

} // namespace wt
