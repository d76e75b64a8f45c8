#include "platform/time/Easing.h"

#include <cmath>
#include <numbers>

namespace wt::ease {

using std::numbers::pi;

double linear(double t) { return t; }
double quadIn(double t) { return t * t; }
double strongIn(double t) { return std::pow(t, 5); }
double sineIn(double t) { return 1 - std::cos(t * pi / 2); }
double expoIn(double t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); }

double backIn(double t) {
    constexpr double overshoot = 1.70158; // swings back by a tenth of the way
    return t * t * ((overshoot + 1) * t - overshoot);
}

double elasticIn(double t) {
    constexpr double period = 0.3;
    return expoIn(t) * std::cos((t - 1) * 2 * pi / period);
}

double bounceIn(double t) {
    // Four parabolas: the fall, and three hops that are each a quarter as high as the one before.
    const double x = (1 - t) * 2.75;
    const auto hop = [x](double middle, double height) { return height - (x - middle) * (x - middle); };
    if (x < 1) return hop(0, 1);
    if (x < 2) return hop(1.5, 0.25);
    if (x < 2.5) return hop(2.25, 0.0625);
    return hop(2.625, 0.015625);
}

} // namespace wt::ease
