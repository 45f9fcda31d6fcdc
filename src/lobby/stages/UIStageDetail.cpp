/*
 * Shows what a stage offers before it is played, and starts it. Init either passes a cleared stage
 * with a waiting chest on to the box popup or fills this one from the table row and the cell's
 * progress. The stage number it stores is what the start button later uses, so Init has to run
 * before a start. The texts and pictures are split over three helpers, for gems, amounts and kind,
 * which share the row and the cleared state taken once in Init.
 */
#include "lobby/stages/UIStageDetail.h"

#include "battle/MGGame.h"
#include "battle/MGStage.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGRes.h"
#include "foundation/Util.h"
#include "gamedata/player/UserStageData.h"
#include "gamedata/player/records/HeroData.h"
#include "gamedata/tables/DBLoader.h"
#include "gamedata/tables/WaveRecords.h"
#include "lobby/LobbyShared.h"
#include "lobby/UIRootTopBar.h"
#include "lobby/stages/StageLooks.h"
#include "lobby/stages/StageRules.h"
#include "lobby/stages/UIMap.h"
#include "lobby/stages/UIStageCell.h"
#include "lobby/stages/UIStageGetBox.h"

#include "engine/animation/SkeletonGraphic.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using lobby::setShown;
using lobby::setText;

namespace {
// A cost of 5 reads "-5".
constexpr const char* kCostForm = "-{0}";
} // namespace

void UIStageDetail::describe(wg::Describe& d) {
    UIPopup::describe(d);
    d.ref("_txtTitle", _txtTitle);
    d.ref("_txtGold", _txtGold);
    d.ref("_txtRes", _txtRes);
    d.ref("_txtStone", _txtStone);
    d.ref("_txtExp", _txtExp);
    d.ref("_txtNeed", _txtNeed);
    d.ref("_txtInfo", _txtInfo);
    d.ref("_imgStar", _imgStar);
    d.ref("_imgFlag", _imgFlag);
    d.ref("_imgBox", _imgBox);
    d.ref("_goBattle", _goBattle);
    d.ref("_goBoss", _goBoss);
    d.ref("_goNotGem", _goNotGem);
    d.ref("_spine", _spine);
    d.refs("_imgGemList", _imgGemList);
    d.ref("_uiGetBox", _uiGetBox);
    d.action("OnClickStart", [this] { OnClickStart(); });
}

void UIStageDetail::Init(std::int32_t stage, UIStageCell* cell) {
    RowRef<StageDt> row = DBLoader::GetStageData(stage);
    if (!cell || !row) return;
    // Asked before this popup is activated or its stage number changes, so a waiting chest leaves
    // the detail as it was. Both -1 arguments mean "none": the box popup takes the chest's number
    // from the cell, and no star box is involved.
    if (cell->chestWaiting()) {
        if (UIStageGetBox* box = _uiGetBox.get()) box->Init(-1, cell, -1, true, 0);
        return;
    }
    showGems(*row);
    object().setActive(true);
    if (UIMap* map = GameSceneClass::_gUIMap.get(); map && _imgFlag) _imgFlag->setSprite(map->flagSprite());
    _cell = wg::Weak<UIStageCell>(cell);
    _stage = stage;
    const bool cleared = cell->cleared();
    showAmounts(*row, cleared);
    setText(_txtTitle.get(), stages::stageName(*row));
    // The cost follows the selected difficulty alone, not the stage.
    setText(_txtNeed.get(), wg::formatText(kCostForm, {std::int64_t{stages::stageCost(UserStageData::_selectDiff)}}));
    setText(_txtInfo.get(), "");
    showKind(*cell, *row, cleared);
}

void UIStageDetail::showGems(const StageDt& row) {
    setShown(_goNotGem.get(), row.GetGemList.empty());
    // Walks the picture slots rather than the gems, so that slots left over from a stage with more
    // gems are switched off. With five slots and three gems, slots 0 to 2 show and 3 and 4 hide;
    // gems beyond the last slot are not drawn.
    for (std::size_t k = 0; k < _imgGemList.size(); ++k) {
        wg::Image* gem = _imgGemList[k];
        if (!gem) continue;
        const bool shown = k < row.GetGemList.size();
        gem->object().setActive(shown);
        if (shown && MGRes::exists()) gem->setSprite(MGRes::Instance().GetItemSprite(row.GetGemList[k]));
    }
}

void UIStageDetail::showAmounts(const StageDt& row, bool cleared) {
    const stages::StageAmounts amounts = stages::shownAmounts(row, cleared);
    setText(_txtGold.get(), Util::GetNumberByKMBT(amounts.gold));
    setText(_txtRes.get(), wg::formatNumber(std::int64_t{amounts.res}));
    setText(_txtStone.get(), wg::formatNumber(std::int64_t{amounts.stones}));
    setText(_txtExp.get(), wg::formatNumber(std::int64_t{amounts.exp}));
    // The star stays grey until the stage is cleared.
    if (_imgStar) _imgStar->setGrey(!cleared);
}

// Hides every kind picture first, because the popup is reused between stages, then picks one text
// and one picture. The battle pair is the default, and a case that fails its conditions falls back
// to it.
void UIStageDetail::showKind(const UIStageCell& cell, const StageDt& row, bool cleared) {
    setShown(_imgBox ? &_imgBox->object() : nullptr, false);
    setShown(_goBoss.get(), false);
    setShown(_goBattle.get(), false);
    if (_spine) _spine->object().setActive(false);
    const char* info = "UI_Stage_04";
    wg::Object* picture = _goBattle.get();
    // The chest is announced only before the clear; a cleared stage of this type shows the battle
    // picture. A boss stays a boss after its clear.
    if (cell._type == eStageType::BOX && !cleared) {
        info = "UI_Stage_01";
        picture = _imgBox ? &_imgBox->object() : nullptr;
        if (_imgBox && MGRes::exists()) _imgBox->setSprite(MGRes::Instance().GetItemSprite(row.StageRewardChest));
    } else if (cell._type == eStageType::BOSS) {
        info = "UI_Stage_03";
        picture = _goBoss.get();
    } else if (cell._type == eStageType::HERO) {
        const HeroData* hero = stages::rewardHero(row);
        // The hero is announced only while it can still be won: not owned and the stage not
        // cleared. The silhouette then takes the place of the picture, which is why that becomes
        // null.
        if (hero && !hero->_bOwned && !cleared && _spine) {
            info = "UI_Stage_02";
            picture = nullptr;
            stages::showSilhouette(*_spine, row);
        }
    }
    setShown(picture, true);
    setText(_txtInfo.get(), Global::getText(info));
}

void UIStageDetail::OnClickStart() {
    lobby::playSound(stages::kClickSound);
    // When the stage can't start, the tap leads to the top bar's stamina action and the popup
    // stays open for another try.
    if (!stages::startStage(_stage)) {
        if (UIRootTopBar* bar = GameSceneClass::_gTopBarUiRoot.get()) bar->OnClickStamina();
        return;
    }
    // Reached only after a successful start; the map and this popup are hidden before the match is
    // set going.
    if (UIMap* map = GameSceneClass::_gUIMap.get()) map->object().setActive(false);
    object().setActive(false);
    if (MGStage* stage = MGGame::castleSide()) stage->runMatchStart(MGStage::eMatchStart::Stage);
}
