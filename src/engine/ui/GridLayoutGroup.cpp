/*
 * Lays out children in equal cells. columnsFor() settles the number of columns for both steps:
 * measure() reports the size the grid asks for, and arrange() places the children within the size
 * it has got. The setters mark the layout dirty so that a change reaches both.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace wg {

void GridLayoutGroup::describe(Describe& d) {
    LayoutGroupBase::describe(d);
    d.field("cellSize", _cellSize);
    d.field("spacing", _spacing);
    d.choice("constraint", _constraint, {"flexible", "columns", "rows"});
    d.field("constraintCount", _constraintCount);
    // At least 1, because columnsFor() divides by it for fixed rows.
    _constraintCount = std::max(1, _constraintCount);
}

void GridLayoutGroup::setCellSize(Vec2 size) {
    _cellSize = size;
    Layout::markDirty();
}

void GridLayoutGroup::setSpacing(Vec2 spacing) {
    _spacing = spacing;
    Layout::markDirty();
}

void GridLayoutGroup::setConstraint(Constraint constraint, int count) {
    _constraint = constraint;
    _constraintCount = std::max(1, count);
    Layout::markDirty();
}

int GridLayoutGroup::columnsFor(int count, float width) const {
    if (count <= 0) return 1;
    switch (_constraint) {
    case Constraint::FixedColumns:
        return _constraintCount;
    case Constraint::FixedRows:
        return std::max(1, (count + _constraintCount - 1) / _constraintCount);
    case Constraint::Flexible:
        break;
    }
    float inner = width - padLeft() - padRight();
    // n cells have n - 1 gaps, so one gap is added to the width before dividing: 320 inside, with
    // cells of 100 and gaps of 10, gives 330 / 110 = 3 columns. The clamp keeps one column in a
    // grid too narrow for a cell.
    int fit = static_cast<int>(std::floor((inner + _spacing.x) / (_cellSize.x + _spacing.x)));
    return std::clamp(fit, 1, count);
}

LayoutSizes GridLayoutGroup::measure(LayoutPass&) {
    int count = static_cast<int>(LayoutPass::children(object()).size());
    auto span = [](int n, float cell, float gap) { return n <= 0 ? 0 : static_cast<float>(n) * cell + (n - 1) * gap; };
    // Free to choose, a grid would like to be square; its height follows the columns that its width holds now.
    int wideColumns = _constraint == Constraint::Flexible
                          ? static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))))
                          : std::min(columnsFor(count, 0), std::max(count, 1));
    // With 7 cells of 100 and gaps of 10, a flexible grid prefers the width of 3 columns (320),
    // but if it is now 210 wide without padding it holds 2, so it asks for 4 rows (430).
    int columnsNow = columnsFor(count, ownSize().x);
    int rows = count == 0 ? 0 : (count + columnsNow - 1) / columnsNow;
    Vec2 pad{padLeft() + padRight(), padTop() + padBottom()};
    LayoutSizes sizes;
    sizes.preferred = pad + Vec2{span(wideColumns, _cellSize.x, _spacing.x), span(rows, _cellSize.y, _spacing.y)};
    sizes.min = sizes.preferred;
    // A flexible grid can wrap down to a single column, so one cell is its least width.
    if (_constraint == Constraint::Flexible && count > 0) sizes.min.x = pad.x + _cellSize.x;
    return sizes;
}

void GridLayoutGroup::arrange(LayoutPass&) {
    auto kids = LayoutPass::children(object());
    int count = static_cast<int>(kids.size());
    if (count == 0) return;
    Vec2 own = ownSize();
    int columns = columnsFor(count, own.x);
    int rows = (count + columns - 1) / columns;
    // With fewer children than fixed columns, only the filled columns count, so the block is
    // aligned by what it shows.
    int usedColumns = std::min(columns, count);
    Vec2 block{usedColumns * _cellSize.x + (usedColumns - 1) * _spacing.x,
               rows * _cellSize.y + (rows - 1) * _spacing.y};
    Vec2 inner = own - Vec2{padLeft() + padRight(), padTop() + padBottom()};
    Vec2 align = alignmentFraction(childAlignment());
    float left = padLeft() + (inner.x - block.x) * align.x;
    float top = padTop() + (inner.y - block.y) * align.y; // from the top
    for (int i = 0; i < count; ++i) {
        float x = left + static_cast<float>(i % columns) * (_cellSize.x + _spacing.x);
        const auto row = i / columns;
        float y = top + static_cast<float>(row) * (_cellSize.y + _spacing.y);
        // y runs down from the top, but the placed rectangle is measured up from the bottom: in a
        // height of 200, a cell of 50 at y = 10 lands at 140.
        kids[static_cast<size_t>(i)]->placeInParent({x, own.y - y - _cellSize.y, _cellSize.x, _cellSize.y});
    }
}

} // namespace wg
