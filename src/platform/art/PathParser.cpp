/*
 * Turns path text, written in the grammar of SVG path data, into moves, lines, cubic curves and
 * closes. The loop in parse() finds a command letter, then run() reads its numbers, appends to
 * path_ and moves the current point. Quadratic curves and arcs are rewritten as cubics. A failed
 * read clears ok_, which nothing sets again, so the loop stops after that command and parse()
 * returns no path.
 */
#include "platform/art/Path.h"

#include <cctype>
#include <charconv>

namespace wt {
namespace {

constexpr double largestCoordinate = 1e5;

/// An elliptical arc given by its end points, as cubic curves of at most a quarter turn.
void addArc(Path& path, Point from, Point radii, double rotation, bool large, bool clockwise, Point to) {
    // Undoing this map turns the ellipse into a unit circle, where the centre is easy to find.
    // With a zero radius it has no inverse, both ends land on the origin, and the chord test below
    // draws a straight line.
    const Matrix fromUnit = Matrix::placing({}, std::abs(radii.x), std::abs(radii.y), rotation);
    const Point start = fromUnit.inverse().apply(from), end = fromUnit.inverse().apply(to);
    const double chord = distance(start, end);
    if (!(chord > 1e-9)) {
        path.lineTo(to);
        return;
    }
    const double radius = std::max(1.0, chord / 2); // radii too small to span the chord grow
    const double rise = std::sqrt(std::max(0.0, radius * radius - chord * chord / 4));
    const Point normal = Point{start.y - end.y, end.x - start.x} * (1 / chord);
    // Two circles of this radius pass through both ends, and the flags choose between them. The
    // small clockwise arc from (1, 0) to (0, 1) has a rise of 0.707, which puts the centre at (0,
    // 0).
    const Point centre = (start + end) * 0.5 + normal * (large == clockwise ? -rise : rise);

    double angle = std::atan2(start.y - centre.y, start.x - centre.x);
    double sweep = std::atan2(end.y - centre.y, end.x - centre.x) - angle;
    // The difference of two atan2 angles may run the wrong way round: clockwise from 170 to -170
    // degrees gives -340, and adding 360 makes it 20.
    if (clockwise != (sweep > 0)) sweep += radians(clockwise ? 360 : -360);
    // The extra 0.01 keeps rounding from splitting an exact quarter turn in two.
    const int pieces = std::max(1, int(std::ceil(std::abs(sweep) / radians(90.01))));
    const double step = sweep / pieces, handle = 4.0 / 3 * std::tan(step / 4);
    const auto on = [&](double at, double along) {
        const Point outward{std::cos(at), std::sin(at)};
        return fromUnit.apply(centre + (outward + Point{-outward.y, outward.x} * along) * radius);
    };
    // The last piece ends on `to` itself, so rounding leaves no gap before the next command.
    for (int i = 1; i <= pieces; ++i, angle += step)
        path.curveTo(on(angle, handle), on(angle + step, -handle), i == pieces ? to : on(angle + step, 0));
}

class Parser {
public:
    explicit Parser(std::string_view text) : rest_(text) {}

    std::optional<Path> parse() {
        char command = 0;
        while (ok_ && skipSeparators()) {
            if (std::isalpha(static_cast<unsigned char>(rest_.front()))) {
                command = rest_.front();
                rest_.remove_prefix(1);
            } else if (command == 'M' || command == 'm') {
                // Further pairs after a move are lines: "M0 0 5 5" moves to the origin, then draws
                // to (5, 5).
                command = command == 'M' ? 'L' : 'l';
            } else if (command == 'Z' || command == 'z') {
                // Closing reads no numbers, so repeating it here would never use up the text.
                return std::nullopt;
            }
            run(command);
        }
        // number() limits each value, but relative steps add up: "M90000 0l90000 0" reaches
        // 180000.
        const auto sane = [](Point p) {
            return std::abs(p.x) <= largestCoordinate && std::abs(p.y) <= largestCoordinate;
        };
        if (!ok_ || !std::ranges::all_of(path_.points(), sane)) return std::nullopt;
        return std::move(path_);
    }

private:
    void run(char command) {
        // Fixed for the whole command, so each pair of a relative curve counts from where the
        // curve began, even once at_ has changed.
        origin_ = command >= 'a' ? at_ : Point{};
        const char kind = char(std::toupper(command));
        if (path_.empty() && kind != 'M') ok_ = false;
        switch (kind) {
        case 'M': path_.moveTo(at_ = start_ = point()); break;
        case 'L': path_.lineTo(at_ = point()); break;
        case 'H': path_.lineTo(at_ = {origin_.x + number(), at_.y}); break;
        case 'V': path_.lineTo(at_ = {at_.x, origin_.y + number()}); break;
        case 'C': cubic(point()); break;
        case 'S': cubic(mirroredControl('C', 'S')); break;
        case 'Q': quadratic(point()); break;
        case 'T': quadratic(mirroredControl('Q', 'T')); break;
        case 'A': arc(); break;
        case 'Z':
            path_.close();
            at_ = start_;
            break;
        default: ok_ = false;
        }
        previous_ = kind;
    }

    Point mirroredControl(char curve, char smooth) const {
        // Both kinds of curve store into control_, so it is mirrored only if the previous command
        // was of the same kind; otherwise the control falls on the current point.
        return previous_ == curve || previous_ == smooth ? at_ * 2 - control_ : at_;
    }
    void cubic(Point first) {
        control_ = point();
        at_ = point();
        path_.curveTo(first, control_, at_);
    }
    void quadratic(Point control) {
        const Point from = at_;
        control_ = control;
        at_ = point();
        // The same curve as a cubic: from (0, 0) by control (3, 3) to (6, 0), the two controls are
        // (2, 2) and (4, 2).
        path_.curveTo(from + (control - from) * (2.0 / 3), at_ + (control - at_) * (2.0 / 3), at_);
    }
    void arc() {
        const Point from = at_, radii{number(), number()};
        const double rotation = number();
        const bool large = flag(), clockwise = flag();
        at_ = point();
        addArc(path_, from, radii, rotation, large, clockwise, at_);
    }

    bool skipSeparators() {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,\t\r\n"), rest_.size()));
        return !rest_.empty();
    }
    double number() {
        // std::from_chars takes a minus sign but no plus.
        if (skipSeparators() && rest_.front() == '+') rest_.remove_prefix(1);
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        ok_ = ok_ && error == std::errc{} && std::abs(value) <= largestCoordinate;
        rest_.remove_prefix(end - rest_.data());
        return ok_ ? value : 0;
    }
    /// One character: the two flags of an arc need no separator.
    bool flag() {
        // In "0110 10" the flags are 0 and 1, and the end point is (10, 10).
        ok_ = ok_ && skipSeparators() && (rest_.front() == '0' || rest_.front() == '1');
        if (!ok_) return false;
        const bool set = rest_.front() == '1';
        rest_.remove_prefix(1);
        return set;
    }
    Point point() { return origin_ + Point{number(), number()}; }

    std::string_view rest_;
    bool ok_ = true;
    Path path_;
    Point at_, start_, origin_, control_;
    char previous_ = 0;
};

} // namespace

std::optional<Path> Path::parse(std::string_view text) { return Parser(text).parse(); }

} // namespace wt
