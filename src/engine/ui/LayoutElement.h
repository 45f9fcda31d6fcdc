#pragma once
// Overrides the sizes that an object asks of the layout (a negative value leaves that one as measured), or takes
// the object out of its parent's layout altogether.
#include "engine/scene/Component.h"
#include "engine/ui/Layout.h"

namespace wg {

class LayoutElement final : public Component {
public:
    void describe(Describe& d) override;
    bool ignoreLayout() const { return _ignoreLayout; }
    void setIgnoreLayout(bool ignore);
    void setPreferredSize(Vec2 size);
    void applyTo(LayoutSizes& sizes) const;

protected:
    void onEnable() override { Layout::markDirty(); }
    void onDisable() override { Layout::markDirty(); }

private:
    static constexpr float kUnset = -1;
    bool _ignoreLayout = false;
    Vec2 _min{kUnset, kUnset}, _preferred{kUnset, kUnset}, _flexible{kUnset, kUnset};
};

} // namespace wg
