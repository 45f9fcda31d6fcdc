#pragma once
// Keeps its object, and everything under it, across scene loads. Only roots are kept, so the object becomes one.
#include "engine/scene/Component.h"

class CMDontDestroyOnLoad final : public wg::Component {
protected:
    void awake() override;
};
