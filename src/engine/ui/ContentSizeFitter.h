#pragma once
// Sizes its own object to what the object asks for: the sizes its layout group measures from the children, or
// its text's. Each axis may stay as it is, take the minimum or take the preferred size.
#include "engine/scene/Component.h"
#include "engine/ui/Layout.h"

namespace wg {

class ContentSizeFitter final : public Component, public ILayoutSelf {
public:
    enum class Fit { Unconstrained, Min, Preferred };
    void describe(Describe& d) override;
    void fit(LayoutPass& pass) override;
    void setFit(Fit horizontal, Fit vertical);

protected:
    void onEnable() override { Layout::markDirty(); }
    void onDisable() override { Layout::markDirty(); }

private:
    Fit _horizontal = Fit::Unconstrained, _vertical = Fit::Unconstrained;
};

} // namespace wg
