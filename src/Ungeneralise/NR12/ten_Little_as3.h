#pragma once

#include "Ungeneralise/BespokeRhyme.h"

namespace wt {

/// The counting rhyme: up to ten and down again, three times over, in six scenes.
class ten_Little_as3 : public BespokeRhyme {
public:
    using BespokeRhyme::BespokeRhyme;

private:
    SceneRunner::Run run() override;
};

} // namespace wt
