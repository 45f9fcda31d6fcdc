#pragma once
// The detail popup of an item, jewel or unidentified piece, opened by a tap on a cell or an equipped slot of the
// item board. It shows the rolled options and the enhance button of a known piece, what a jewel adds, or the
// identify button of an unknown piece; the discard button hands over to the confirmation. It keeps where the
// item lies, not a copy, so that what it changes is the item in the player's store.
#include "collection/items/ItemRules.h"
#include "foundation/UIPopup.h"

#include "engine/scene/Describe.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cstdint>

class UIItemInfoPopup final : public UIPopup {
public:
    static constexpr float kIdentifyBarSeconds = 1.2f, kIdentifySeconds = 1.7f;

    void describe(wg::Describe& d) override;
    void OnCloseFunc() override;

    void ShowItemPopup(const itemrules::ItemPlace& place);
    void OnClickEnhance();
    void OnClickUnknown();
    void OnClickRemoveItem();
    void IdentifyComplete();
    // Whether the failure or the success effect of an enhancement is still playing.
    bool effIsPlaying() const;

    wg::RefList<wg::Image> _imgList;
    wg::RefList<wg::Text> _txtName, _txtOptionList, _txtGemOptionList;
    wg::Ref<wg::Object> _ratingStarList;
    wg::Ref<wg::Text> _txtType, _txtNeedStone, _txtPercent, _txtRating, _needTowerGem, _txtIdentifyGold;
    wg::Ref<wg::Button> _enhanceBtn, _identifyButton, _removeButton;
    wg::RefList<wg::Object> _layout, _particle;
    wg::Ref<wg::Object> _identifyParicle, _identifyIcon;
    wg::Ref<wg::Slider> _slider;
    wg::Ref<wg::Image> _btnImg, _itemBg1, _itemBg2, _btnIdentify;

    std::int32_t _typeIdx = 0;
    float _upgradePercent = 0;
    bool _tweening = false;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    Item* item() const;
    void LayoutActive(const Item& item);
    void fillEquipment(const Item& item);
    void fillJewel(const Item& item);
    void fillPrices(const Item& item);
    std::string itemName(const Item& item) const;
    void playEffect(std::size_t which);

    itemrules::ItemPlace _place;
    int _identifyRun = 0; // bumped when closing, so that a running identification finds itself stale
};
