/*
 * Sets up the battle screen once in awake() and afterwards answers calls from the match. The deck
 * in UserData becomes two lists: heroButtons, indexed by deck position, and _myHeroButtons, which
 * btnClick() and heroButton() search to get from an object to a kind or from a kind to its button.
 * The outcome, the counters and the storage flags are plain fields of this object that other
 * battle code reaches through GameSceneClass::_gGameUiRoot; the labels change only when
 * UpdateText() or the notice methods run. The automatic switches themselves live in UserData, and
 * this screen turns them off while they are locked.
 */
#include "battle/ui/UIRootGame.h"

#include "battle/MGGame.h"
#include "battle/MGHero.h"
#include "foundation/BattleEnums.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGSound.h"
#include "foundation/PrefabInstance.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/player/UserStageData.h"
#include "gamedata/tables/DBLoader.h"
#include "units/heroes/CONHero.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Tween.h"

namespace {

// Indices of the unlock waves in the extra-value row's `CheckWave`.
constexpr std::size_t kCheckAutoWave = 6;
constexpr std::size_t kCheckAutoSkill = 7;

// Null while no match exists or the match has no hero manager, so callers test the result before
// use.
MGHero* rootHeroManager() {
    MGGame* game = GameSceneClass::_gMGGame.get();
    return game ? game->_gHeroManager.get() : nullptr;
}

void showRootPart(wg::Object* object, bool shown) {
    if (object) object->setActive(shown);
}

// An index past the end of the row gives 0, which lockSwitch() treats as unlocked for a best wave
// of 0 or more.
std::int32_t checkWave(std::size_t index) {
    const std::vector<std::int32_t>& waves = DBLoader::extraValue().CheckWave;
    return index < waves.size() ? waves[index] : 0;
}

std::string lockText(std::int32_t wave) { return wg::formatText(Global::getText(UIRootGame::kLockWaveText), {wave}); }

} // namespace

void UIRootGame::describe(wg::Describe& d) {
    d.ref("_heroSlotObj", _heroSlotObj);
    d.ref("_resultObj", _resultObj);
    d.ref("_waveBarObj", _waveBarObj);
    d.ref("_autoSkillLockObj", _autoSkillLockObj);
    d.ref("_autoBattleLockObj", _autoBattleLockObj);
    d.ref("_speedLockObj", _speedLockObj);
    d.ref("_autoSkillBtnObj", _autoSkillBtnObj);
    d.ref("_autoBattleBtnObj", _autoBattleBtnObj);
    d.ref("_autoSkillBtn", _autoSkillBtn);
    d.ref("_autoBattleBtn", _autoBattleBtn);
    d.ref("_speedBtn", _speedBtn);
    d.ref("_winText", _winText);
    d.ref("_txtBoxCnt", _txtBoxCnt);
    d.ref("_txtGemCnt", _txtGemCnt);
    d.ref("_txtMaxPopup", _txtMaxPopup);
    d.ref("_txtAutoSkill", _txtAutoSkill);
    d.ref("_uiEtcAutoSkill", _uiEtcAutoSkill);
    d.ref("_txtAutoWave", _txtAutoWave);
    d.ref("_maxPopup", _maxPopup);
    d.ref("_txtLockAutoWave", _txtLockAutoWave);
    d.ref("_txtLockAutoSkill", _txtLockAutoSkill);
    d.ref("_getItemBg", _getItemBg);
    d.action("OffStorageMaxPopup", [this] { OffStorageMaxPopup(); });
}

void UIRootGame::awake() {
    playMusic();
    GameSceneClass::_gGameUiRoot = this;
    // With false this just clears the banner's colour; _bWinLose keeps its value.
    setWinUi(eTeam::None, false);
    buildHeroButtons();
    readyHeroes();
    showRootPart(_waveBarObj.get(), true);
    if (wg::Text* text = _txtLockAutoWave.get()) text->setText(lockText(checkWave(kCheckAutoWave)));
    if (wg::Text* text = _txtLockAutoSkill.get()) text->setText(lockText(checkWave(kCheckAutoSkill)));
    applyLocks();
    Global::_nowGameMode = eNowGameMode::BattleGround;
    Global::_gameStat = eGameStatus::Playing;
    showRootPart(_getItemBg.get(), !Global::_bDuringChampMode);
}

void UIRootGame::playMusic() {
    if (!MGSound::exists()) return;
    // Champion mode is tested first, so its track plays even if a stage is selected as well.
    const char* music = Global::_bDuringChampMode     ? "BGM_Champ"
                        : UserStageData::_selectStage ? "BGM_Battle"
                                                      : "BGM_Infinity";
    MGSound::instance().playBgm(music);
}

// ---------------------------------------------------------------- hero buttons

void UIRootGame::buildHeroButtons() {
    // Both lists are emptied before the slot container is tested, so without a container no
    // entries of an earlier build remain to be found.
    heroButtons.clear();
    _myHeroButtons.clear();
    wg::Object* slots = _heroSlotObj.get();
    if (!slots) return;
    // Detaching the last child before destroying it lowers childCount() on each pass, which is
    // what ends the loop.
    while (slots->childCount() > 0) {
        wg::Object* old = slots->child(slots->childCount() - 1);
        old->setParent(nullptr);
        old->destroy();
    }
    // Sized for the whole deck up front, so a kind without hero data leaves an empty entry and the
    // heroes after it keep their position. If the second of three kinds has no data, heroButtons
    // is filled at 0 and 2, while _myHeroButtons holds just two elements.
    heroButtons.resize(UserData::_myHeroDeckList.size());
    for (std::size_t i = 0; i < UserData::_myHeroDeckList.size(); ++i) {
        ePrefabs kind = UserData::_myHeroDeckList[i];
        if (UserData::_myHeroData.contains(kind)) makeHeroButton(i, kind);
    }
}

void UIRootGame::makeHeroButton(std::size_t position, ePrefabs kind) {
    wg::Object& made = instantiatePrefab(ePrefabs::HeroBtnBattle, _heroSlotObj.get());
    made.setName(std::string(enumName(kind)));
    if (wg::Object* face = made.find(kHeroFaceChild))
        if (wg::Image* image = face->getComponent<wg::Image>()) UIHeroBtnBattle::showFace(*image, kind, false);
    wg::Button* button = made.getComponent<wg::Button>();
    if (button) {
        // Code listeners and the bindings are kept separately, so both are emptied before
        // btnClick() is attached.
        button->onClick.clearListeners();
        button->onClick.bindings.clear();
        // The listener captures a weak handle instead of a raw pointer; btnClick() ignores a null
        // one.
        wg::Weak<wg::Object> self = &made;
        button->onClick.add(this, [this, self] { btnClick(self.get()); });
    }
    heroButtons[position] = button;
    UIHeroBtnBattle* battle = made.getComponent<UIHeroBtnBattle>();
    if (battle) battle->_myKind = kind;
    // Recorded even when the button or the battle component is null, so an entry exists for each
    // instance made.
    _myHeroButtons.push_back({&made, kind, battle});
}

void UIRootGame::readyHeroes() {
    MGHero* heroes = rootHeroManager();
    if (!heroes) return;
    // Walks the deck list and not the buttons, so kinds that buildHeroButtons() skipped are sent
    // as well; the status is set just for those with a Team1 hero.
    for (ePrefabs kind : UserData::_myHeroDeckList) {
        heroes->sendPushed(kind);
        if (CONHero* hero = heroes->getHero(kind, eTeam::Team1)) hero->setStatus(eCharacterStatus::Idle);
    }
}

void UIRootGame::btnClick(wg::Object* inGo) {
    if (!inGo) return;
    // Matches by object identity, so an object outside this list does nothing.
    for (const UIHeroSlotButton& slot : _myHeroButtons)
        if (slot._btnObj.get() == inGo) {
            if (MGHero* heroes = rootHeroManager()) heroes->pushedHero(slot._myKind, eTeam::Team1);
            return;
        }
}

// If a kind stands in the deck twice, the first entry answers. Null can also mean that the entry
// was made without a UIHeroBtnBattle.
UIHeroBtnBattle* UIRootGame::heroButton(ePrefabs kind) const {
    for (const UIHeroSlotButton& slot : _myHeroButtons)
        if (slot._myKind == kind) return slot._myButtonBattle.get();
    return nullptr;
}

// ---------------------------------------------------------------- automatic buttons

void UIRootGame::applyLocks() {
    showRootPart(_autoSkillBtnObj.get(), true);
    showRootPart(_autoBattleBtnObj.get(), true);
    // The setting is passed by reference, so locking it changes the value in UserData as well as
    // the saved one.
    lockSwitch(_autoSkillLockObj.get(), _autoSkillBtn.get(), checkWave(kCheckAutoSkill), UserData::_autoSkillOnOff,
               "_autoSkillOnOff");
    lockSwitch(_autoBattleLockObj.get(), _autoBattleBtn.get(), checkWave(kCheckAutoWave), UserData::_autoBattleOnOff,
               "_autoBattleOnOff");
    // Has to come after the activation at the top of this method: champion mode hides this object
    // whatever lockSwitch() decided.
    showRootPart(_autoBattleBtnObj.get(), !Global::_bDuringChampMode);
    showRootPart(_speedLockObj.get(), false);
    if (wg::Button* speed = _speedBtn.get()) speed->object().setActive(true);
}

// A player who has taken the return keeps both switches, whatever the best wave.
void UIRootGame::lockSwitch(wg::Object* lock, wg::Button* button, std::int32_t unlockWave, std::int32_t& onOff,
                            const char* key) {
    // Sets the locked look first; the early return below relies on it.
    showRootPart(lock, true);
    if (button) button->object().setActive(false);
    // Reaching the unlock wave is enough: for an unlock wave of 30, a best wave of 29 stays locked
    // and 30 opens it.
    if (UserData::_myWaveData._myBestWaveIdx < unlockWave && UserData::_FirstReturn < 1) {
        // The unlocked path leaves onOff alone, so a switch turned off here does not come back on
        // by itself when the wave is reached.
        onOff = 0;
        PlayerPrefEx::setInt(key, onOff);
        return;
    }
    showRootPart(lock, false);
    if (button) button->object().setActive(true);
}

// ---------------------------------------------------------------- banner and counters

void UIRootGame::setWinUi(eTeam inLoseTeam, bool bVal) {
    wg::Text* banner = _winText.get();
    if (!bVal) {
        if (banner) banner->setColor(wg::Color::clear());
        return;
    }
    // Stored before the banner is tested, because the result panel reads it even if there is no
    // banner text. Any team other than Team2 counts as a loss.
    _bWinLose = inLoseTeam == eTeam::Team2;
    if (!banner) return;
    banner->setColor(wg::Color::white());
    banner->setText(Global::getText(_bWinLose ? kWinText : kLoseText));
}

void UIRootGame::UpdateText() {
    // The chest count is the length of the found list, with no counter of its own: five entries
    // give a label ending in "x5". Code that changes the list or _gemCnt must call this method for
    // the labels to follow.
    auto found = static_cast<std::int64_t>(UserItemData::_waveGetItem.size());
    if (wg::Text* text = _txtBoxCnt.get())
        text->setText(wg::formatText(kCountForm, {Global::getText("UI_CHEST"), found}));
    if (wg::Text* text = _txtGemCnt.get())
        text->setText(wg::formatText(kCountForm, {Global::getText("UI_Item_15"), std::int64_t{_gemCnt}}));
}

void UIRootGame::ResetStorageMaxPopup() {
    UserItemData::_waveGetItem.clear();
    // Moves the notice back at once, without the tween of OffStorageMaxPopup(), and keeps its
    // depth.
    if (wg::Object* notice = _maxPopup.get()) notice->setLocalPosition(wg::Vec3{0, 0, notice->localPosition().z});
    _gemCnt = 0;
    _stoneCnt = 0;
    _maxGem = false;
    _maxBox = false;
    // Comes last so that the labels show the cleared values.
    UpdateText();
}

// The text is composed once per call, so _maxGem and _maxBox must be set beforehand. With _maxBox
// alone, the first argument is empty and the second is the chest name.
void UIRootGame::OnStorageMaxPopup() {
    if (wg::Object* notice = _maxPopup.get()) wg::Tween::moveLocalY(*notice, kNoticeShownY, kNoticeSeconds).link(this);
    if (wg::Text* text = _txtMaxPopup.get())
        text->setText(wg::formatText(Global::getText("UI_Battle_Notice"),
                                     {_maxGem ? Global::getText("UI_Item_15") : std::string(),
                                      _maxBox ? Global::getText("UI_CHEST") : std::string()}));
}

void UIRootGame::OffStorageMaxPopup() {
    if (wg::Object* notice = _maxPopup.get()) wg::Tween::moveLocalY(*notice, 0, kNoticeSeconds).link(this);
}
