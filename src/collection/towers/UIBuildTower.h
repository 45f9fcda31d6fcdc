#pragma once
// The tower building popup: the towers of one colour at a time under five colour tabs, six cells a colour (two
// families of three grades), a large preview with the chosen tower's base stats, and the price of building it
// in wood, jewels and tower gems. A grade 2 or 3 cell opens once the grade below is owned. It also tells, on its
// tabs and through the lobby, whether any tower can be built now. One instance, made once beside the lobby.
#include "foundation/UIPopup.h"

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/core/Handle.h"
#include "engine/scene/Describe.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

class UIBuildTower;

// One cell of the grid: a tower kind's idle figure, its lock, its badge and the lines that tell it is owned.
class UITowerCell final : public wg::Component {
public:
    static constexpr const char* kEmpty = "null";

    void describe(wg::Describe& d) override;
    void SetCell(const std::string& indexName);
    void BuyCheck();
    void RemoveCell();
    // Whether the grade below this cell's tower is owned (always, for grade 1).
    bool lowerGradeOwned() const;

    wg::Ref<wg::SkeletonGraphic> _spine;
    wg::Ref<wg::Object> _lock, _newIcon, _haveLine, _line;
    std::int32_t _idx = 0;
    std::string _indexName = kEmpty;
    wg::Weak<wg::Button> _btn;
    wg::Weak<UIBuildTower> _csBuildTower;
    bool _have = true; // true while the kind is NOT owned
    std::int32_t _needGemIdx = 0;

protected:
    void awake() override;
};

class UIBuildTower final : public UIPopup {
public:
    static constexpr std::int32_t kCells = 6;
    static constexpr std::int32_t kTabs = 5;

    void describe(wg::Describe& d) override;

    void Init();
    void MakeCell();
    void OnClickTab(std::int32_t tab);
    void OnClickCell(UITowerCell* cell);
    void SetText();
    void OnClickBuy();
    void UpdateRes();
    bool NewTowerCheck();
    static std::string GetTowerType(std::int32_t idx);
    static std::int32_t GetNeedGemIdx(std::int32_t tabIdx, std::int32_t cellIdx);
    static std::int32_t GetNeedGemCnt(const std::string& indexName);
    static std::int32_t GetNeedStoneCnt(const std::string& indexName);
    static std::int32_t GetTypeToTabIdx(const std::string& type);
    // Whether a kind's wood, jewels and gems are all in stock now.
    static bool canPay(const std::string& indexName, std::int32_t gemIdx);

    wg::RefList<UITowerCell> _cellList;
    std::int32_t _tabIdx = 0;
    wg::RefList<wg::Button> _tabList;
    wg::RefList<wg::Object> _tabNewIcon;
    wg::Ref<wg::Object> _tabSelect, _towerSelect;
    wg::Ref<wg::SkeletonGraphic> _spine;
    wg::Ref<wg::Text> _txtDamage, _txtSpeed, _txtRange, _txtTarget, _txtTargetCnt;
    wg::Ref<wg::Image> _imgGem;
    wg::Ref<wg::Text> _txtGemCnt, _txtGrade, _txtNeedWood, _txtNeedJewel;
    wg::Ref<wg::Text> _txtName, _txtDesc, _txtType, _txtBtn;
    wg::Ref<wg::Button> _btnBuy;
    wg::Weak<UITowerCell> _selectCell;
    wg::Ref<wg::Object> _particle, _goGemUI1, _goGemUI2;

protected:
    void awake() override;
    void onEnable() override;
    void start() override;

private:
    void showStats(const std::string& kind);
    void showGemIcon(const UITowerCell& cell);
    bool buyButtonBlue() const;
    bool _cellsMade = false;
};

// A short announcement of one tower kind with an animation; nothing in the game shows it.
class UIPopupTowerBuild final : public UIPopup {
public:
    void describe(wg::Describe& d) override;
    void updateTowerBuildPopup(std::int32_t eTowerKind);
    void OnCloseFunc() override;

    wg::Ref<wg::Text> _towerTitleText, _towerNameText;
    wg::Ref<wg::SkeletonGraphic> _sg;
    wg::Weak<wg::Animator> _Ani; // its own, found when it is first shown
    std::string _mySb;

protected:
    void onEnable() override;
};
