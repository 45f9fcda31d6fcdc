/*
 * Runs the consent step from start, which hides the view and lets CheckGDPR choose between two
 * paths. With the record set, the object is destroyed and the next scene loads. Otherwise a
 * routine requests the country, waits for the reply and ends in agreeAndGoOn, whether or not a
 * country was found. The button handlers work on the same toggle and OK objects, and OnPressOK
 * reaches agreeAndGoOn too. The HTTP callback and the routine share the three reply fields, with
 * _replied as the signal between them.
 */
#include "services/PopupZandrelGDPR.h"

#include "engine/core/Log.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "engine/scene/World.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/BundleVersion.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "services/ServiceEnv.h"

#include <nlohmann/json.hpp>

namespace {

// The key is a secret of the deployment: whatever is written to the log has it taken out first.
std::string withoutKey(std::string text, const std::string& key) {
    // An empty key would be found at every position, and the loop below would never end.
    if (key.empty()) return text;
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at))
        text.replace(at, key.size(), "***");
    return text;
}

std::string errorText(const wg::HttpResponse& reply) {
    if (!reply.message.empty()) return reply.message;
    return "the lookup answered with status " + std::to_string(reply.status);
}

} // namespace

void PopupZandrelGDPR::describe(wg::Describe& d) {
    d.field("URLOutLinkForPP", URLOutLinkForPP);
    d.field("CustomFont", CustomFont, wg::FieldKind::Font);
    d.ref("TextDesc1", TextDesc1);
    d.ref("TextDesc2", TextDesc2);
    d.ref("TextOutLinkPP", TextOutLinkPP);
    d.ref("ObjView", ObjView);
    d.ref("ToggleAccept", ToggleAccept);
    d.ref("ObjButtonOKEnabled", ObjButtonOKEnabled);
    d.ref("ObjButtonOKDisabled", ObjButtonOKDisabled);
    d.action("OnPressAccept", [this] { OnPressAccept(); });
    // The action's argument arrives as a number; anything but 0 means on.
    d.action("OnToggleValueChagned",
             [this](const wg::ActionArg& arg) { OnToggleValueChagned(wg::actionInt(arg) != 0); });
    d.action("OnPressOK", [this] { OnPressOK(); });
    d.action("OnPressOutLinkPP", [this] { OnPressOutLinkPP(); });
}

void PopupZandrelGDPR::start() {
    if (ObjView) ObjView->setActive(false);
    // A player without a stored id counts as a first user.
    bool firstUser = PlayerPrefEx::getString("_ZrUId").empty();
    CheckGDPR(firstUser, "android", std::string(BundleVersion::bundleversion));
}

void PopupZandrelGDPR::CheckGDPR(bool firstUser, const std::string& storeMarket, const std::string& appVersion) {
    // A missing record reads as 0, the same as one not yet given.
    if (PlayerPrefEx::store().getInt(SavePPKey, 0) == 0) {
        startRoutine(waitGetLocation(firstUser, storeMarket, appVersion));
        return;
    }
    object().destroy();
    world().loadScene(kNextScene);
}

std::string PopupZandrelGDPR::lookupUrl(const std::string& host, const std::string& key) {
    return ServiceEnv::url(host, "https", "/json/?fields=49155&" + wg::HttpClient::formEncode({{"key", key}}));
}

LocationData PopupZandrelGDPR::readLocation(const std::string& replyText) {
    // With exceptions off, broken JSON yields a discarded value, which is no object and so takes
    // the same throw as a reply like "[1]".
    nlohmann::json reply = nlohmann::json::parse(replyText, nullptr, false);
    if (!reply.is_object()) throw std::runtime_error("the reply is no JSON object");
    // A missing code or one that is not text gives an empty country, not an error: {"countryCode":
    // 7} reads as "".
    auto code = reply.find("countryCode");
    return LocationData{code != reply.end() && code->is_string() ? code->get<std::string>() : ""};
}

// The three values are handed along only; the country decides nothing here.
wg::Routine PopupZandrelGDPR::waitGetLocation(bool, std::string, std::string) {
    const wg::Settings& settings = ServiceEnv::settings();
    std::string key = settings.getString("services.geoIpKey");
    // Reset before the request goes out; a value left true by an earlier lookup would let the wait
    // below pass at once with the old reply.
    _replied = false;
    wg::Weak<PopupZandrelGDPR> self(this);
    ServiceEnv::http().get(
        lookupUrl(settings.getString("services.geoIpHost"), key),
        [this](const wg::HttpResponse& reply) {
            _replyText = reply.body;
            _replyError = reply.ok() ? "" : errorText(reply);
            // Set after the text and the error, as it tells the routine that both are ready.
            _replied = true;
        },
        [self] { return !self.expired(); });
    co_await wg::until([this] { return _replied; });
    try {
        // A failed request is thrown so that it shares one log path with an unreadable reply.
        // Either way location keeps its earlier value, because the assignment is never reached.
        if (!_replyError.empty()) throw std::runtime_error(_replyError);
        location = readLocation(_replyText);
        wg::log().info("CountryCode = {}", location.countryCode);
    } catch (const std::exception& e) {
        // The error text may come from the HTTP layer, so the key is taken out before it is
        // logged.
        wg::log().info("consent: no country: {}", withoutKey(e.what(), key));
    }
    agreeAndGoOn(false);
}

void PopupZandrelGDPR::agreeAndGoOn(bool destroySelf) {
    // Stored before the scene changes, so the next start finds the record and skips the lookup.
    PlayerPrefEx::store().setInt(SavePPKey, 1);
    if (destroySelf) object().destroy();
    world().loadScene(kNextScene);
}

void PopupZandrelGDPR::SetButtonOKInteracable(bool isOn) {
    // Exactly one of the two button objects is active at a time when both are bound.
    if (ObjButtonOKEnabled) ObjButtonOKEnabled->setActive(isOn);
    if (ObjButtonOKDisabled) ObjButtonOKDisabled->setActive(!isOn);
}

void PopupZandrelGDPR::OnPressAccept() {
    if (!ToggleAccept) return;
    ToggleAccept->setIsOn(!ToggleAccept->isOn(), false);
    // The buttons are set from the toggle's new state here, without relying on its change action.
    SetButtonOKInteracable(ToggleAccept->isOn());
}

void PopupZandrelGDPR::OnToggleValueChagned(bool isOn) { SetButtonOKInteracable(isOn); }

void PopupZandrelGDPR::OnPressOK() { agreeAndGoOn(true); }

void PopupZandrelGDPR::OnPressOutLinkPP() {}
