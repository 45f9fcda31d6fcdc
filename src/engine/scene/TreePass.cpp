#include "engine/scene/TreePass.h"

#include "engine/core/Check.h"

#include <array>
#include <typeindex>
#include <unordered_map>

namespace wg {

namespace {

struct Passes {
    std::array<TreePass::Test, kMaxTreePasses> tests{};
    int count = 0;
};

Passes& passes() {
    static Passes defined; // on first use, as the passes are defined by static initialisers of other files
    return defined;
}

} // namespace

TreePass::TreePass(Test test) {
    Passes& all = passes();
    WG_CHECK(all.count < kMaxTreePasses, "too many tree passes");
    _index = all.count;
    all.tests[static_cast<size_t>(all.count++)] = test;
}

// A pass's test asks after the component's type alone, so each type is tested once: a screen of thousands of
// components would otherwise pay a cast for every pass on every one of them.
uint8_t TreePass::passesOf(Component& c) {
    static std::unordered_map<std::type_index, uint8_t> byType;
    auto [it, added] = byType.try_emplace(std::type_index(typeid(c)), 0);
    if (!added) return it->second;
    const Passes& all = passes();
    unsigned mask = 0;
    for (int i = 0; i < all.count; ++i)
        if (all.tests[static_cast<size_t>(i)](c)) mask |= 1u << i;
    it->second = static_cast<uint8_t>(mask);
    return it->second;
}

void TreePass::gather(const Object& o, std::vector<Component*>& out) const {
    if (!o.activeInHierarchy() || !holds(o)) return;
    for (auto& c : o.components())
        if (has(*c) && c->isActiveAndEnabled()) out.push_back(c.get());
    for (auto& child : o.children()) gather(*child, out);
}

} // namespace wg
