#pragma once
// A pass of the frame that visits the live components of one kind in tree order: the skeletons, the animators,
// the world's drawables. A component is sorted into the passes once, when it is added to its object, and every
// object counts the members of each pass on it and below it, so that a pass skips the branches that hold none and
// tests no component that is not a member.
#include "engine/scene/Object.h"

#include <vector>

namespace wg {

class TreePass {
public:
    using Test = bool (*)(Component&);

    // A pass is defined once for its kind, at static initialisation, before any component exists. Its test looks
    // at the component's type and nothing else: the answer is kept for each type.
    explicit TreePass(Test test);

    // Appends the live members on `o` and below it in tree order, parents before children.
    void gather(const Object& o, std::vector<Component*>& out) const;
    // Whether `o` or anything below it holds a member, live or not.
    bool holds(const Object& o) const { return o.treePassCount(_index) > 0; }
    bool has(const Component& c) const { return (c.treePasses() & bit()) != 0; }

    // The passes a component belongs to, as a mask of their indices.
    static uint8_t passesOf(Component& c);

private:
    uint8_t bit() const { return static_cast<uint8_t>(1u << _index); }
    int _index;
};

} // namespace wg
