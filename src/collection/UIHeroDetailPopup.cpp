/*
 * Fills the detail panel for the hero named by UICursorData::_pickHeroName. refreshHeroPopupData
 * first lets setHeroEnDt settle which unit supplies the figures, the player's hero on the field or
 * one made for the panel, and then updateHeroDetailPopup writes the texts, preview and skill. The
 * two steps share the unit through _tmpHeroEn, whose kind is compared with the pick before its
 * figures are shown.
 */
#include "collection/UIHeroDetailPopup.h"

#include "battle/MGGame.h"
#include "battle/MGHero.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGSound.h"
#include "foundation/PrefabInstance.h"
#include "gamedata/player/UserData.h"
#include "lobby/LobbyShared.h"
#include "lobby/UICursorData.h"
#include "lobby/UIRootLobby.h"
#include "lobby/UIRootTopBar.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"

#include <fmt/format.h>

namespace {

constexpr const char* kPreviewAnimation = "Attack";
constexpr const char* kMeleeType = "Melee";
constexpr double kCoolHundredths = 100;

// Null without a running game or its hero manager, in which case the panel turns to a unit of its
// own.
MGHero* heroes() {
    MGGame* game = GameSceneClass::_gMGGame.get();
    return game ? game->_gHeroManager.get() : nullptr;
}

void setText(const wg::Ref<wg::Text>& ref, const std::string& text) {
    if (wg::Text* t = ref.get()) t->setText(text);
}

std::string textOf(const char* pattern, ePrefabs kind) {
    // The pattern is known only at run time, hence fmt::runtime. Its braces take the kind's
    // enumeration name, and the result is a text id that still has to be looked up.
    return Global::getText(fmt::format(fmt::runtime(pattern), enumName(kind)));
}

void show(const wg::Ref<wg::Object>& ref, bool on) {
    if (wg::Object* o = ref.get()) o->setActive(on);
}

} // namespace

void UIHeroDetailPopup::describe(wg::Describe& d) {
    d.ref("nameText", nameText);
    d.ref("detailText", detailText);
    d.ref("manaText", manaText);
    d.ref("_txtEnhanceLv", _txtEnhanceLv);
    d.ref("picSkelGrap", picSkelGrap);
    d.ref("closeButton", closeButton);
    d.ref("_charDamageText", _charDamageText);
    d.ref("_charHitSpeedText", _charHitSpeedText);
    d.ref("_charRangeText", _charRangeText);
    d.ref("_charTargetText", _charTargetText);
    d.ref("_txtAttackMaxCount", _txtAttackMaxCount);
    d.ref("_skillImg", _skillImg);
    d.ref("_skillText", _skillText);
    d.ref("_skillDetailText", _skillDetailText);
    d.ref("_skillCooltimeText", _skillCooltimeText);
    d.action("closeBtnClick", [this] { closeBtnClick(); });
}

void UIHeroDetailPopup::awake() {
    _sb.clear();
    if (wg::Button* close = closeButton.get()) {
        // Both the bindings and the listeners are emptied, so that one press runs the handler
        // added here once.
        close->onClick.bindings.clear();
        close->onClick.clearListeners();
        close->onClick.add(this, [this] { closeBtnClick(); });
    }
    _created = true;
}

// Without a card the last one stays in _heroBtnObj; the hero shown depends on the pick alone.
void UIHeroDetailPopup::onEnable() { refreshHeroPopupData(nullptr); }

UIHeroDetailPopup* lobbyHeroDetailPanel() {
    UIRootLobby* lobbyRoot = GameSceneClass::_gLobbyUiRoot.get();
    wg::Object* panel = lobbyRoot ? lobbyRoot->heroDetailPopupObj.get() : nullptr;
    return panel ? panel->getComponentInChildren<UIHeroDetailPopup>(true) : nullptr;
}

// ---- the number forms ----

std::string UIHeroDetailPopup::damageText(float damage, float baseDamage) {
    // A base of 10 and a damage of 12.5 read "10 +2.5"; with no bonus the text is just "10".
    float bonus = damage - baseDamage;
    if (bonus != 0) return wg::formatUpTo(baseDamage, 1) + " +" + wg::formatUpTo(bonus, 1);
    return wg::formatUpTo(damage, 1);
}

std::string UIHeroDetailPopup::intervalText(float seconds) { return wg::formatUpTo(seconds, 1) + "s"; }

std::string UIHeroDetailPopup::rangeText(float range) { return wg::formatNoLeadingZero(range, 1); }

std::string UIHeroDetailPopup::coolTimeText(float seconds) {
    // Rounds to hundredths with ties going to the even digit: 0.125 becomes 12.5, then 12, and
    // reads "0.12s".
    double hundredths = wg::roundHalfEven(static_cast<double>(seconds) * kCoolHundredths);
    return wg::formatNumber(hundredths / kCoolHundredths) + "s";
}

// ---- opening ----

void UIHeroDetailPopup::refreshHeroPopupData(wg::Object* card) {
    // Nothing is filled in until awake has run and set _created.
    if (!_created) return;
    if (card) _heroBtnObj = card;
    const HeroData* record = UserData::_myHeroData.find(UICursorData::_pickHeroName);
    setText(_txtEnhanceLv, std::to_string(record ? record->_enhanceLv : 0));
    // The unit must be settled before the update, which reads its figures from _tmpHeroEn.
    setHeroEnDt();
    updateHeroDetailPopup();
}

CONHero* UIHeroDetailPopup::heroOnField() const {
    MGHero* manager = heroes();
    return manager ? manager->getHero(UICursorData::_pickHeroName, eTeam::Team1) : nullptr;
}

// The panel's unit never joins a side's lists or the heroes' manager: it lends its figures and nothing else.
CONHero* UIHeroDetailPopup::ownUnit(ePrefabs kind) {
    // A unit of the same kind is used again, so refreshing the same hero makes no new one.
    if (CONHero* kept = _tmpHeroEn.get(); kept && kept->kind() == kind) return kept;
    if (CONHero* old = _tmpHeroEn.get()) old->object().destroy();
    wg::Object& made = instantiatePrefab(kind);
    made.setActive(false);
    _tmpHeroEn = made.getComponent<CONHero>();
    return _tmpHeroEn.get();
}

void UIHeroDetailPopup::setHeroEnDt() {
    ePrefabs kind = UICursorData::_pickHeroName;
    const HeroData* record = UserData::_myHeroData.find(kind);
    // A hero without a record is shown with its figures at level 1.
    std::int32_t level = record ? record->_myLv : 1;
    // A hero on the field takes precedence, and then no unit is made for the panel.
    if (CONHero* onField = heroOnField()) {
        onField->initChar(level, 0);
        _tmpHeroEn = onField;
        return;
    }
    // For a kind without a prefab _tmpHeroEn keeps what it held, perhaps another hero;
    // updateHeroDetailPopup compares the kinds for this reason.
    if (!Global::_prefabDic.contains(kind)) return;
    if (CONHero* own = ownUnit(kind)) own->initChar(level, 0);
}

void UIHeroDetailPopup::updateHeroDetailPopup() {
    ePrefabs kind = UICursorData::_pickHeroName;
    const HeroData* record = UserData::_myHeroData.find(kind);
    // showFigures passes this field on to the unit's stats, so it must be set before that call.
    heroEnhanceLv = record ? record->_enhanceLv : 0;
    setText(_txtEnhanceLv, std::to_string(heroEnhanceLv));
    setText(nameText, textOf("UI_Hero_Name_{}", kind));
    setText(detailText, textOf("UI_Hero_{}", kind));
    // This is the default; showFigures overwrites it with the unit's own cost when there is a
    // matching unit.
    setText(manaText, std::to_string(defaultMansCost));
    CONHero* hero = _tmpHeroEn.get();
    if (hero && hero->kind() == kind) {
        showFigures(*hero);
    } else {
        // showSkill then gets no unit, so another hero's damage never appears under this hero's
        // name.
        hero = nullptr;
    }
    showSkill(kind, hero);
}

// The figure wears the unit's own rig and skin, playing its attack.
void UIHeroDetailPopup::showFigures(CONHero& hero) {
    if (wg::SkeletonGraphic* preview = picSkelGrap.get())
        if (wg::SkeletonComponent* rig = hero._myAnimation.get()) {
            preview->setSkeleton(rig->skeleton);
            preview->setSkin(rig->skin);
            preview->setTimeScale(1);
            // A rig without the attack animation is left without a play call.
            if (preview->hasAnimation(kPreviewAnimation)) preview->play(kPreviewAnimation, true);
            // The pair leaves the preview active whatever its state was before; one already
            // showing is disabled and enabled with its new skeleton.
            preview->object().setActive(false);
            preview->object().setActive(true);
        }
    hero.SetSkillData();
    // The enhancement goes into the stats before any of them is read, so the texts below include
    // it.
    hero._myCharDt.initEnhancePower(heroEnhanceLv, ePrefabs::None);
    MyCharacterData& stats = hero._myCharDt;
    setText(_charDamageText, damageText(stats.getAttackDamage(), stats.getBaseAttackDamage()));
    // Attack speed shortens the animation but not the delay after it: 1.2 seconds at a speed of
    // 0.5 with a delay of 0.3 gives 1.2 / 1.5 + 0.3, shown as "1.1s".
    float interval = hero.getAniTime("Attack") / (1 + stats.getAttackSpeed()) + stats.getAttackAfterDelay();
    setText(_charHitSpeedText, intervalText(interval));
    setText(_txtAttackMaxCount, std::to_string(stats.getAttackMaxCount()));
    setText(_charRangeText, rangeText(stats.getAttackRange()));
    // Any attack type other than "Melee" gets the second description.
    setText(_charTargetText,
            Global::getText(stats.getAttackType() == kMeleeType ? "UI_Stat_Description_1" : "UI_Stat_Description_2"));
    setText(manaText, wg::formatNumber(hero.getSkillWp()));
    setText(_skillCooltimeText, coolTimeText(hero.getSkillCoolTime()));
}

void UIHeroDetailPopup::showSkill(ePrefabs kind, CONHero* hero) {
    if (wg::Image* icon = _skillImg.get()) icon->setSprite("ui/heroes/" + std::string(enumName(kind)));
    setText(_skillText, textOf("UI_Hero_Skill_Name_{}", kind));
    // Without a unit the damage stays 0, so the skill text still has a number to fill in.
    float damage = 0;
    if (hero) {
        hero->SetSkillData();
        damage = hero->getSkillDamage();
    }
    // The text looked up is itself a format: the kind chooses it first, and the damage then goes
    // into its placeholder.
    setText(_skillDetailText, wg::formatText(textOf("UI_Hero_Skill_{}", kind), {static_cast<double>(damage)}));
}

void UIHeroDetailPopup::closeBtnClick() {
    object().setActive(false);
    // These are the two objects that the hero grid shows when a card is tapped, so both are hidden
    // again with the panel. Without a lobby root only the panel closes.
    if (UIRootLobby* lobby = GameSceneClass::_gLobbyUiRoot.get()) {
        show(lobby->heroDetailPopupObj, false);
        show(lobby->subPopupObj, false);
    }
    // The sound is skipped when no sound manager exists.
    if (MGSound::exists()) MGSound::Instance().playEff("fx_click_02", 1);
}
