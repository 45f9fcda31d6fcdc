#pragma once
// Requests to the game's server without stopping the frame: poll() once a frame moves every transfer along
// and calls the finished ones' callbacks, on the thread that polls. A callback whose owner is gone is dropped.

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace wg {

// Timeout: the whole request took too long; ConnectTimeout: no connection was made within the connect time.
enum class HttpError { None, Timeout, Connection, TooLarge, Other, ConnectTimeout };

struct HttpResponse {
    long status = 0; // 0 when no answer came
    std::string body;
    HttpError error = HttpError::None;
    std::string message; // what went wrong, for the log

    bool ok() const { return error == HttpError::None && status >= 200 && status < 300; }
};

struct HttpOptions {
    std::chrono::milliseconds connectTimeout{5000};
    std::chrono::milliseconds totalTimeout{15000};
    size_t maxBodyBytes = size_t(4) << 20;
    int maxRedirects = 3; // followed only within the same host, port and scheme
};

using HttpFields = std::vector<std::pair<std::string, std::string>>;

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    // Asked just before the callback; false drops it, for owners that may be gone by then.
    using AliveCheck = std::function<bool()>;

    explicit HttpClient(HttpOptions options = {});
    ~HttpClient(); // cancels everything, calling no callback
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // An address without a host, or of another scheme than http(s), fails on the next poll() with no traffic.
    void get(const std::string& url, Callback done, AliveCheck alive = {});
    // Sent as application/x-www-form-urlencoded, the fields in the order given.
    void postForm(const std::string& url, const HttpFields& fields, Callback done, AliveCheck alive = {});

    // Never blocks. Callbacks may start new requests, cancel, or even destroy this client.
    void poll();
    void cancelAll();
    size_t inFlight() const;

    static std::string formEncode(const HttpFields& fields);

private:
    struct Request;
    struct Transfer;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace wg
