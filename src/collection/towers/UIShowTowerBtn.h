#pragma once
// One tower card of the tower board: the tower's animated picture, name, star grade, level, attack power and
// enhancement level, a level-up button (one level for gold; ten or a hundred through the level-up bubble), an
// enhancement button for enhance stones, and the buttons that start placing the tower on a castle slot or take
// it off its slot. The card's tower kind is its object's name, the kind's enumeration name, which the lobby
// gives it when it makes the card.
#include "foundation/Prefabs.h"
#include "gamedata/stats/MyCharacterData.h"

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <string>

struct TowerData;
class UITowerDetailPopup;

class UIShowTowerBtn final : public wg::Component {
public:
    static constexpr const char* kTemplateName = "NewTowerUx"; // a card still so named is not set up yet
    static constexpr const char* kPreviewPath = "Frame/IMG_Icon/Tower";
    static constexpr const char* kNameTextPrefix = "UI_Tower_Name_";

    void describe(wg::Describe& d) override;

    void InitTowerData(ePrefabs kind);
    void updateTowerData();
    // The player's record of the card's tower; none for a kind the save does not hold.
    TowerData* record() const;

    void btnLevlup();
    void btnClickEquip();
    void btnClickRemove();
    void OnClickEnhanceUp();
    void ShowLevelUpBtn();
    void OnCallbackLv10();
    void OnCallbackLv100();
    void OnCallBackEnd() {}
    void LevelUp(std::int32_t plusLv);

    wg::Ref<wg::Text> _txtTowerName, levelText, attackPowerText, enhanceLvText, _txtNeedStone;
    wg::Ref<wg::Object> starGradeObj, levelupOnBtnObj, equipBtnObj, removeBtnObj;
    wg::Ref<wg::Button> _btnEnhance;
    wg::Ref<wg::Object> _goStoneLock;
    wg::Ref<wg::Text> _txtStoneLock;
    std::string _sprGrayBtn;

    wg::Weak<wg::Text> levelupOnCostText;
    std::unique_ptr<MyCharacterData> _myTowerDt = std::make_unique<MyCharacterData>();
    std::int32_t myLv = 0;
    std::int32_t levelupCost = 0;
    double towerEnhanceLv = 0;
    wg::Weak<UITowerDetailPopup> detailPopupObj;

protected:
    void awake() override;
    void onEnable() override;

private:
    void readKind();
    void startPreview();
    void showStars(std::int32_t grade);
    void refreshPrices(TowerData& tower);
    // What every bought level changes: the detail popup, the tower on its slot, the price, the save.
    void afterLevels();
    UITowerDetailPopup* detailPopup();

    ePrefabs _kind = ePrefabs::None;
};
