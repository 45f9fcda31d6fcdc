#pragma once
// The game-server client of the main scene, and the component that starts every load of that scene: when made,
// before any other component of the scene, it rebuilds the balance tables from the main and then the relic data
// set and picks the server endpoint by the build type ("TEST" the development server, else the live one). The
// commands it sends come later; the scene's order (network manager, text loader, boot) is the scene's to keep.
#include "engine/scene/Component.h"

#include <filesystem>
#include <string>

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

    static constexpr const char* kMainDataSet = "main";
    static constexpr const char* kRelicDataSet = "relic";
    static constexpr const char* kTestBuild = "TEST";
    // The setting that makes this run a test or a live build over the data's build type; empty keeps the data's.
    static constexpr const char* kBuildTypeKey = "build.type";

    // Where the data sets lie; empty: the content's data folder (tests point elsewhere).
    static inline std::filesystem::path dataFolder;

    // The endpoint of a build type.
    static const std::string& serverFor(const std::string& buildType);

    std::string ServerURL;
    std::string Sended_Protocol;

protected:
    void awake() override;
};
