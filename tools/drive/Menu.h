#pragma once

#include "drive/Driver.h"
#include "kit/Navigation.h"

/// Getting about the main panel by pointer.
namespace wt::drive {

/// The buttons of the first category, from the catalogue.
std::vector<MenuItem> menuItems(const Driver& driver);
/// Those whose target is this: "1-LoadGames".
std::vector<MenuItem> menuItemsFor(const Driver& driver, std::string_view target);

/// The panel is built and nothing lies over it.
bool onMainPanel(const Driver& driver);
/// Through the splash, if that is still showing.
void awaitMainPanel(Driver& driver);
/// On the panel that is showing.
Clip menuButton(const Driver& driver, std::string_view openfile);
/// The button that the panel plays after this one when a song moves on by itself: the next one that shows no download
/// badge, wrapping to the first.
MenuItem nextPlayable(const Driver& driver, std::string_view openfile);
/// Until the progress boxes are gone.
void awaitDownload(Driver& driver);
/// Scrolls to the button, and fetches its pack if it shows a badge.
Clip fetchFromMenu(Driver& driver, std::string_view openfile);
/// The same, and then taps it.
void openFromMenu(Driver& driver, std::string_view openfile);
/// From wherever the app is, by tapping whatever way out the screen offers.
void returnToMainPanel(Driver& driver);

} // namespace wt::drive
