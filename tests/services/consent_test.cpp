/*
 * Checks the consent step of PopupZandrelGDPR, which ends by asking for the CheckUpdate scene. A
 * stored consent skips the country lookup; otherwise each lookup outcome tried here, good or
 * failed, stores the consent and goes on. ConsentTest runs without a host, and ConsentLookupTest
 * adds an HTTP server on its own thread whose status, body and redirect a test sets before
 * runLookup(). The last test builds the view by hand and checks how the toggle drives the two
 * button states.
 */
#include "services/PopupZandrelGDPR.h"

#include "engine/core/Log.h"

#include <httplib.h>
#include <spdlog/sinks/ostream_sink.h>

#include <sstream>
#include <thread>

#include "services_fixture.h"

namespace services_test {
namespace {

struct ConsentTest : ServicesTest {
    using ServicesTest::ServicesTest;
    PopupZandrelGDPR& make() { return world.createObject("PopupZandrelGDPR").addComponent<PopupZandrelGDPR>(); }
    // Reads 0 when nothing was stored, so a missing consent and a stored 0 look the same.
    int64_t agreed() const { return store.getInt("PPAgree", 0); }
};

TEST_F(ConsentTest, AStoredConsentGoesOnAtTheFirstFrameWithoutARequest) {
    // Written and committed before the component exists, so its first frame already finds the
    // consent.
    store.setInt("PPAgree", 1);
    store.commitFrame();
    make();
    frames(1);
    EXPECT_EQ(http.inFlight(), 0u);
    EXPECT_EQ(scenesAsked, std::vector<std::string>{"CheckUpdate"});
    EXPECT_EQ(world.roots().size(), 0u) << "the component's object is gone";
}

TEST_F(ConsentTest, WithoutAHostTheLookupFailsAtOnceAndTheStepGoesOn) {
    PopupZandrelGDPR& consent = make();
    frames(3);
    EXPECT_EQ(agreed(), 1);
    EXPECT_EQ(scenesAsked, std::vector<std::string>{"CheckUpdate"});
    ASSERT_EQ(world.roots().size(), 1u) << "after a lookup the component stays for the run";
    EXPECT_TRUE(world.roots()[0]->persistent());
    EXPECT_EQ(consent.location.countryCode, "");
}

TEST(ConsentRules, TheLookupAddressAndTheReply) {
    // No host gives no address at all. A bare host gets https, while the loopback settings further
    // down bring their own http scheme.
    EXPECT_EQ(PopupZandrelGDPR::lookupUrl("", "Wr7pLxe20HuNqZt"), "");
    EXPECT_EQ(PopupZandrelGDPR::lookupUrl("geo.example", "Wr7pLxe20HuNqZt"),
              "https://geo.example/json/?fields=49155&key=Wr7pLxe20HuNqZt");
    // Valid JSON without a usable text gives an empty country, but text that is not JSON throws,
    // so a caller has to catch.
    EXPECT_EQ(PopupZandrelGDPR::readLocation(R"({"countryCode":"KR","status":"success"})").countryCode, "KR");
    EXPECT_EQ(PopupZandrelGDPR::readLocation(R"({"status":"fail"})").countryCode, "");
    EXPECT_EQ(PopupZandrelGDPR::readLocation(R"({"countryCode":7})").countryCode, "");
    EXPECT_THROW(PopupZandrelGDPR::readLocation("<html>"), std::exception);
}

// A geo-IP service on loopback; every answer ends the step the same way, and the key never reaches the log.
struct ConsentLookupTest : ConsentTest {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    // Written on the server's thread; a test reads it after runLookup() has returned.
    std::string query;
    int status = 200;
    std::string body, redirect;
    // Declared before the sink, which keeps a reference to this stream.
    std::ostringstream logged;
    std::shared_ptr<spdlog::sinks::ostream_sink_mt> sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(logged);

    static std::string settingsFor(int port) {
        return R"({"services": {"geoIpHost": "http://127.0.0.1:)" + std::to_string(port) +
               R"(", "geoIpKey": "SecretKey123456"}})";
    }
    ConsentLookupTest() : ConsentTest() {
        // A client that honours these variables would send even loopback requests to a proxy.
        for (const char* proxy : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"}) unsetenv(proxy);
        // The system picks the port, so the settings that name it can only be built after this.
        port = server.bind_to_any_port("127.0.0.1");
        settings = wg::Settings::fromText(settingsFor(port), "test settings");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // No request comes before a test calls runLookup(), and by then the constructor has put
        // this handler in place.
        server.Get("/json/", [this](const httplib::Request& req, httplib::Response& res) {
            query = req.get_param_value("fields") + "|" + req.get_param_value("key");
            res.status = status;
            if (!redirect.empty()) res.set_header("Location", redirect);
            res.set_content(body, "application/json");
        });
        wg::log().sinks().push_back(sink);
    }
    ~ConsentLookupTest() override {
        // The logger outlives the fixture. Left in its list, the sink would go on writing to a
        // destroyed stream.
        auto& sinks = wg::log().sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
        // Stopping ends the listening call, without which the join below would wait forever.
        server.stop();
        thread.join();
    }
    // What the service answers next; set before the lookup starts, read on the server's thread after.
    void answer(int withStatus, std::string withBody, std::string withRedirect = {}) {
        status = withStatus;
        body = std::move(withBody);
        redirect = std::move(withRedirect);
    }
    PopupZandrelGDPR& runLookup() {
        PopupZandrelGDPR& consent = make();
        // The server answers in real time, however quickly the frames run.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Ends when a scene is asked for or after ten real seconds. In the second case scenesAsked
        // is still empty, and the caller's own check reports it.
        while (scenesAsked.empty() && std::chrono::steady_clock::now() < deadline) {
            world.frame(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return consent;
    }
};

TEST_F(ConsentLookupTest, ASuccessfulLookupLogsTheCountryAndGoesOn) {
    answer(200, R"({"countryCode":"DE"})");
    PopupZandrelGDPR& consent = runLookup();
    EXPECT_EQ(query, "49155|SecretKey123456");
    EXPECT_EQ(consent.location.countryCode, "DE");
    EXPECT_NE(logged.str().find("CountryCode = DE"), std::string::npos);
    EXPECT_EQ(agreed(), 1);
    EXPECT_EQ(scenesAsked, std::vector<std::string>{"CheckUpdate"});
}

TEST_F(ConsentLookupTest, FailuresAreLoggedWithoutTheKeyAndTheStepGoesOn) {
    struct Case {
        int status;
        std::string body, redirect;
    };
    // An error status, a good status with an unreadable body, and a redirect whose target repeats
    // the key, so that logging the target would show it.
    for (const Case& c : {Case{500, "{}", ""}, Case{200, "not json", ""},
                          Case{302, "", "http://localhost:1/json/?key=SecretKey123456"}}) {
        SCOPED_TRACE(c.status);
        world.clear(); // the last case's component stays for its run
        scenesAsked.clear();
        // With the consent of the case before still stored, the next component would skip its
        // lookup and the case would test nothing.
        store.deleteKey("PPAgree");
        store.commitFrame();
        answer(c.status, c.body, c.redirect);
        runLookup();
        EXPECT_EQ(agreed(), 1);
        EXPECT_EQ(scenesAsked, std::vector<std::string>{"CheckUpdate"});
        EXPECT_EQ(logged.str().find("SecretKey123456"), std::string::npos) << logged.str();
    }
}

TEST_F(ConsentTest, TheViewStaysHiddenAndItsOkButtonFollowsTheToggle) {
    // Created inactive, so that the component does not start before its four links are set;
    // setActive(true) below lets it run.
    wg::Object& root = world.createObject("Consent", nullptr, false);
    wg::Object& view = world.createObject("ObjView", &root);
    wg::Object& on = world.createObject("On", &view);
    wg::Object& off = world.createObject("Off", &view);
    wg::Toggle& toggle = world.createObject("Toggle", &view).addComponent<wg::Toggle>();
    auto& consent = root.addComponent<PopupZandrelGDPR>();
    consent.ObjView.set(&view);
    consent.ObjButtonOKEnabled.set(&on);
    consent.ObjButtonOKDisabled.set(&off);
    consent.ToggleAccept.set(&toggle);
    root.setActive(true);
    frames(1);
    EXPECT_FALSE(view.activeSelf());
    consent.OnPressAccept();
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(on.activeSelf());
    EXPECT_FALSE(off.activeSelf());
    consent.OnToggleValueChagned(false);
    EXPECT_FALSE(on.activeSelf());
    EXPECT_TRUE(off.activeSelf());
}

} // namespace
} // namespace services_test
