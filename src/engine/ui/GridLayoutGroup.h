#pragma once
// Places its children in cells of one size, row by row from the upper left, as many to a row as fit (or a fixed
// number of columns or rows), the whole block aligned within the padding.
#include "engine/ui/LayoutGroup.h"

namespace wg {

class GridLayoutGroup final : public LayoutGroupBase {
public:
    enum class Constraint { Flexible, FixedColumns, FixedRows };
    void describe(Describe& d) override;
    LayoutSizes measure(LayoutPass& pass) override;
    void arrange(LayoutPass& pass) override;
    void setCellSize(Vec2 size);
    void setSpacing(Vec2 spacing);
    void setConstraint(Constraint constraint, int count);

private:
    int columnsFor(int count, float width) const;
    Vec2 _cellSize{100, 100};
    Vec2 _spacing;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

} // namespace wg
