/*
 * Draws one stage of the map from three sources: the table row cached by lookUp, the player's
 * record fetched anew at each question, and the reachable flag set from outside. Init runs the
 * passes in a fixed order: the reset hides the icons and greys the cell, the row then picks an
 * icon, and the record has the last word on colour, flag and glow. A cleared cell also opens its
 * followers through the map. A tap hands the cell itself to the stage detail, which asks it about
 * its progress.
 */
#include "lobby/stages/UIStageCell.h"

#include "foundation/EnumNames.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGRes.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserStageData.h"
#include "gamedata/player/records/HeroData.h"
#include "gamedata/tables/DBLoader.h"
#include "gamedata/tables/WaveRecords.h"
#include "lobby/LobbyShared.h"
#include "lobby/stages/StageLooks.h"
#include "lobby/stages/UIMap.h"
#include "lobby/stages/UIStageDetail.h"
#include "units/heroes/CONHero.h"

#include "engine/animation/SkeletonGraphic.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using lobby::setShown;

namespace {

void show(wg::Image* image, bool shown) {
    if (image) image->object().setActive(shown);
}

UIMap* stageMap() { return GameSceneClass::_gUIMap.get(); }

} // namespace

void UIStageCell::describe(wg::Describe& d) {
    d.field("_idx", _idx);
    d.field("_openWaveIdx", _openWaveIdx);
    d.ref("_imgBall", _imgBall);
    d.ref("_imgBattle", _imgBattle);
    d.ref("_imgBoss", _imgBoss);
    d.ref("_imgBox", _imgBox);
    d.ref("_imgStar", _imgStar);
    d.ref("_imgFlag", _imgFlag);
    d.ref("_imgDps", _imgDps);
    d.ref("_txtStageName", _txtStageName);
    d.ref("_txtDps", _txtDps);
    d.ref("_spineHero", _spineHero);
    d.ref("_goLight", _goLight);
    d.ref("_btnStartStage", _btnStartStage);
    d.action("OnClickLevelBall", [this] { OnClickLevelBall(); });
}

void UIStageCell::awake() {
    lobby::rebind(_btnStartStage.get(), this, [this] { OnClickLevelBall(); });
    show(_imgStar.get(), false);
}

void UIStageCell::onEnable() {
    // Stage numbers start at 1; a cell still at 0 has no stage yet and is left undrawn.
    if (_idx > 0) Init();
}

void UIStageCell::lookUp() { _gdeData = DBLoader::GetStageData(_idx); }

StageData* UIStageCell::stageData() const { return UserStageData::GetStageData(_idx); }

// A stage without a record counts as not cleared.
bool UIStageCell::cleared() const {
    const StageData* record = stageData();
    return record && record->_clear;
}

// Needs the row as well as the record: a cleared stage whose row holds -1 for the chest has
// nothing waiting, and neither has one whose chest was taken.
bool UIStageCell::chestWaiting() const {
    const StageData* record = stageData();
    return _gdeData && _gdeData->StageRewardChest != kNoChest && record && record->_clear && !record->_rewarded;
}

// Stores the flag and refreshes the row but draws nothing; the picture changes with the next Init
// or SetWhiteColor.
void UIStageCell::SetData(bool open) {
    _open = open;
    lookUp();
}

void UIStageCell::Init() {
    lookUp();
    // Sets the ball's sprite and size. The grey it removes comes back in CellReset, and
    // SetStageData decides at the end whether it goes for good.
    SetWhiteColor();
    CellReset();
    SetGdeData();
    SetStageData();
}

// Covers the ball and the three kind icons; the flag, the glow and the hero figure keep their own
// looks.
void UIStageCell::setGrey(bool grey) {
    for (wg::Image* image : {_imgBattle.get(), _imgBall.get(), _imgBox.get(), _imgBoss.get()})
        if (image) image->setGrey(grey);
}

void UIStageCell::SetWhiteColor() {
    setGrey(false);
    wg::Image* ball = _imgBall.get();
    if (!ball || !MGRes::exists()) return;
    // Only a stage that is reachable and not yet cleared gets the selected ball at 1.2 times the
    // size. Clearing it brings back the plain ball at scale 1, so the scale is written in both
    // cases.
    const bool current = _open && !cleared();
    ball->setSprite(current ? MGRes::Instance()._stageSelectBall : MGRes::Instance()._stageBall);
    const float scale = current ? kCurrentBallScale : 1;
    ball->object().setLocalScale({scale, scale});
}

void UIStageCell::CellReset() {
    show(_imgBoss.get(), false);
    show(_imgBox.get(), false);
    show(_imgBattle.get(), false);
    if (_spineHero) _spineHero->object().setActive(false);
    setGrey(true);
}

void UIStageCell::SetGdeData() {
    _type = eStageType::BATTLE;
    if (!_gdeData) return;
    const StageDt& row = *_gdeData;
    // Wave 10 leaves 0 when divided by 5 and is a boss wave; wave 12 leaves 2 and is not.
    if (row.LoadWave % kBossEvery == 0) {
        _type = eStageType::BOSS;
        show(_imgBoss.get(), true);
    }
    if (row.StageRewardChest != kNoChest) {
        _type = eStageType::BOX;
        show(_imgBox.get(), true);
        if (_imgBox && MGRes::exists()) _imgBox->setSprite(MGRes::Instance().GetItemSprite(row.StageRewardChest));
    }
    // The checks run from weak to strong, each overwriting the type: a chest outranks a boss and a
    // hero outranks both. The stage detail reads this single result, so a new kind has to take its
    // place in the order.
    if (!row.StageRewardHero.empty()) {
        _type = eStageType::HERO;
        SetHeroSpine();
    }
    if (_type == eStageType::BATTLE) show(_imgBattle.get(), true);
    lobby::setText(_txtStageName.get(), stages::stageName(row));
    lobby::setText(_txtDps.get(), wg::formatNumber(std::int64_t{row.StagePowerStat}));
}

void UIStageCell::SetHeroSpine() {
    if (!_gdeData) return;
    const HeroData* hero = stages::rewardHero(*_gdeData);
    // A hero the player already owns, or one that can't be found, is shown as a plain battle. The
    // type stays HERO, so the stage detail makes its own check of ownership.
    if (!hero || hero->_bOwned) {
        if (_spineHero) _spineHero->object().setActive(false);
        show(_imgBattle.get(), true);
        return;
    }
    if (wg::SkeletonGraphic* figure = _spineHero.get()) stages::showSilhouette(*figure, *_gdeData);
}

void UIStageCell::SetStageData() {
    if (_imgFlag) _imgFlag->object().setActive(false);
    setShown(_goLight.get(), false);
    const StageData* record = stageData();
    // Being reachable is enough for colour, even with no record; a stage that is neither open nor
    // cleared stays grey from CellReset.
    if (_open || cleared()) setGrey(false);
    if (!record || !record->_clear) return;
    const bool chest = _gdeData && _gdeData->StageRewardChest != kNoChest;
    // Nothing is left to collect when the stage has no chest or its chest was taken, and the flag
    // then stands for the clear. Otherwise the box stays visible and glows until it is claimed.
    if (!chest || record->_rewarded) {
        if (_imgFlag && stageMap()) {
            _imgFlag->setSprite(stageMap()->flagSprite());
            _imgFlag->object().setActive(true);
        }
        show(chest ? _imgBox.get() : nullptr, false);
        if (!chest) {
            show(_imgBattle.get(), false);
            show(_imgBoss.get(), false);
        }
    } else {
        show(_imgBox.get(), true);
        setShown(_goLight.get(), true);
    }
    // Hidden for a cleared stage even if SetHeroSpine has just shown the silhouette, which is why
    // this pass must come after SetGdeData.
    if (_spineHero) _spineHero->object().setActive(false);
    UIMap* owner = stageMap();
    if (!owner) return;
    // Followers get only the flag and a new ball, not a full Init. Init never resets the flag, so
    // a follower drawn later in the same round still counts as open.
    for (int position : _openWaveIdx)
        if (UIStageCell* next = owner->GetStageCell(position, true)) {
            next->_open = true;
            next->SetWhiteColor();
        }
}

void UIStageCell::OnClickLevelBall() {
    lobby::playSound(stages::kClickSound);
    // A test build lets closed stages through as well.
    if (!_open && !DBLoader::isTestBuild()) return;
    UIMap* owner = stageMap();
    if (UIStageDetail* detail = owner ? owner->_stageDetail.get() : nullptr) detail->Init(_idx, this);
}
