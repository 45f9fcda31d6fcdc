/*
 * Sets the count text and icon for one drop, hops the icon to the pop-up's own position, then
 * switches both off when the hop completes. Waking records the icon's local start position, which
 * each later call to GetItem reuses.
 */
#include "battle/MonGetItem.h"

#include "foundation/MGRes.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Tween.h"

#include <fmt/format.h>

void MonGetItem::describe(wg::Describe& d) {
    CONEntity::describe(d);
    d.ref("_itemTs", _itemTs);
    d.ref("_txtCnt", _txtCnt);
}

void MonGetItem::awake() {
    CONEntity::awake();
    if (wg::Object* item = _itemTs.get()) {
        _itemSpr = item->getComponent<wg::SpriteRenderer>();
        _itemStart = item->localPosition();
    }
}

void MonGetItem::GetItem(std::int32_t iNo, std::int32_t cnt) {
    _countText = fmt::format("+{0}", cnt);
    if (wg::WorldText* count = _txtCnt.get()) count->setText(_countText);
    wg::Object* item = _itemTs.get();
    if (!item) return;
    // The previous hop moved the icon away from its start, so a reused pop-up must put it back
    // before the next jump begins.
    item->setLocalPosition(_itemStart);
    item->setLocalScale({kIconScale, kIconScale});
    item->setActive(true);
    if (wg::SpriteRenderer* icon = _itemSpr.get()) icon->sprite = MGRes::Instance().GetItemSprite(iNo);
    const wg::Vec3 origin = object().position();
    // Held weakly because the icon may be destroyed before the tween completes; the callback then
    // skips it and only parks the pop-up.
    wg::Weak<wg::Object> shown = item;
    // Parked once the icon has landed, so that the pool hands the pop-up out again instead of making more.
    wg::Tween::jump(*item, {origin.x, origin.y}, kJumpHeight, 1, kJumpSeconds * wg::Time::timeScale())
        .link(this)
        .onComplete(this, [this, shown] {
            if (wg::Object* done = shown.get()) done->setActive(false);
            setActive(false);
        });
}
