#include "drive/tours/activities/Solvers.h"

namespace wt::drive {

void solveJigsaw(const Playing& activity) {
    for (int n = 1; n <= activity.number; ++n) {
        activity.driver.drag(activity.find(numbered("o", n)), activity.find(numbered("o", n, "Target")));
        if (n == activity.number / 2) activity.visit.picture("middle");
    }
}

} // namespace wt::drive
