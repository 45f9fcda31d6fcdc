#pragma once
// The two storage extensions, both paid by watching advertisements: the panel that covers the first locked
// storage page of the items or jewels tab (each tap shows an interstitial and counts down; at the last count a
// rewarded video opens the page), and the popup that raises the box storage one step per rewarded video. The
// popup shows a price in gold, wood and jewels that it never takes.
#include "foundation/UIPopup.h"

#include "engine/scene/Component.h"
#include "engine/scene/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UIStorageSlotAdd final : public wg::Component {
public:
    void describe(wg::Describe& d) override;
    // Shown exactly over the first locked page of the board's tab; the text counts the advertisements left.
    void Init();
    void OnClickExtension();
    void rewardDone();
    void SetTextColor() {}

    wg::Ref<wg::Text> _txtAdsCnt, _txtGold, _txtWood, _txtJewel;
    bool _needCheck = false;
};

class UIBoxStoragePopup final : public UIPopup {
public:
    void describe(wg::Describe& d) override;
    void SetTextColor();
    void OnClickExtension();
    void RewardDone();

    wg::Ref<wg::Text> _txtGold, _txtWood, _txtJewel, _txtBTN, _txtUpgrade;
    wg::Ref<wg::Image> _btnImg;
    bool _needCheck = false;
    static constexpr wg::Color ON_COLOR{0.28627452f, 0.27058825f, 0.25490198f, 1};

protected:
    void awake() override;
    void onEnable() override;
};
