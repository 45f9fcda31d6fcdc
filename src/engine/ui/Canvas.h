#pragma once
// The root of an interface tree: a screen-space overlay that fills the 1280 x 720 canvas. Canvases draw, and take
// hits, in their sorting order (higher on top), those of one order in tree order. A canvas inside another
// interface tree is a part of that tree and keeps no order of its own.
#include "engine/scene/Component.h"

#include <vector>

namespace wg {

class Canvas final : public Component {
public:
    void describe(Describe& d) override;
    int sortingOrder() const { return _sortingOrder; }
    void setSortingOrder(int order) { _sortingOrder = order; }

    // The live root canvases of a world, in drawing order.
    static std::vector<Canvas*> roots(const World& world);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool isRoot() const;
    int _sortingOrder = 0;
};

} // namespace wg
