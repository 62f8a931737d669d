#pragma once

#include <cstddef>
#include <vector>

#include "platform/collider2d.h"

namespace engine {

// Half the width and height of a shape's axis-aligned bounds (z unused). Circles inline: the
// physics works this out for every collider that moves.
Vector3 BoxHalfExtentsOf(const WorldShape2D& box);
inline Vector3 HalfExtentsOf(const WorldShape2D& s) {
    return s.kind == WorldShape2D::Kind::Circle ? Vector3{s.radius, s.radius} : BoxHalfExtentsOf(s);
}

// The shapes of one layer in a uniform grid of cells, each shape in the cell of its centre, for
// finding the shapes near a circle without walking a tree. Cells follow the spread of the shapes
// and fit the typical one; shapes larger than a cell, and shapes added since the last rebuild,
// go to a list every query scans, and removed ones leave gaps. The grid turns stale when its
// shapes move, or when that list or the gaps grow too long, and must then be rebuilt before its
// next query.
class ShapeGrid {
public:
    struct Item {
        WorldShape2D shape;
        int id = -1;  // the owner's handle, small and non-negative; -1 marks a removed shape
    };

    bool stale() const { return stale_; }
    // Some shapes changed; the rebuild takes them afresh.
    void Invalidate() { stale_ = true; }
    // Counts shapes that queries answered another way looked at since the last rebuild; a
    // rebuild pays once they are as many as the grid holds.
    void NoteVisits(std::size_t count) { visits_ += count; }
    bool RebuildPays() const { return visits_ >= items_.size() - removed_; }

    // `item.id` must not be in the grid.
    void Add(const Item& item);
    void Remove(int id);

    // Sorts the shapes into cells again, each first taking its shape from shapeOf(id).
    template <class ShapeOf>
    void Rebuild(ShapeOf&& shapeOf) {
        pending_.clear();
        for (const Item& item : items_)
            if (item.id >= 0) pending_.push_back({shapeOf(item.id), item.id});
        SortPending();
    }

    // Calls visit(item) for every shape that may touch the circle, and for some that do not; the
    // caller makes the exact test. Each shape is visited at most once.
    template <class Visit>
    void ForEachNear(float x, float y, float radius, Visit&& visit) const {
        for (std::size_t i = gridded_; i < items_.size(); ++i)
            if (items_[i].id >= 0) visit(items_[i]);
        if (gridded_ == 0) return;
        const Span s = SpanNear(x, y, radius);
        for (int row = s.firstRow; row <= s.lastRow; ++row) {
            // The cells of a row lie side by side, so a row's stretch is one run of items.
            const std::size_t cell = static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_);
            const std::size_t first = starts_[cell + static_cast<std::size_t>(s.firstCol)];
            const std::size_t last = starts_[cell + static_cast<std::size_t>(s.lastCol) + 1];
            for (std::size_t i = first; i < last; ++i)
                if (items_[i].id >= 0) visit(items_[i]);
        }
    }

private:
    struct Span {
        int firstCol, lastCol, firstRow, lastRow;
    };
    void SortPending();
    void ChooseCells();
    void SortIntoCells();
    Span SpanNear(float x, float y, float radius) const;
    int Column(float x) const;
    int Row(float y) const;
    bool TooLoose() const;

    std::vector<Item> items_;          // gridded shapes by cell, then the scanned list
    std::vector<std::size_t> starts_;  // per cell, its first item; one more for the end
    std::vector<int> slotOf_;          // per id, its place in items_ or -1
    // A rebuild's shapes, and per shape its cell and the larger half of its bounds.
    std::vector<Item> pending_;
    std::vector<std::size_t> cellOf_;
    std::vector<float> extentOf_;
    std::vector<float> medianScratch_;
    std::size_t gridded_ = 0;
    std::size_t sorted_ = 0;  // the items placed by the last rebuild: gridded, then too large
    std::size_t removed_ = 0;
    std::size_t visits_ = 0;
    float originX_ = 0, originY_ = 0;
    float cell_ = 1;
    float perCell_ = 1;  // 1 / cell_
    float maxHalfExtent_ = 0;  // of the gridded shapes
    int cols_ = 0, rows_ = 0;
    bool stale_ = true;
};

}  // namespace engine
