/*
 * Prepares the balance tables and the endpoint in awake, then carries commands out and replies
 * back. A request method goes through send, which builds the command text, to CallforByHTTP, which
 * posts it or, while ServerURL is empty, queues a local answer. Both routes meet again in
 * dispatch: HTTP replies come by callback, queued ones from update. Each reply handler first
 * passes Init_Protocol_Res, then hands its result to the mailbox or to the stored ranking
 * callback. Until awake has picked ServerURL it is empty, so a request made earlier would be
 * answered locally.
 */
#include "services/MGNetwork.h"

#include "foundation/GameSceneClass.h"
#include "foundation/MGScene.h"
#include "foundation/PrefabInstance.h"
#include "gamedata/player/UserData.h"
#include "gamedata/tables/DBLoader.h"
#include "services/DeviceServices.h"
#include "services/NetworkEntityData.h"
#include "services/ServerReplies.h"
#include "services/ServiceEnv.h"
#include "services/UIPopupRank.h"
#include "services/UIPostPopup.h"
#include "services/UIServicePopups.h"

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Object.h"

#include <array>

namespace {

constexpr long kFirstSuccess = 200, kLastSuccess = 299, kNotModified = 304;

// Indexed by the value of NetWork_Type, so the order must match the enum: message_get is 13 and
// finds the fourteenth name. A new command needs its entry in both places.
constexpr std::array<const char*, 15> kCommandNames = {
    "check_version",        "check_auth",    "check_retention",  "check_nickname",    "log_game_wave",
    "log_interstitial",     "rank_set_wave", "rank_get_my_wave", "rank_get_top_wave", "game_buy_product",
    "game_data_sheet_file", "check_policy",  "check_notice",     "message_get",       "message_receive"};

const char* stateOf(const wg::HttpResponse& response) {
    switch (response.error) {
    case wg::HttpError::None:
        return "finished";
    case wg::HttpError::Timeout:
        return "timed out";
    case wg::HttpError::ConnectTimeout:
        return "connection timed out";
    default:
        return "error";
    }
}

} // namespace

// The bounds check of at makes a value beyond the table throw instead of reading past its end.
const char* MGNetwork::commandName(NetWork_Type type) { return kCommandNames.at(static_cast<std::size_t>(type)); }

const std::string& MGNetwork::serverFor(const std::string& buildType) {
    NetworkEntityData::Init();
    return buildType == DBLoader::kTestBuild ? NetworkEntityData::DevServerURL : NetworkEntityData::LiveServerURL;
}

// The main scene's data start; the tables must stand before the text loader and the boot read them. Every return
// to the lobby makes the main scene anew, but the tables read from the content then are the ones already held.
void MGNetwork::awake() {
    GameSceneClass::_gNetworkManager = this;
    // When the setting is empty, the build type found in the loaded data decides the endpoint
    // below.
    std::string buildType = ServiceEnv::settings().getString(kBuildTypeKey);
    // The content's data folder, named by the empty path.
    if (!DBLoader::holds({kMainDataSet, kRelicDataSet}, {}, buildType)) {
        DBLoader::Init();
        DBLoader::Load(kMainDataSet);
        DBLoader::Load(kRelicDataSet);
        // Applied after both loads and before the endpoint is chosen, because serverFor reads the
        // build type back from the game version.
        if (!buildType.empty()) DBLoader::setBuildType(buildType);
    }
    ServerURL = serverFor(DBLoader::gameVersion().BuildType);
}

// ---- requests ----

void MGNetwork::Protocol_Message_Get_Req() { send(NetWork_Type::message_get, true, std::nullopt); }

void MGNetwork::Protocol_Message_Receive_Req(const std::string& mid) { send(NetWork_Type::message_receive, true, mid); }

void MGNetwork::Protocol_rank_get_my_wave_Req(MyRankAction done) {
    // One callback is held for this command, so a second request made before the first reply
    // replaces it, and both replies then go to the newer one.
    MyRankeEndAction = std::move(done);
    send(NetWork_Type::rank_get_my_wave, false, std::nullopt);
}

void MGNetwork::Protocol_rank_get_top_wave_Req(TopRankAction done) {
    TopRankeEndAction = std::move(done);
    send(NetWork_Type::rank_get_top_wave, false, std::nullopt);
}

void MGNetwork::send(NetWork_Type type, bool admin, std::optional<std::string> mid) {
    // The user id is read at the moment of sending. The mail commands pass admin as true and the
    // ranking ones as false; only a receive carries a mail id.
    std::string text = server::commandText({commandName(type), admin, UserData::_ZrUId, std::move(mid)});
    CallforByHTTP({{kFormField, std::move(text)}}, type);
}

void MGNetwork::CallforByHTTP(const Form& form, NetWork_Type type) {
    wg::HttpFields fields;
    std::string commands;
    for (const auto& [name, value] : form) {
        if (!value) {
            wg::log().warn("{} value is null", name);
            continue;
        }
        fields.emplace_back(name, *value);
        // Remembered apart from the fields for the log, for Sended_Protocol and for the local
        // answerer, which gets this text and not the form.
        if (name == kFormField) commands = *value;
    }
    // Leaving here keeps Sended_Protocol as it was and queues nothing, so no reply handler runs
    // for this request.
    if (!IRVManager::online()) {
        wg::log().info("Network Off Network Off Network Off Network Off Network Off Network Off ");
        return;
    }
    wg::log().info("<<<<<<<<< Send : Protocol_{} = {}", commandName(type), commands);
    Sended_Protocol = commands;
    if (ServerURL.empty()) {
        server::LocalPlayer me{UserData::_ZrUId, UserData::_nickName, UserData::_myWaveData._myBestWaveIdx};
        // The answer is worked out now, from the player's present id, nickname and best wave, but
        // delivered by update.
        _localReplies.emplace_back(type, server::localAnswer(commands, me));
        return;
    }
    // The scene may be torn down while the request is under way, so the callback reaches this
    // component through a weak reference and drops the reply once it is gone.
    wg::Weak<MGNetwork> self(this);
    ServiceEnv::http().postForm(
        ServerURL, fields,
        [self, type](const wg::HttpResponse& response) {
            if (MGNetwork* network = self.get()) network->dispatch(type, response);
        },
        [self] { return static_cast<bool>(self); });
}

void MGNetwork::update() {
    // Handed over one by one, as a handler may send again (a receive after a list).
    for (std::size_t pending = _localReplies.size(); pending > 0 && !_localReplies.empty(); --pending) {
        // The count is taken before the loop: with two replies queued and a handler that sends
        // again, two are handled now and the third waits for the next update. That keeps a handler
        // which always sends again from holding the frame forever. The entry is taken out before
        // dispatch, so the handler may append to the queue freely.
        auto [type, body] = std::move(_localReplies.front());
        _localReplies.pop_front();
        wg::HttpResponse response;
        // Marked as a success so that a local answer passes the same status test as a server
        // reply.
        response.status = kFirstSuccess;
        response.body = std::move(body);
        dispatch(type, response);
    }
}

void MGNetwork::dispatch(NetWork_Type type, const wg::HttpResponse& response) {
    switch (type) {
    case NetWork_Type::message_get:
        return Protocol_Message_Get_Res(response);
    case NetWork_Type::message_receive:
        return Protocol_Message_Receive_Res(response);
    case NetWork_Type::rank_get_my_wave:
        return Protocol_rank_get_my_wave_Res(response);
    case NetWork_Type::rank_get_top_wave:
        return Protocol_rank_get_top_wave_Res(response);
    // Commands without a reply handler end here, their reply unread.
    default:
        return;
    }
}

// ---- replies ----

int MGNetwork::Init_Protocol_Res(const wg::HttpResponse& response) {
    wg::log().info("server: request {} (status {}{}{})", stateOf(response), response.status,
                   response.message.empty() ? "" : ", ", response.message);
    // Transport errors are sorted out first, as the status only means something once a response
    // came in.
    switch (response.error) {
    case wg::HttpError::None:
        break;
    case wg::HttpError::Timeout:
        return kTimeout;
    case wg::HttpError::ConnectTimeout:
        return kConnectTimeout;
    default:
        return kNoResponse;
    }
    // 204 and 304 pass, 302 and 404 do not. Sended_Protocol is cleared only on success, so after a
    // failure it still holds the last command sent.
    bool success =
        (response.status >= kFirstSuccess && response.status <= kLastSuccess) || response.status == kNotModified;
    if (!success) return kFailedStatus;
    Sended_Protocol.clear();
    return kOk;
}

void MGNetwork::Protocol_Message_Get_Res(const wg::HttpResponse& response) {
    if (Init_Protocol_Res(response) != kOk) return;
    wg::log().info(">>>>>>>>>> Rev : Protocol_Message_Get_Res : {}", response.body);
    std::optional<MESSAGE_GET> reply = server::readMailList(response.body);
    if (!reply) return;
    wg::log().info("server: {} mails", reply->result.count);
    for (const MESSAGE_GET_MSG& mail : reply->result.message) wg::log().info("server: mail {}", mail.mid);
    // The success flag is compared as text, so any spelling other than "true" stops the list from
    // reaching the mailbox.
    if (reply->success != "true") return;
    if (UIPostPopup* mailbox = GameSceneClass::_gUIPostPopup.get()) mailbox->OnCallBackMessageGet(*reply);
}

void MGNetwork::Protocol_Message_Receive_Res(const wg::HttpResponse& response) {
    if (Init_Protocol_Res(response) != kOk) return;
    // The server's word on a receive is logged only: the goods were credited when the mail was taken. A reply that
    // is not JSON is no answer at all and is dropped, as a failed request would be.
    wg::log().info(">>>>>>>>>> Rev : Protocol_Message_Get_Res : {}", response.body);
    if (!server::isJson(response.body)) {
        wg::log().warn("server: the receive reply is not JSON; dropped");
        return;
    }
    // The mailbox learns only that an answer came, not what it said; a JSON reply that reports a
    // refusal gets here too.
    if (UIPostPopup* mailbox = GameSceneClass::_gUIPostPopup.get()) mailbox->OnCallBackMessageReceive();
}

void MGNetwork::Protocol_rank_get_my_wave_Res(const wg::HttpResponse& response) {
    if (Init_Protocol_Res(response) != kOk) return;
    std::optional<RANK_GET_MY_WAVE> reply = server::readMyRank(response.body);
    // The callback stays stored after use and serves later replies until another request replaces
    // it.
    if (!reply || reply->success != "true" || !MyRankeEndAction) return;
    MyRankAction done = MyRankeEndAction; // the callback may ask again and replace itself
    done(reply->result.my_info, reply->result.range_info);
}

void MGNetwork::Protocol_rank_get_top_wave_Res(const wg::HttpResponse& response) {
    if (Init_Protocol_Res(response) != kOk) return;
    std::optional<RANK_GET_TOP_WAVE> reply = server::readTopRank(response.body);
    if (!reply || reply->success != "true" || !TopRankeEndAction) return;
    // Copied for the same reason as in the handler above: running the stored function while it is
    // being reassigned would destroy it in mid-call.
    TopRankAction done = TopRankeEndAction;
    done(reply->result.top_rank);
}

// ---- the popups of the server's screens ----

void MGNetwork::CreatePopup() {
    if (!MGScene::exists()) return;
    struct Shared {
        ePrefabs kind;
        bool made;
    };
    // The made flags are read once, before the loop creates anything; each kind appears once, so
    // they stay valid throughout.
    const std::array<Shared, 4> popups = {{
        {ePrefabs::UIPostPopup, static_cast<bool>(GameSceneClass::_gUIPostPopup)},
        {ePrefabs::UIRankPopup, static_cast<bool>(GameSceneClass::_gUIRankPopup)},
        {ePrefabs::UIPolicyPopup, static_cast<bool>(GameSceneClass::_gUIPolicyPopup)},
        {ePrefabs::UIServerNotiPopup, static_cast<bool>(GameSceneClass::_gUIServerNotiPopup)},
    }};
    for (const Shared& popup : popups) {
        // Popups that already stand are skipped, so calling this again makes no duplicates, and a
        // kind without a prefab is passed over.
        if (popup.made || !hasPrefab(popup.kind)) continue;
        if (wg::Object* made = instantiateOnRootCanvas(popup.kind)) made->setActive(false);
    }
}
