/*
 * Runs the game's services on the settings it ships with and checks that starting them makes no
 * outgoing request. A loopback socket poses as the process's HTTP proxy, so a request to a named
 * host shows up as a waiting connection. The first test proves that this trap springs, which gives
 * the silence in the second one its meaning. The last test checks the data loaded with the network
 * manager and how the endpoint is chosen.
 */
#include "services/AdsManager.h"
#include "services/MGNetwork.h"
#include "services/NetworkEntityData.h"
#include "services/PopupZandrelGDPR.h"
#include "services/UIPopupCheckUpdate.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <unistd.h>

#include "foundation/GameSceneClass.h"
#include "gamedata/tables/DBLoader.h"

#include "services_fixture.h"

namespace services_test {
namespace {

// A file that can't be opened gives an empty string here, not an error.
std::string shippedSettings() {
    std::ifstream in(std::string(WG_TEST_CONTENT_DIR) + "/settings.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A listening socket on loopback that every proxy variable points at: any request that would leave the machine
// knocks here first.
class Tripwire {
public:
    Tripwire() {
        _fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // Nothing ever accepts: the kernel finishes the handshake by itself and leaves the
        // connection queued, which is enough to make the socket readable.
        listen(_fd, 8);
        socklen_t length = sizeof address;
        // The port was left at zero, so bind let the system pick a free one; it has to be read
        // back before the proxy address can be written.
        getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length);
        std::string proxy = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        for (const char* name : kProxies) setenv(name, proxy.c_str(), 1);
    }
    ~Tripwire() {
        for (const char* name : kProxies) unsetenv(name);
        close(_fd);
    }
    bool knocked() const {
        pollfd p{_fd, POLLIN, 0};
        // The zero timeout makes this a glance that never blocks, so it can be called between
        // frames.
        return poll(&p, 1, 0) > 0;
    }

private:
    static constexpr const char* kProxies[] = {"http_proxy",  "HTTP_PROXY", "https_proxy",
                                               "HTTPS_PROXY", "all_proxy",  "ALL_PROXY"};
    int _fd = -1;
};

TEST(OfflineTripwire, CatchesARequestThatNamesAHost) {
    Tripwire tripwire;
    wg::HttpClient http;
    bool done = false;
    http.get("http://wardgate.invalid/", [&](const wg::HttpResponse&) { done = true; });
    // The client moves forward when polled, so the loop drives it: up to 200 rounds of 5 ms, about
    // a second. It waits for the knock and not for the reply, since the tripwire never answers.
    for (int i = 0; i < 200 && !tripwire.knocked(); ++i) {
        http.poll();
        usleep(5000);
    }
    EXPECT_TRUE(tripwire.knocked());
}

struct OfflineTest : ServicesTest {
    OfflineTest() : ServicesTest(shippedSettings()) {}
};

TEST_F(OfflineTest, TheShippedSettingsNameNoHostAndTheStartUpSendsNothing) {
    EXPECT_EQ(PopupZandrelGDPR::lookupUrl(settings.getString("services.geoIpHost"), "key"), "");
    EXPECT_EQ(AdsManager::connectionCheckUrl(), "");
    NetworkEntityData::Init();
    EXPECT_EQ(NetworkEntityData::DevServerURL, "");
    EXPECT_EQ(NetworkEntityData::LiveServerURL, "");
    EXPECT_EQ(settings.getString("services.geoIpKey"), "Wr7pLxe20HuNqZt");
    EXPECT_EQ(settings.getStrings("ads.testDevices").size(), 6u);

    // Set before the first component exists, so requests sent while components are being created
    // are caught too.
    Tripwire tripwire;
    world.createObject("PopupZandrelGDPR").addComponent<PopupZandrelGDPR>();
    AdsManager& ads = world.createObject("AdsManager").addComponent<AdsManager>();
    EXPECT_EQ(ads.videoID, "9130586274051638/7539514862");
    // The limit lies above the accepted second on purpose: a start that takes 2 s fails with its
    // real figure, and one that never finishes reports about 3.
    float took = runUntil([&] { return ads.isRewardVideoAvaiable() && !scenesAsked.empty(); }, 3.0f);
    EXPECT_LE(took, 1.0f);
    EXPECT_EQ(store.getInt("PPAgree", 0), 1);

    auto& check = world.createObject("UIPopupCheckUpdate").addComponent<UIPopupCheckUpdate>();
    check.getStoreVersion();
    check.getStoreVersioniOS();
    // Ten frames poll the client ten times, giving a queued request the chance to go out. The two
    // checks then complement each other: one finds requests still open, the other those that have
    // already connected.
    frames(10);
    EXPECT_EQ(http.inFlight(), 0u);
    EXPECT_FALSE(tripwire.knocked());
}

TEST_F(OfflineTest, TheMainSceneDataStartLoadsBothSetsAndPicksTheEndpointByTheBuildType) {
    auto& network = world.createObject("MGNetwork").addComponent<MGNetwork>();
    EXPECT_EQ(GameSceneClass::_gNetworkManager.get(), &network);
    EXPECT_FALSE(DBLoader::stringDts().empty());
    EXPECT_FALSE(DBLoader::itemDts().empty()) << "the relic set is appended";
    EXPECT_EQ(DBLoader::gameVersion().BuildType, "LIVE");
    // Addresses are compared, not texts, because two endpoints holding equal text could not be
    // told apart by value.
    EXPECT_EQ(&MGNetwork::serverFor("LIVE"), &NetworkEntityData::LiveServerURL);
    EXPECT_EQ(&MGNetwork::serverFor("TEST"), &NetworkEntityData::DevServerURL);
    EXPECT_EQ(network.ServerURL, "") << "no host is shipped";
    EXPECT_EQ(NetworkEntityData::endpoint("http", "dev.example"), "http://dev.example/vellmark/api.php");
}

} // namespace
} // namespace services_test
