#include "settings/Links.h"

#include "packs/App.h"
#include "platform/core/Strings.h"
#include "platform/storage/Store.h"

namespace wt {
namespace {

Store ratingStore(App& app) { return {app.scope.files(), app.scope.log(), "rateUsValue"}; }

void openMail(App& app, std::string_view address, std::string_view subject, std::string_view body) {
    app.scope.device().openUrl(
        fmt::format("mailto:{}?subject={}&body={}", address, percentEncoded(subject), percentEncoded(body)));
}

std::string supportForm(std::string_view prompt) {
    return fmt::format("Hello,\n\n{} : \n\n\n\n----- DO NOT EDIT BELOW -----\nWobbletune Version : {}", prompt,
                       Device::appVersion());
}

} // namespace

void openStorePage(App& app) { app.scope.device().openUrl(app.addresses.storePage); }

void reviewapp(App& app) {
    Store store = ratingStore(app);
    store.setText("rateUS", "Rate Five Stars");
    store.flush();
    openStorePage(app);
}

bool hasRated(App& app) { return ratingStore(app).has("rateUS"); }

void openfullcredits(App& app) { app.scope.device().openUrl(app.addresses.contentSite + "/credits.php"); }

void supportapp(App& app) {
    openMail(app, app.addresses.supportMail, "Wobbletune Support (GooglePlay)", supportForm("Your Message"));
}

void showMailBox(App& app) {
    openMail(app, "", "Wobbletune",
             "Hi,\n\nI have been using 'Wobbletune' app and my child likes it. I would like to recommend it for your "
             "little one too. \n The app is ideal for children under 5 years. It features over 255 nursery rhymes and "
             "first songs for kids with interactive animations, music and sing-along lyrics. There are many free "
             "rhymes and songs to try. \n\nDownload from:\n" +
                 app.addresses.storePage + "\n\nCheers!");
}

void mailFeedback(App& app) {
    openMail(app, app.addresses.supportMail, "Feedback for Wobbletune (GooglePlay)",
             supportForm("Your feedback for us") + "\n");
}

} // namespace wt
