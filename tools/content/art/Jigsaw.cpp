#include "content/art/Jigsaw.h"

namespace wt::content {
namespace {

/// Continues the path to `to` along a straight edge with a knob in its middle. `knob` is the knob's direction and size.
void addEdge(Path& path, Point to, Point knob) {
    const Point from = path.points().back(), middle = (from + to) * 0.5;
    const Point along = (to - from) * (distance({}, knob) / distance(from, to));
    const auto at = [&](double u, double v) { return middle + along * u + knob * v; };
    if (knob != Point{}) {
        path.lineTo(at(-0.45, 0));
        path.curveTo(at(-0.05, 0.1), at(-0.95, 1), at(0, 1));
        path.curveTo(at(0.95, 1), at(0.05, 0.1), at(0.45, 0));
    }
    path.lineTo(to);
}

} // namespace

std::vector<Shape> jigsawPieces(const Shape& picture, int count, Color seam) {
    const Rect box = picture.bounds();
    const int rows = std::max(1, int(std::lround(std::sqrt(count * box.height / box.width) - 0.15)));
    const auto columnsIn = [&](int row) { return count / rows + (row < count % rows); };
    const double height = box.height / rows, knob = std::min(height, box.width / columnsIn(0)) * 0.2;
    // Rows with different numbers of pieces meet along a straight edge.
    const auto knobBelow = [&](int row, int column) {
        const bool interlocks = row >= 0 && row + 1 < rows && columnsIn(row) == columnsIn(row + 1);
        return interlocks ? Point{0, column % 2 ? -knob : knob} : Point{};
    };
    const auto knobAfter = [&](int row, int column) {
        return column >= 0 && column + 1 < columnsIn(row) ? Point{row % 2 ? knob : -knob, 0} : Point{};
    };

    std::vector<Shape> pieces;
    for (int row = 0; row < rows; ++row) {
        const double width = box.width / columnsIn(row);
        for (int column = 0; column < columnsIn(row); ++column) {
            const Rect cell{box.x + column * width, box.y + row * height, width, height};
            Path cut;
            cut.moveTo(cell.topLeft());
            addEdge(cut, {cell.right(), cell.y}, knobBelow(row - 1, column));
            addEdge(cut, {cell.right(), cell.bottom()}, knobAfter(row, column));
            addEdge(cut, {cell.x, cell.bottom()}, knobBelow(row, column));
            addEdge(cut, cell.topLeft(), knobAfter(row, column - 1));
            cut.close();

            // The seam shows only on the picture's bottom-most mark, its plate.
            const Path& plate = picture.drawing().marks().front().path;
            pieces.push_back(Shape(picture).add(Shape().stroke(cut, seam, knob / 4).cropped(plate)).cropped(cut));
        }
    }
    return pieces;
}

} // namespace wt::content
