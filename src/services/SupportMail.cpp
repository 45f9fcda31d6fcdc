/*
 * Builds a "mailto:" link with a prepared subject and body and hands it to the platform to open.
 * `SendMailEvent` reads the address from the settings, gathers the facts of device and player, and
 * lets `supportMailLink` put the text together. Without an address it shows an alert instead.
 */
#include "services/SupportMail.h"

#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/UIRoot.h"
#include "gamedata/player/UserData.h"
#include "gamedata/tables/DBLoader.h"
#include "services/NetworkEntityData.h"

#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "engine/platform/Device.h"
#include "engine/platform/Links.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"

#include <fmt/format.h>

namespace {

constexpr const char* kSupportAddressKey = "support.mail";
constexpr const char* kLinkNotSetTextId = "UI_Link_NotSet";

// Takes an unsigned char so that bytes above 127 compare as large values and are escaped.
bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

} // namespace

// Works byte by byte, so a UTF-8 character gives one escape for each of its bytes: a blank becomes
// %20, a line break %0A, and "é" %C3%A9.
std::string Util::percentEncode(std::string_view text) {
    std::string out;
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (unreserved(c))
            out += ch;
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

std::string Util::supportMailLink(std::string_view address, bool bReviewType, const SupportMailFacts& facts) {
    std::string subject = bReviewType ? "Review by RATE US" : Global::getText("UI_Inquiry_Popup_Text01");
    const std::string rule = "________";
    std::string body = Global::getText("UI_Inquiry_Popup_Text02") + ".\n\n\n\n" + rule;
    body += "\n\nDevice Model : " + facts.deviceModel;
    body += "\n\nDevice OS : " + facts.deviceOs;
    body += "\n\nGame Version : " + facts.gameVersion;
    body += "\n\nZrUID : " + facts.userId;
    body += "\n\nAdsID : " + facts.adsId;
    body += "\n\nNickname : " + facts.nickname;
    body += "\n\n" + rule;
    // Subject and body are encoded separately, before joining. An "&" in a nickname thus becomes
    // %26 and cannot end the body early. The address goes in as it is written in the settings.
    return "mailto:" + std::string(address) + "?subject=" + percentEncode(subject) + "&body=" + percentEncode(body);
}

// The advertising id is its own figure, empty on a desktop; the machine's id is never sent in its place.
SupportMailFacts Util::supportMailFacts() {
    wg::App& app = wg::App::current();
    wg::DeviceInfo device = wg::device::read(wg::paths::saveFolder(app.options().saveDir));
    const auto& versions = DBLoader::gameVersionDts();
    // The values are matched by position, so their order must follow that of SupportMailFacts. An
    // empty version table gives an empty text, as `front()` on it would be undefined.
    return {device.model,
            device.os,
            versions.empty() ? std::string{} : versions.front().GameVer,
            UserData::_ZrUId,
            NetworkEntityData::AdvertisingID,
            UserData::_nickName};
}

void Util::SendMailEvent(bool bReviewType) {
    std::string address = wg::App::current().settings().getString(kSupportAddressKey);
    if (address.empty()) {
        wg::log().warn("no support address is set ({}); the mail is not opened", kSupportAddressKey);
        ShowLinkNotSet();
        return;
    }
    wg::links::open(supportMailLink(address, bReviewType, supportMailFacts()));
}

void Util::ShowLinkNotSet() {
    // Without a UI root there is nothing to show the alert on, and the call does nothing.
    if (UIRoot* root = GameSceneClass::_gUiRoot.get()) root->ShowSimpleAlert(Global::getText(kLinkNotSetTextId));
}
