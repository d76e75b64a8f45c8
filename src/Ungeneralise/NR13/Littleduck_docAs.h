#pragma once

#include "Ungeneralise/BespokeRhyme.h"

namespace wt {

/// The little ducks: nine scenes, of which the second and third come back in every verse, with a duck fewer each time.
class Littleduck_docAs : public BespokeRhyme {
public:
    /// Switches the app to touch points, for good.
    explicit Littleduck_docAs(Scope& scope);

private:
    SceneRunner::Run run() override;
};

} // namespace wt
