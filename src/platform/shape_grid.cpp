#include "platform/shape_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Rounding in the exact tests stays far below this share of the sizes and places involved.
constexpr float kSlack = 1e-4f;
constexpr float kMinCell = 1e-3f;
// How many added or removed shapes a grid takes on top of a share of its size before a rebuild.
constexpr std::size_t kLooseAllowance = 32;

// A cell coordinate as an index in [0, last], NaN to 0. Above 0 truncation is the floor.
int Clamped(float cell, int last) {
    if (!(cell > 0)) return 0;
    if (cell >= static_cast<float>(last)) return last;
    return static_cast<int>(cell);
}

// About one shape per cell over the box of their centres, and never more cells across than shapes.
// Degenerate boxes (a point, shapes at infinity) give one cell or one row.
double CellForSpread(double spanX, double spanY, std::size_t count) {
    const double n = static_cast<double>(count);
    return std::max(std::sqrt(spanX * spanY / n), std::max(spanX, spanY) / n);
}

}  // namespace

Vector3 BoxHalfExtentsOf(const WorldShape2D& box) {
    const float c = std::abs(std::cos(box.angle * kDegToRad));
    const float n = std::abs(std::sin(box.angle * kDegToRad));
    return {c * box.halfWidth + n * box.halfHeight, n * box.halfWidth + c * box.halfHeight};
}

void ShapeGrid::SortPending() {
    items_.clear();
    gridded_ = 0;
    sorted_ = 0;
    removed_ = 0;
    visits_ = 0;
    maxHalfExtent_ = 0;
    stale_ = false;
    cols_ = rows_ = 0;
    if (pending_.empty()) return;
    ChooseCells();
    SortIntoCells();
    // Every id in the grid is among these, and removed ones are already -1.
    for (std::size_t i = 0; i < items_.size(); ++i)
        slotOf_[static_cast<std::size_t>(items_[i].id)] = static_cast<int>(i);
}

void ShapeGrid::ChooseCells() {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    double minX = kInf, minY = kInf, maxX = -kInf, maxY = -kInf;
    extentOf_.clear();
    for (const Item& item : pending_) {
        const double x = item.shape.centre.x, y = item.shape.centre.y;
        if (x < minX) minX = x;  // NaN centres stay out of the box
        if (x > maxX) maxX = x;
        if (y < minY) minY = y;
        if (y > maxY) maxY = y;
        const Vector3 h = HalfExtentsOf(item.shape);
        const float extent = std::max(h.x, h.y);
        extentOf_.push_back(extent >= 0 ? extent : std::numeric_limits<float>::infinity());  // NaN sorts as large
    }
    if (minX > maxX) minX = maxX = 0;
    if (minY > maxY) minY = maxY = 0;
    // Cells follow the spread of the centres, and at least the typical shape fits in one.
    medianScratch_ = extentOf_;
    const auto middle = medianScratch_.begin() + static_cast<std::ptrdiff_t>(medianScratch_.size() / 2);
    std::nth_element(medianScratch_.begin(), middle, medianScratch_.end());
    const double cell = std::max(CellForSpread(maxX - minX, maxY - minY, pending_.size()), 2.0 * *middle);
    cell_ = cell >= kMinCell ? static_cast<float>(cell) : kMinCell;
    perCell_ = 1 / cell_;
    originX_ = static_cast<float>(minX);
    originY_ = static_cast<float>(minY);
    const int limit = static_cast<int>(std::min<std::size_t>(pending_.size(), std::numeric_limits<int>::max())) - 1;
    cols_ = Clamped((static_cast<float>(maxX) - originX_) * perCell_, limit) + 1;
    rows_ = Clamped((static_cast<float>(maxY) - originY_) * perCell_, limit) + 1;
}

// A counting sort of the shapes that fit a cell: count per cell, turn counts into starts, place,
// then shift the starts back. The others follow as the scanned list.
void ShapeGrid::SortIntoCells() {
    constexpr std::size_t kAside = std::numeric_limits<std::size_t>::max();
    starts_.assign(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_) + 1, 0);
    cellOf_.clear();
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        if (!(extentOf_[i] <= cell_)) {
            cellOf_.push_back(kAside);
            continue;
        }
        const WorldShape2D& shape = pending_[i].shape;
        const std::size_t cell = static_cast<std::size_t>(Row(shape.centre.y)) * static_cast<std::size_t>(cols_) +
                                 static_cast<std::size_t>(Column(shape.centre.x));
        cellOf_.push_back(cell);
        ++starts_[cell + 1];
        ++gridded_;
        maxHalfExtent_ = std::max(maxHalfExtent_, extentOf_[i]);
    }
    for (std::size_t c = 1; c < starts_.size(); ++c) starts_[c] += starts_[c - 1];
    items_.resize(gridded_);
    for (std::size_t i = 0; i < pending_.size(); ++i)
        if (cellOf_[i] != kAside) items_[starts_[cellOf_[i]]++] = pending_[i];
    std::move_backward(starts_.begin(), starts_.end() - 1, starts_.end());
    starts_[0] = 0;
    for (std::size_t i = 0; i < pending_.size(); ++i)
        if (cellOf_[i] == kAside) items_.push_back(pending_[i]);
    sorted_ = items_.size();
}

void ShapeGrid::Add(const Item& item) {
    const auto id = static_cast<std::size_t>(item.id);
    if (id >= slotOf_.size()) slotOf_.resize(id + 1, -1);
    slotOf_[id] = static_cast<int>(items_.size());
    items_.push_back(item);
    if (TooLoose()) stale_ = true;
}

void ShapeGrid::Remove(int id) {
    const auto i = static_cast<std::size_t>(id);
    if (i >= slotOf_.size() || slotOf_[i] < 0) return;
    items_[static_cast<std::size_t>(slotOf_[i])].id = -1;
    slotOf_[i] = -1;
    ++removed_;
    if (TooLoose()) stale_ = true;
}

bool ShapeGrid::TooLoose() const {
    const std::size_t added = items_.size() - sorted_;
    return added > kLooseAllowance + gridded_ / 4 || removed_ > kLooseAllowance + items_.size() / 2;
}

ShapeGrid::Span ShapeGrid::SpanNear(float x, float y, float radius) const {
    const float reach = (radius + maxHalfExtent_) * (1 + kSlack) + kSlack * (1 + std::abs(x) + std::abs(y));
    return {Column(x - reach), Column(x + reach), Row(y - reach), Row(y + reach)};
}

int ShapeGrid::Column(float x) const { return Clamped((x - originX_) * perCell_, cols_ - 1); }

int ShapeGrid::Row(float y) const { return Clamped((y - originY_) * perCell_, rows_ - 1); }

}  // namespace engine
