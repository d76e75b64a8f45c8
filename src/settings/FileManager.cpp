/*
 * Lists what the download folder holds, with a size and a delete button for each entry, and
 * deletes an entry once the user confirms. The list and the dialog live in separate scopes, so
 * closing the dialog leaves the list as it was. The list is built from the folder itself, at the
 * start and again after a deletion.
 */
#include "settings/FileManager.h"

#include "kit/Fit.h"
#include "kit/Furniture.h"

namespace wt {
namespace {

constexpr double firstRowY = 5, rowGap = 10; // pixels
constexpr double bytesPerMegabyte = 1 << 20;

// A folder that cannot be listed counts as empty.
std::vector<Files::Entry> entriesOf(const Files& files, const File& folder) {
    return files.list(folder).value_or(std::vector<Files::Entry>());
}

// Rounds down to whole megabytes: 2.9 MB becomes "2 MB", and anything below one becomes "< 1 MB".
std::string megabytes(double bytes) {
    return bytes < bytesPerMegabyte ? "< 1 MB" : fmt::format("{:.0f} MB", std::floor(bytes / bytesPerMegabyte));
}

} // namespace

FileManager::FileManager(Scope& scope, App& app) : app_(app), list_(scope), dialog_(scope) { fileman(); }

void FileManager::fileman() {
    list_.clear();
    const auto filesArr = entriesOf(list_.files(), downloadFolder());
    if (filesArr.empty()) {
        showAt(list_, "nofiletext", 0.15, screenCentre(list_));
        return;
    }

    // All rows go into one clip, so that they scroll together.
    const Clip deletetmc = list_.newClip();
    double y = firstRowY;
    for (const Files::Entry& entry : filesArr) {
        // An entry that the pack list does not know is shown under its folder name.
        const PackList::Entry* listed = app_.downloads.packList().find(entry.name);
        const std::string folder = entry.name, displayName = listed ? listed->fileDispName : folder;
        const Clip row = list_.create("delmovie");
        // Fitted before it has its texts, so that a long name cannot change its size.
        scalingwidth(list_, row, 0.9);
        row.setY(y);
        // With rows 40 pixels high, they start at 5, 55 and 105.
        y += row.height() + rowGap;
        row.need("deletetext").setText(displayName);
        row.need("sizetext").setText(sizeText(folder));
        deletetmc.add(row);
        // The names are captured as copies, because the tap comes long after the loop has ended.
        onFeltTap(list_, row.need("delbutton"), [this, folder, displayName] { confirmdelete(folder, displayName); });
    }
    const double W = list_.W(), H = list_.H();
    scrollInWindow(list_, scroll_, deletetmc, Scrolling::Vertical,
                   {(W - deletetmc.width()) / 2, 0.25 * H, 0.9 * W, 0.7 * H});
}

// The stories folder shows how many entries it has, the activities pack the sum of its files'
// sizes, and any other entry the size given in the pack list. That last one is not measured on
// disk, and an unlisted entry gets a blank.
std::string FileManager::sizeText(const std::string& folder) const {
    const Files& files = list_.files();
    if (downloadFolder() / folder == storiesFolder())
        return fmt::format("{} Files", entriesOf(files, storiesFolder()).size());
    if (folder == activitiesPack) {
        double sizeOfActivities = 0;
        for (const Files::Entry& file : entriesOf(files, activityFilesFolder())) sizeOfActivities += double(file.size);
        return megabytes(sizeOfActivities);
    }
    const PackList::Entry* listed = app_.downloads.packList().find(folder);
    return listed ? megabytes(listed->size) : "";
}

void FileManager::confirmdelete(const std::string& folder, const std::string& displayName) {
    const Action dontDownload = [this] { dialog_.clear(); };
    addCover(dialog_);
    const Clip dialogbox = showAt(dialog_, "DialogBox", 0.5, screenCentre(dialog_));
    // The dialog is fitted to the width only when it would stick out of the stage.
    if (dialogbox.width() > dialog_.W()) scalingwidth(dialog_, dialogbox, 0.95);
    const Clip box = dialogbox.need("dialogBox");
    // A dialog without its text or one of its buttons is closed again, as it could not be answered
    // properly.
    if (!box.needAll({"dialogtext", "btndialogyes", "btndialogno"})) return dontDownload();

    box.child("dialogtext").setText("Do you wish to delete \n" + displayName + "?");
    box.need("deletetext2").setText("It can be downloaded again anytime.");
    onFeltTap(dialog_, box.child("btndialogyes"), [this, folder] { deletefile(folder); });
    onFeltTap(dialog_, box.child("btndialogno"), dontDownload);
    app_.overlays.claim(dialog_, Overlay::Dialog, dontDownload);
}

void FileManager::deletefile(const std::string& folder) {
    dialog_.clear();
    Files& files = list_.files();
    // The marker goes first: a pack that is only partly deleted must not pass for complete.
    const File entry = downloadFolder() / folder;
    if (files.exists(markerIn(entry))) files.remove(markerIn(entry));
    files.remove(entry);
    // Reading the folder anew means that an entry which could not be removed appears in the list
    // again.
    fileman();
}

} // namespace wt
