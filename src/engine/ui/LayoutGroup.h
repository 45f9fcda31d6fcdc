#pragma once
// Layout groups that place their children in a row or a column: padding, spacing, the alignment of the children
// within the free space, and whether the group sets its children's sizes (and stretches them to fill).
#include "engine/scene/Component.h"
#include "engine/ui/Layout.h"

#include <vector>

namespace wg {

class RectTransform;

// Padding and alignment, shared by every layout group.
class LayoutGroupBase : public Component, public ILayoutGroup {
public:
    void describe(Describe& d) override;
    float padLeft() const { return _padding[0]; }
    float padRight() const { return _padding[1]; }
    float padTop() const { return _padding[2]; }
    float padBottom() const { return _padding[3]; }
    ChildAlignment childAlignment() const { return _alignment; }
    void setPadding(float left, float right, float top, float bottom);

protected:
    void onEnable() override { Layout::markDirty(); }
    void onDisable() override { Layout::markDirty(); }
    Vec2 ownSize() const;

private:
    float _padding[4] = {0, 0, 0, 0}; // left, right, top, bottom
    ChildAlignment _alignment = ChildAlignment::UpperLeft;
};

class LinearLayoutGroup : public LayoutGroupBase {
public:
    void describe(Describe& d) override;
    LayoutSizes measure(LayoutPass& pass) override;
    void arrange(LayoutPass& pass) override;
    void setSpacing(float spacing);
    void setControl(bool width, bool height);
    void setExpand(bool width, bool height);

protected:
    explicit LinearLayoutGroup(int axis) : _axis(axis) {}

private:
    bool control(int axis) const { return axis == 0 ? _controlWidth : _controlHeight; }
    bool expand(int axis) const { return axis == 0 ? _expandWidth : _expandHeight; }
    std::vector<float> mainSizes(const std::vector<LayoutSizes>& sizes, float inner) const;
    int _axis; // 0: a row, 1: a column
    float _spacing = 0;
    bool _controlWidth = false, _controlHeight = false;
    bool _expandWidth = false, _expandHeight = false;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

} // namespace wg
