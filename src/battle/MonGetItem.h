#pragma once
// The little pop-up that shows what a fallen enemy dropped: the item's icon jumps from above the body to it
// with its count, then hides. A pooled battle object, taken from the pool at the body's position.
#include "units/core/CONEntity.h"

#include "engine/core/Handle.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <string>

namespace wg {
class SpriteRenderer;
}

class MonGetItem final : public CONEntity {
public:
    static constexpr float kIconScale = 1.5f;
    static constexpr float kJumpHeight = 2.5f;
    static constexpr float kJumpSeconds = 1.3f; // at play speed 1; longer at higher speeds, as the look was tuned

    void describe(wg::Describe& d) override;
    // Shows item iNo with "+cnt".
    void GetItem(std::int32_t iNo, std::int32_t cnt);

    wg::Ref<wg::Object> _itemTs;
    wg::Weak<wg::SpriteRenderer> _itemSpr;
    wg::Ref<wg::WorldText> _txtCnt;

protected:
    void awake() override;

private:
    std::string _countText;
    wg::Vec3 _itemStart; // where the icon starts each hop, above the body
};
