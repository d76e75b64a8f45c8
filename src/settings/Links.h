#pragma once

namespace wt {

struct App;

// What the parent area hands to the browser or the mail program. One that cannot be opened gives no message.

void openStorePage(App& app);
/// Opens the store page, and counts as a rating whether or not that works.
void reviewapp(App& app);
bool hasRated(App& app);
void openfullcredits(App& app);

/// A mail to support.
void supportapp(App& app);
/// A mail that tells a friend about the app.
void showMailBox(App& app);
/// A mail to support, from the end of the questionnaire.
void mailFeedback(App& app);

} // namespace wt
