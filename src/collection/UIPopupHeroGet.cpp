/*
 * Fills and times the popup for a newly joined hero. updateHeroGetPopup writes the texts, figure
 * and icon for a kind, while onEnable plays the sound and starts the countdown to leadToHeroBoard.
 * That last step hides the popup, opens the lobby's hero tab and hands the notice its hero
 * level-up tutorial.
 */
#include "collection/UIPopupHeroGet.h"

#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGScene.h"
#include "foundation/MGSound.h"
#include "foundation/UtilCalls.h"
#include "gamedata/tables/DBLoader.h"
#include "lobby/UIPopupNotify.h"
#include "lobby/UIRootLobby.h"
#include "units/heroes/CONHero.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"

#include <fmt/format.h>

namespace {

constexpr const char* kGetPreviewAnimation = "Attack";

void setGetText(const wg::Ref<wg::Text>& ref, const std::string& text) {
    if (wg::Text* t = ref.get()) t->setText(text);
}

// Builds a text id from the kind's name and looks it up: a kind named K turns "UI_Hero_Name_{}"
// into "UI_Hero_Name_K". Placeholders inside the text found are left for the caller to fill.
std::string getTextOf(const char* pattern, ePrefabs kind) {
    return Global::getText(fmt::format(fmt::runtime(pattern), enumName(kind)));
}

} // namespace

void UIPopupHeroGet::describe(wg::Describe& d) {
    d.ref("_heroTitleText", _heroTitleText);
    d.ref("_heroNameText", _heroNameText);
    d.ref("_sg", _sg);
    d.ref("_skillImg", _skillImg);
    d.ref("_skillText", _skillText);
    d.ref("_skillDetailText", _skillDetailText);
}

void UIPopupHeroGet::awake() { _sb.clear(); }

// The lead runs on the popup itself: hidden earlier, it never comes.
void UIPopupHeroGet::onEnable() {
    if (MGSound::exists()) MGSound::Instance().playEff("effect_tower_build", 1);
    // As first sibling the layer draws behind the others.
    if (MGScene::exists())
        if (wg::Object* layer = MGScene::Instance()._subUiTs.get()) layer->setAsFirstSibling();
    Util::CallFuncAfterTime(
        kLeadAfter, [this] { leadToHeroBoard(); }, this);
}

void UIPopupHeroGet::leadToHeroBoard() {
    // Hiding comes before the lobby lookup, so the popup closes even when no lobby stands.
    object().setActive(false);
    UIRootLobby* lobby = GameSceneClass::_gLobbyUiRoot.get();
    if (!lobby) return;
    lobby->heroTabTglOn();
    lobby->refreshHeroBtnText();
    if (wg::Object* notice = lobby->notifyPopupObj.get())
        if (auto* notify = notice->getComponent<UIPopupNotify>()) notify->setTutorialData(eTutorialKind::HeroLvup);
}

// The figure wears the rig and skin of the hero's own template.
void UIPopupHeroGet::updateHeroGetPopup(ePrefabs kind) {
    setGetText(_heroTitleText, Global::getText("UI_Hero_Join_Popup_Title"));
    setGetText(_heroNameText, getTextOf("UI_Hero_Name_{}", kind));
    if (wg::SkeletonGraphic* figure = _sg.get()) {
        auto [rig, skin] = CONHero::figureOf(kind);
        // An empty rig leaves the figure as it was. The skin is set after the skeleton, since it
        // belongs to that rig.
        if (!rig.empty()) {
            figure->setSkeleton(rig);
            figure->setSkin(skin);
            if (figure->hasAnimation(kGetPreviewAnimation)) figure->play(kGetPreviewAnimation, true);
        }
    }
    if (wg::Image* icon = _skillImg.get()) icon->setSprite("ui/heroes/" + std::string(enumName(kind)));
    setGetText(_skillText, getTextOf("UI_Hero_Skill_Name_{}", kind));
    // Without a table row the description shows a damage of 0.
    RowRef<SkillDt> row = DBLoader::GetSkillData(enumName(kind));
    double damage = row ? row->Damage : 0;
    setGetText(_skillDetailText, wg::formatText(getTextOf("UI_Hero_Skill_{}", kind), {damage}));
}
