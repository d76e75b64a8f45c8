#pragma once

#include "packs/App.h"

namespace wt {

/// The only way into the settings: a button on the menu, and the sum that it asks. The answer is two taps, tens first;
/// a wrong one closes the question without a word.
class ParentalQuestion {
public:
    ParentalQuestion(Scope& parent, App& app) : scope_(parent), app_(app) {}

    /// Puts the settings button on top of the stage.
    void offer();

private:
    void setParentalLock();
    void checkAnswer(int digit);
    void showSum(std::string_view answer) const;
    void backfromsett() { open_.clear(); }

    Scope scope_;
    Scope open_{scope_};
    App& app_;
    Clip wrongAnsTxt_;
    int firstNO_ = 0, secondNO_ = 0;
    std::optional<int> tens_;
};

} // namespace wt
