#pragma once

#include "drive/Menu.h"

/// Getting about the settings by pointer, as a parent would.
namespace wt::drive {

/// From the main panel: opens the parental question, and gives the right answer to it.
int askParentalQuestion(Driver& driver);
void tapDigit(Driver& driver, int digit);
/// From the main panel to the home view, with the rate-us prompt over it if that is still due.
void enterSettings(Driver& driver);
/// From the main panel, past the prompt: "homebtn", "faq" or "fileman".
void openSettingsTab(Driver& driver, const std::string& tab);

/// The shown text field that holds exactly this text.
Clip findText(const Driver& driver, std::string_view text);
/// The row of the download list that shows this name.
Clip downloadRow(const Driver& driver, std::string_view name);

/// Taps the option row of the questionnaire that has this label.
void tapOption(Driver& driver, std::string_view label);
/// Taps a box of the questionnaire, counted from 0, and types into it.
void typeInBox(Driver& driver, std::size_t box, std::string_view text);

} // namespace wt::drive
