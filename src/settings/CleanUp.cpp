/*
 * Empties the download folder once, and keeps a stored flag that makes later calls return at once.
 */
#include "settings/CleanUp.h"

#include "packs/App.h"
#include "platform/storage/Store.h"

namespace wt {

void deleteContentFirstTime(App& app) {
    Files& files = app.scope.files();
    Store store(files, app.scope.log(), "contentDel");
    if (store.flag("flag")) return;
    // Holds its own copy of the store, since it may run after this function has returned.
    auto recordDone = [store]() mutable {
        store.setFlag("flag", true);
        store.flush();
    };
    if (!files.exists(downloadFolder())) return recordDone();
    app.downloads.setCleaningUp(true);
    app.scope.inBackground([&app, &files, recordDone]() mutable {
        // Only a successful removal sets the flag, but downloads are released either way.
        if (files.remove(downloadFolder())) recordDone();
        app.downloads.setCleaningUp(false);
    });
}

} // namespace wt
