/*
 * Runs HttpClient against an httplib server that the HttpTest fixture starts on a free loopback
 * port, in a thread of its own. Most cases go through get(), which builds a client, sends one
 * request and polls until the callback has stored a response. Handlers run on the server's
 * threads, so what they record for the test body is either atomic or guarded by mutex_. Failures
 * to connect come from bare sockets made by boundOnLoopback, since a working server cannot produce
 * them. The last test needs no server, because its empty address fails without one.
 */
#include "engine/platform/Http.h"

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

namespace wg {
namespace {

using namespace std::chrono_literals;

// get() sets this as the client's limit. everyByte() fits with its 262 bytes, /big exceeds it by
// one byte, and /big-chunked sends 5 * 250 = 1250.
constexpr size_t kBodyLimit = 1000;

// All 256 byte values, then six bytes of multi-byte UTF-8. The zero byte comes first, so a body
// handled as a C string anywhere on the way would arrive empty.
std::string everyByte() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += char(b);
    return bytes + "\xED\x95\x9C\xEA\xB8\x80";
}

// A socket bound to a free port on loopback, its address filled in; -1 when none could be had.
int boundOnLoopback(sockaddr_in& address) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    // Zeroing leaves the port at 0, which asks bind for a free one; getsockname then writes the
    // chosen port back into the address.
    address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (fd >= 0) close(fd);
        return -1;
    }
    // The caller owns the descriptor and has to close it.
    return fd;
}

// The port is stored in network byte order, hence ntohs before it is printed.
std::string addressOf(const sockaddr_in& address) {
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
}

// A server on loopback in its own thread; /hang answers only when the test lets it go.
class HttpTest : public testing::Test {
protected:
    void SetUp() override {
        // A proxy set in the surrounding environment must not come between the client and the
        // loopback server.
        for (const char* proxy : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            unsetenv(proxy);
        server_.Get("/bytes", [this](const httplib::Request&, httplib::Response& res) {
            ++hits_;
            res.set_content(everyByte(), "application/octet-stream");
        });
        server_.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            ++hits_;
            // Both fields are stored before the reply goes out, so a test that has its answer
            // finds them filled in.
            std::lock_guard lock(mutex_);
            contentType_ = req.get_header_value("Content-Type");
            parsedNote_ = req.get_param_value("note");
            res.set_content(req.body, "text/plain");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        server_.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            // The wait gives up mutex_ while it sleeps, so TearDown can take it. The predicate
            // covers spurious wake-ups and a release that came before the wait began; the 10 s cap
            // ends the handler in any case.
            released_.wait_for(lock, 10s, [this] { return release_; });
            res.set_content("late", "text/plain");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(kBodyLimit + 1, 'b'), "text/plain");
        });
        server_.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            // Chunked encoding announces no total length, so the excess shows up only while the
            // body arrives: four chunks make exactly 1000 bytes and the fifth goes over.
            res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                std::string chunk(kBodyLimit / 4, 'c');
                for (int i = 0; i < 5; ++i) sink.write(chunk.data(), chunk.size());
                sink.done();
                return true;
            });
        });
        server_.Get("/here", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/bytes"); });
        // This leads back to the same server under another host name, so a client that followed it
        // could reach /bytes and raise hits_.
        server_.Get("/away", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("http://localhost:" + std::to_string(port_) + "/bytes");
        });
        // Binding before the thread starts means port_ is known, and no longer changes, by the
        // time a handler or url() reads it.
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        // The loop below holds the test back until the server is running, so neither a request nor
        // TearDown's stop() can come too early.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }

    void TearDown() override {
        {
            // The release comes before stop() and join(), otherwise a handler still waiting in
            // /hang could hold up the join for up to 10 s.
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        server_.stop();
        thread_.join();
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // Polls as a frame loop would until the callback has run, or gives up.
    static HttpResponse await(HttpClient& client, std::optional<HttpResponse>& result) {
        auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!result && std::chrono::steady_clock::now() < deadline) {
            client.poll();
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(result) << "no answer in time";
        // On a timeout the caller gets a default response, so its own checks still run instead of
        // reading an empty optional.
        return result.value_or(HttpResponse{});
    }

    // The body limit replaces whatever the caller put in options. The client lives for this one
    // request.
    HttpResponse get(const std::string& address, HttpOptions options = {}) {
        options.maxBodyBytes = kBodyLimit;
        HttpClient client(options);
        std::optional<HttpResponse> result;
        client.get(address, [&](const HttpResponse& response) { result = response; });
        return await(client, result);
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    // Counts requests to /bytes and /echo; the other handlers leave it alone.
    std::atomic<int> hits_{0};
    std::mutex mutex_;
    std::condition_variable released_;
    // Guarded by mutex_; it turns true once, in TearDown.
    bool release_ = false;
    std::string contentType_, parsedNote_;
};

TEST_F(HttpTest, GetsTheBodyByteForByte) {
    HttpResponse response = get(url("/bytes"));
    EXPECT_TRUE(response.ok()) << response.message;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, everyByte());
}

TEST_F(HttpTest, PostsFormFieldsInOrderAndEscaped) {
    const HttpFields fields = {
        {"name", "Kim Min-ji"}, {"note", "a&b=c+d/\xED\x95\x9C%"}, {"empty", ""}, {"x.y_z*-~", "1"}};
    // A space becomes + and a real + becomes %2B, so the two stay apart. Of the punctuation in the
    // last name, ~ is escaped while . _ * and - pass unchanged.
    const std::string expected = "name=Kim+Min-ji&note=a%26b%3Dc%2Bd%2F%ED%95%9C%25&empty=&x.y_z*-%7E=1";
    EXPECT_EQ(HttpClient::formEncode(fields), expected);

    HttpClient client;
    std::optional<HttpResponse> result;
    client.postForm(url("/echo"), fields, [&](const HttpResponse& response) { result = response; });
    HttpResponse response = await(client, result);
    EXPECT_TRUE(response.ok()) << response.message;
    EXPECT_EQ(response.body, expected);
    std::lock_guard lock(mutex_);
    EXPECT_EQ(contentType_, "application/x-www-form-urlencoded");
    // The server's own decoding has to give back the raw value, which checks the escaping
    // independently of the expected string above.
    EXPECT_EQ(parsedNote_, fields[1].second);
}

TEST_F(HttpTest, ReportsEachKindOfFailure) {
    // A 404 is still an answer: error stays None and the body is kept, and ok() alone turns false.
    HttpResponse missing = get(url("/missing"));
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.error, HttpError::None);
    EXPECT_EQ(missing.body, "no such page");
    EXPECT_FALSE(missing.ok());

    auto started = std::chrono::steady_clock::now();
    // The handler would hold on for 10 s, so finishing within 5 s shows that the 300 ms limit
    // ended the request.
    HttpResponse hung = get(url("/hang"), {.totalTimeout = 300ms});
    EXPECT_EQ(hung.error, HttpError::Timeout) << hung.message;
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);

    for (const char* path : {"/big", "/big-chunked"}) {
        HttpResponse big = get(url(path));
        EXPECT_EQ(big.error, HttpError::TooLarge) << path << ": " << big.message;
        EXPECT_TRUE(big.body.empty()) << path;
    }
}

TEST_F(HttpTest, ReportsARefusedConnection) {
    // A socket that is bound but not listening holds the port and refuses everyone.
    sockaddr_in address{};
    int closedPort = boundOnLoopback(address);
    ASSERT_GE(closedPort, 0);

    HttpResponse refused = get(addressOf(address));
    // Closed only after the request, so that nothing else could take the port and answer on it.
    close(closedPort);
    EXPECT_EQ(refused.error, HttpError::Connection) << refused.message;
    EXPECT_EQ(refused.status, 0);
}

TEST_F(HttpTest, TellsAConnectionThatNeverCameFromAnAnswerThatNeverCame) {
    // A listener that never accepts: once its queue holds one waiting connection, the kernel drops the next
    // connection's first packet, and that connection hangs in the making.
    sockaddr_in address{};
    int listener = boundOnLoopback(address);
    ASSERT_GE(listener, 0);
    ASSERT_EQ(listen(listener, 0), 0);
    std::vector<int> waiting;
    // Two attempts for the queue's single place, so it is taken before the client under test
    // arrives.
    for (int i = 0; i < 2; ++i) {
        waiting.push_back(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
        // A non-blocking connect reports that it is under way; the kernel's queue decides the rest.
        (void)connect(waiting.back(), reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
    std::this_thread::sleep_for(50ms);

    // The two limits lie far apart, so the error tells which one ran out: ConnectTimeout at 300
    // ms, not Timeout at 2000 ms.
    HttpResponse stuck = get(addressOf(address), {.connectTimeout = 300ms, .totalTimeout = 2000ms});
    for (int fd : waiting) close(fd);
    close(listener);
    EXPECT_EQ(stuck.error, HttpError::ConnectTimeout) << stuck.message;
    EXPECT_EQ(stuck.status, 0);
}

TEST_F(HttpTest, FollowsRedirectsWithinTheHostOnly) {
    HttpResponse here = get(url("/here"));
    EXPECT_TRUE(here.ok()) << here.message;
    EXPECT_EQ(here.body, everyByte());

    // Read after /here, whose redirect has itself reached /bytes and raised the count.
    int before = hits_;
    HttpResponse away = get(url("/away"));
    EXPECT_FALSE(away.ok());
    EXPECT_EQ(away.error, HttpError::Other);
    EXPECT_EQ(away.status, 302);
    EXPECT_EQ(hits_, before) << "the other host was not asked";
}

TEST_F(HttpTest, AnAddressWithoutAHostFailsWithoutTraffic) {
    // The last address does have a host, but its scheme is not HTTP. Failures are reported through
    // the callback as well, so get() works unchanged.
    for (const char* address : {"", "http://", "https://", "http://:80/", "not a url", "ftp://127.0.0.1/file"}) {
        HttpResponse response = get(address);
        EXPECT_EQ(response.error, HttpError::Other) << '"' << address << '"';
        EXPECT_FALSE(response.message.empty());
    }
    EXPECT_EQ(hits_, 0);
}

TEST_F(HttpTest, CallsNoCallbackOfAGoneOwnerNorAfterShutdown) {
    bool called = false;
    {
        HttpClient client;
        // The last argument tells whether the owner is still there. It says no here, so the loop
        // below watches inFlight() instead of waiting for a callback.
        client.get(
            url("/bytes"), [&](const HttpResponse&) { called = true; }, [] { return false; });
        auto deadline = std::chrono::steady_clock::now() + 10s;
        while (client.inFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
            client.poll();
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_EQ(client.inFlight(), 0u);
        EXPECT_EQ(hits_, 1) << "the request was made; only its answer was dropped";

        // No owner check this time, so nothing but the client's destruction keeps this callback
        // from running.
        client.get(url("/hang"), [&](const HttpResponse&) { called = true; });
        client.poll();
        EXPECT_EQ(client.inFlight(), 1u);
    } // shut down with the request still open
    EXPECT_FALSE(called);
}

// The first callback destroys the client while poll() is still on the stack. poll() must then
// touch neither the client nor the second failed request, which is why calls ends at 1 and not 2.
TEST(Http, ACallbackMayDestroyTheClientThatCalledIt) {
    auto client = std::make_unique<HttpClient>();
    int calls = 0;
    auto destroyClient = [&](const HttpResponse&) {
        ++calls;
        client.reset();
    };
    client->get("", destroyClient); // both fail at the same poll
    client->get("", destroyClient);
    client->poll();
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace wg
