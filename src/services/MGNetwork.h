#pragma once
// The game-server client of the main scene, and the component that starts every load of that scene: when made,
// before any other component of the scene, it rebuilds the balance tables from the main and then the relic data
// set and picks the server endpoint by the build type ("TEST" the development server, else the live one). The
// scene's order (network manager, text loader, boot) is the scene's to keep.
//
// As a client it posts each command as a form with the one field "commands" and hands the replies to the mailbox
// and the ranking. It sends only while the reachability watcher reports the device online; a failed request is
// dropped without a word, and the screen that asked stays in its loading state. While no server host is set, the
// local answerer (`server::localAnswer`) takes the commands in place of the server, a frame later, and nothing
// leaves the machine.
#include "services/ServerRecords.h"

#include "engine/platform/Http.h"
#include "engine/scene/Component.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class MGNetwork final : public wg::Component {
public:
    // The commands of the protocol; the name of a value is the text sent as "cmd".
    enum class NetWork_Type {
        check_version = 0,
        check_auth = 1,
        check_retention = 2,
        check_nickname = 3,
        log_game_wave = 4,
        log_interstitial = 5,
        rank_set_wave = 6,
        rank_get_my_wave = 7,
        rank_get_top_wave = 8,
        game_buy_product = 9,
        game_data_sheet_file = 10,
        check_policy = 11,
        check_notice = 12,
        message_get = 13,
        message_receive = 14
    };
    static const char* commandName(NetWork_Type type);

    // What a reply handler learns of its request first; anything but kOk stops the handler.
    static constexpr int kOk = 0, kFailedStatus = -1, kNoResponse = -2, kConnectTimeout = -3, kTimeout = -4;

    using MyRankAction = std::function<void(const RANK_MY_INFO&, const std::vector<RANK_RANGE_INFO>&)>;
    using TopRankAction = std::function<void(const std::vector<RANK_TOP_RANK>&)>;
    // Form fields in order; a field without a value is left out with a warning.
    using Form = std::vector<std::pair<std::string, std::optional<std::string>>>;

    static constexpr const char* kMainDataSet = "main";
    static constexpr const char* kRelicDataSet = "relic";
    static constexpr const char* kFormField = "commands";
    // The setting that makes this run a test or a live build over the data's build type; empty keeps the data's.
    static constexpr const char* kBuildTypeKey = "build.type";

    // The endpoint of a build type.
    static const std::string& serverFor(const std::string& buildType);

    void Protocol_Message_Get_Req();
    void Protocol_Message_Receive_Req(const std::string& mid);
    void Protocol_rank_get_my_wave_Req(MyRankAction done);
    void Protocol_rank_get_top_wave_Req(TopRankAction done);
    void CallforByHTTP(const Form& form, NetWork_Type type);
    // The result code of a finished request; a success clears `Sended_Protocol`.
    int Init_Protocol_Res(const wg::HttpResponse& response);
    void Protocol_Message_Get_Res(const wg::HttpResponse& response);
    void Protocol_Message_Receive_Res(const wg::HttpResponse& response);
    void Protocol_rank_get_my_wave_Res(const wg::HttpResponse& response);
    void Protocol_rank_get_top_wave_Res(const wg::HttpResponse& response);
    // Makes the mailbox, ranking, policy and server-notice popups that do not stand yet, hidden.
    void CreatePopup();

    std::string ServerURL;
    std::string Sended_Protocol;
    MyRankAction MyRankeEndAction;
    TopRankAction TopRankeEndAction;

protected:
    void awake() override;
    void update() override;

private:
    void send(NetWork_Type type, bool admin, std::optional<std::string> mid);
    void dispatch(NetWork_Type type, const wg::HttpResponse& response);

    // The local answerer's replies, handed over at the next frame as a server's would be.
    std::deque<std::pair<NetWork_Type, std::string>> _localReplies;
};
