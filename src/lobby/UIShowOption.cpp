/*
 * Shows the music and effects switches, the version and the links of the options popup. All its
 * buttons share one handler, which tells them apart by the name of the pressed object. The two
 * switches change the flags in Environments, the marks on the panel and the saved preference
 * together, and onEnable reads the same flags again whenever the popup is enabled.
 */
#include "lobby/UIShowOption.h"

#include "foundation/Environments.h"
#include "foundation/GameSceneClass.h"
#include "foundation/MGScene.h"
#include "foundation/MGSound.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/tables/DBLoader.h"
#include "gamedata/tables/EconomyRecords.h"
#include "lobby/LobbyShared.h"
#include "lobby/NamedButtons.h"
#include "services/ServiceEnv.h"
#include "services/SupportMail.h"
#include "services/UIPopupCheckUpdate.h"
#include "services/UIServicePopups.h"

#include "engine/core/Log.h"
#include "engine/platform/Links.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Object.h"

#include <string_view>

namespace {

// These must equal the names of the button objects: a press whose name matches none of them does
// nothing and logs nothing.
constexpr std::string_view kBgmName = "BgmButton", kEffName = "EffButton", kRateName = "RateusButton",
                           kNoticeName = "NoticeButton", kForumName = "CafeButton", kMailName = "QuestionButton",
                           kCloseName = "ButtonClose";
constexpr const char* kBattleMusic = "BGM_Battle";
constexpr const char* kLobbyMusic = "BGM_Lobby";
constexpr const char* kEffectsOnSound = "effect_etc_summon";
constexpr std::int32_t kOn = 1, kOff = 0;

MGSound* sound() { return MGSound::exists() ? &MGSound::instance() : nullptr; }

} // namespace

void UIShowOption::describe(wg::Describe& d) {
    UIPopup::describe(d);
    d.refs("_myButtons", _myButtons);
    d.ref("_bgmImg", _bgmImg);
    d.ref("effImg", effImg);
    d.ref("_GameVersionText", _GameVersionText);
}

void UIShowOption::awake() {
    UIPopup::awake();
    _mySb.clear();
    _sb.clear();
    lobby::bindNamedButtons(_myButtons, this, [this](wg::Object& pressed) { btnClick(pressed); });
}

void UIShowOption::onEnable() {
    UIPopup::onEnable();
    // The images mark the "off" state. Any value other than 1 counts as off, here and in the
    // switches, so a stored 2 shows the mark and the next tap makes it 1.
    lobby::setShown(_bgmImg.get(), Environments::_bgmOn != kOn);
    lobby::setShown(effImg.get(), Environments::_effOn != kOn);
    _sb = kVersionPrefix + DBLoader::gameVersion().GameVer;
    lobby::setText(_GameVersionText.get(), _sb);
}

void UIShowOption::btnClick(wg::Object& pressed) {
    const std::string& name = pressed.name();
    if (name == kBgmName) {
        switchMusic();
    } else if (name == kEffName) {
        switchEffects();
    } else if (name == kRateName) {
        leaveFor(UIPopupCheckUpdate::gameStorePage());
    } else if (name == kNoticeName) {
        if (UIServerNotiPopup* notice = GameSceneClass::_gUIServerNotiPopup.get()) notice->Init(true);
    } else if (name == kForumName) {
        leaveFor(ServiceEnv::settings().getString(kForumPageKey));
    } else if (name == kMailName) {
        Util::SendMailEvent(false);
        object().setActive(false);
    } else if (name == kCloseName) {
        OnClose();
    }
}

void UIShowOption::switchMusic() {
    bool turnOn = Environments::_bgmOn != kOn;
    Environments::_bgmOn = turnOn ? kOn : kOff;
    lobby::setShown(_bgmImg.get(), !turnOn);
    if (MGSound* player = sound()) {
        if (!turnOn) {
            player->stopBgm();
        } else {
            // Turning the music on has to choose the track, since the popup can be open in either
            // scene. Without a scene manager it is the lobby's.
            bool battle = MGScene::exists() && MGScene::instance()._curScene == eSceneName::Game;
            player->playBgm(battle ? kBattleMusic : kLobbyMusic);
        }
    }
    // Saved even when there is no sound player, so the choice does not depend on the music having
    // changed.
    PlayerPrefEx::setInt(MGSound::kBgmOnKey, Environments::_bgmOn);
}

void UIShowOption::switchEffects() {
    bool turnOn = Environments::_effOn != kOn;
    Environments::_effOn = turnOn ? kOn : kOff;
    lobby::setShown(effImg.get(), !turnOn);
    // The sample sound confirms that effects are on again; switching them off stays silent.
    if (turnOn)
        if (MGSound* player = sound()) player->playEff(kEffectsOnSound);
    PlayerPrefEx::setInt(MGSound::kEffOnKey, Environments::_effOn);
}

// The popup is hidden in both cases, so an empty address shows the player only a closing panel,
// and the reason goes to the log.
void UIShowOption::leaveFor(const std::string& address) {
    if (address.empty())
        wg::log().warn("options: no address is set for this button");
    else
        wg::links::open(address);
    object().setActive(false);
}
