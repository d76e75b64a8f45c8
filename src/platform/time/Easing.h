#pragma once

namespace wt {

/// Maps the share of the time that has passed, 0 to 1, to the share of the way covered.
using Easing = double (*)(double);

namespace ease {

double linear(double t);
double quadIn(double t);
double strongIn(double t); ///< quintic
double sineIn(double t);
double expoIn(double t);
double backIn(double t);
double elasticIn(double t);
double bounceIn(double t);

template <Easing in> double out(double t) { return 1 - in(1 - t); }
template <Easing in> double inOut(double t) { return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

constexpr Easing quadOut = out<quadIn>;
constexpr Easing quadInOut = inOut<quadIn>;
constexpr Easing strongOut = out<strongIn>;
constexpr Easing sineOut = out<sineIn>;
constexpr Easing sineInOut = inOut<sineIn>;
constexpr Easing backOut = out<backIn>;
constexpr Easing elasticOut = out<elasticIn>;
constexpr Easing bounceOut = out<bounceIn>;

} // namespace ease
} // namespace wt
