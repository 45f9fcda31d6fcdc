#pragma once
// One hero card of the hero board: the hero's portrait, name, level, attack and enhancement, a level-up button
// (one level for gold; ten or a hundred through the level-up bubble), an enhancement button for enhance stones,
// and the buttons that put the hero into the deck or take it out. Until the hero is owned a lock covers the card
// and leads to the town's guild. The card's hero kind is its object's name, the kind's enumeration name: the lobby
// names each card so when it makes it, and grids and tutorials find a card by that name.
#include "foundation/Prefabs.h"
#include "gamedata/stats/MyCharacterData.h"

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <string>

struct HeroData;
class UIHeroDetailPopup;

class UIShowHeroBtn final : public wg::Component {
public:
    static constexpr const char* kTemplateName = "NewHeroUx"; // a card still so named is not set up yet
    static constexpr const char* kPreviewPath = "Frame/IMG_Icon/Hero";
    static constexpr const char* kNameTextFormat = "UI_Hero_Name_{0}";
    static constexpr const char* kLockDetailTextId = "UI_LockButtonText2";
    static constexpr const char* kGuildBldg = "bldg_guild";
    static constexpr float kLockTapGuard = 0.3f;

    void describe(wg::Describe& d) override;

    // Set-up by the lobby, after it has made the card, named it and put it into the grid.
    void InitHeroData(ePrefabs kind);
    // Redraws the whole card.
    void updateHeroData();
    // Only reads the kind from the object's name again.
    void updateHeroData2();
    ePrefabs heroKind() const { return _kind; }
    // The player's record of the card's hero; none for a kind the save does not hold.
    HeroData* record() const;

    void btnLevlup();
    void btnClickEquip();
    void btnClickRemove();
    void OnClickEnhanceUp();
    void OnClickLockHero();
    // Opens the level-up bubble at this card's level-up button.
    void ShowLevelUpBtn();
    void OnCallbackLv10();
    void OnCallbackLv100();
    void OnCallBackEnd() {}
    // Adds levels already paid for, then follows them on the card and in the detail panel.
    void LevelUp(std::int32_t plusLv);

    void refreshPriceColorText();
    void refreshStatText();
    void SetEnhanceUI();

    wg::Ref<wg::Text> _txtName, levelText, attackPowerText, enhanceLvText, _txtNeedStone;
    wg::Ref<wg::Object> levelupOnBtnObj, equipBtnObj, removeBtnObj, fixedBtnObj, lockObj;
    wg::Ref<wg::Button> lockHeroBtn;
    wg::Ref<wg::Text> lockNameText, lockDetailText;
    wg::Ref<wg::Button> _btnEnhanceUp;
    wg::Ref<wg::Object> _goStoneLock;
    wg::Ref<wg::Text> _txtStoneLock;
    std::string _sprGrayBtn; // the enhancement button's face when unaffordable

    wg::Weak<wg::Text> levelupOnCostText;
    wg::Weak<UIHeroDetailPopup> detailPopupObj; // the lobby's hero detail panel, found when first needed
    // Made with the card: the lobby may draw a card before the card has woken.
    std::unique_ptr<MyCharacterData> _myHeroDt = std::make_unique<MyCharacterData>();
    std::int32_t myLv = 0;
    std::int32_t levelupCost = 0;
    std::int32_t heroEnhanceLv = 0;
    bool _lockBtn = false;

protected:
    void awake() override;
    void onEnable() override;

private:
    UIHeroDetailPopup* detailPopup();
    bool isPaladin() const { return _kind == ePrefabs::Paladin; }
    void startPreview();
    void showDeckButtons(const HeroData& hero);
    void afterLevels();

    ePrefabs _kind = ePrefabs::None;
};
