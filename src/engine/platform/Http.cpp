/*
 * Runs HTTP requests without blocking, on curl's multi interface, and reports each result through
 * a callback. A Request starts in get or postForm, is owned by a Transfer while on the wire and
 * moves into the finished queue with its response, or into a new Transfer when a redirect is
 * followed. Nothing advances unless poll is called: it lets curl work, collects the ended
 * transfers and then runs the callbacks, so callbacks come from poll and not from get or postForm.
 */
#include "engine/platform/Http.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <mutex>

#include <curl/curl.h>
#include <fmt/format.h>

namespace wg {

namespace {

constexpr long kFirstRedirect = 301, kLastRedirect = 308;
constexpr long kSeeOther = 303, kTemporaryRedirect = 307;

// curl's global setup has to precede its other calls and is shared by all clients in the process.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct UrlParts {
    std::string scheme, host, port;
};

std::string urlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    // The flag fills in the scheme's port when none is written, so an https address with port 443
    // spelled out and one without it compare as equal.
    if (curl_url_get(url, part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return {};
    std::string result = text;
    curl_free(text);
    return result;
}

// Empty parts for anything that is not a whole http(s) address.
UrlParts splitUrl(const std::string& address) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
    if (address.empty() || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return {};
    UrlParts parts{urlPart(url.get(), CURLUPART_SCHEME), urlPart(url.get(), CURLUPART_HOST),
                   urlPart(url.get(), CURLUPART_PORT)};
    // Host names ignore case but the comparison in sameOrigin does not.
    std::transform(parts.host.begin(), parts.host.end(), parts.host.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    // curl parses other schemes as well; returning empty parts makes both start and sameOrigin
    // refuse them.
    if (parts.scheme != "http" && parts.scheme != "https") return {};
    return parts;
}

// The host test keeps two unreadable addresses, whose parts are all empty, from counting as the
// same origin.
bool sameOrigin(const UrlParts& a, const UrlParts& b) {
    return !a.host.empty() && a.scheme == b.scheme && a.host == b.host && a.port == b.port;
}

// Two codes need more than curl's answer. A timeout counts as ConnectTimeout if no connection was
// made, and a write error means TooLarge only if onData stopped the transfer over the limit.
HttpError classify(CURLcode code, bool overLimit, bool connected) {
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        return connected ? HttpError::Timeout : HttpError::ConnectTimeout;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        return HttpError::Connection;
    case CURLE_FILESIZE_EXCEEDED:
        return HttpError::TooLarge;
    case CURLE_WRITE_ERROR:
        return overLimit ? HttpError::TooLarge : HttpError::Other;
    default:
        return HttpError::Other;
    }
}

HttpResponse failure(HttpError error, std::string message) {
    HttpResponse response;
    response.error = error;
    response.message = std::move(message);
    return response;
}

} // namespace

// Kept apart from Transfer because it outlives it: the same request, with its callback and
// redirect count, passes from one transfer to the next.
struct HttpClient::Request {
    std::string url;
    bool post = false;
    std::string body;
    Callback done;
    AliveCheck alive;
    int redirects = 0;
};

// One request on the wire, with what has come back so far.
struct HttpClient::Transfer {
    std::unique_ptr<Request> request;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    std::string body;
    size_t limit = 0;
    bool overLimit = false;
    char error[CURL_ERROR_SIZE] = {};

    // The easy handle refers to the header list, so it goes first. It must already be out of the
    // multi handle, which drop and cancelAll see to.
    ~Transfer() {
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    static size_t onData(char* data, size_t size, size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        size_t bytes = size * count;
        // Checked before appending, so the body never exceeds the limit: with a limit of 10 and 8
        // bytes held, 3 more are refused whole.
        if (transfer->body.size() + bytes > transfer->limit) {
            transfer->overLimit = true;
            return 0; // anything short of `bytes` makes curl abort the transfer
        }
        transfer->body.append(data, bytes);
        return bytes;
    }
};

struct HttpClient::Impl {
    struct Finished {
        std::unique_ptr<Request> request;
        HttpResponse response;
    };

    HttpOptions options;
    CURLM* multi = curl_multi_init();
    // Held by pointer because curl keeps the address of each Transfer and of its error buffer;
    // growing the vector must not move them.
    std::vector<std::unique_ptr<Transfer>> transfers;
    std::deque<Finished> finished;
    // The only lasting strong reference, so it expires with this object; deliverFinished watches
    // it.
    std::shared_ptr<bool> lifetime = std::make_shared<bool>(true);

    explicit Impl(HttpOptions chosen) : options(chosen) {}

    ~Impl() {
        cancelAll();
        curl_multi_cleanup(multi);
    }

    void start(std::unique_ptr<Request> request) {
        if (splitUrl(request->url).host.empty()) {
            // Formatted before the request is moved away on the next line.
            std::string message = fmt::format("no http(s) address with a host: \"{}\"", request->url);
            // Queued rather than reported here, so that a bad address reaches the callback through
            // poll like any other failure.
            finished.push_back({std::move(request), failure(HttpError::Other, std::move(message))});
            return;
        }
        auto transfer = std::make_unique<Transfer>();
        transfer->request = std::move(request);
        configure(*transfer);
        curl_multi_add_handle(multi, transfer->easy);
        transfers.push_back(std::move(transfer));
    }

    void configure(Transfer& transfer) const {
        CURL* easy = transfer.easy;
        transfer.limit = options.maxBodyBytes;
        curl_easy_setopt(easy, CURLOPT_URL, transfer.request->url.c_str());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onData);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error);
        // Signals would reach the game's own handlers; the resolver runs in a thread instead.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // Redirects are ours to judge, so that none leads to another host.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(options.connectTimeout.count()));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(options.totalTimeout.count()));
        // Ends a transfer early when the server announces too large a body; onData covers bodies
        // that come without a length.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.maxBodyBytes));
        if (transfer.request->post) configurePost(transfer);
    }

    static void configurePost(Transfer& transfer) {
        const std::string& body = transfer.request->body;
        transfer.headers = curl_slist_append(transfer.headers, "Content-Type: application/x-www-form-urlencoded");
        // No waiting for a "100 Continue" that some servers never send.
        transfer.headers = curl_slist_append(transfer.headers, "Expect:");
        curl_easy_setopt(transfer.easy, CURLOPT_HTTPHEADER, transfer.headers);
        curl_easy_setopt(transfer.easy, CURLOPT_POST, 1L);
        curl_easy_setopt(transfer.easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
        // curl does not copy these bytes, so the request must keep its body unchanged until the
        // transfer ends.
        curl_easy_setopt(transfer.easy, CURLOPT_POSTFIELDS, body.data());
    }

    void collectFinished() {
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // The result is passed by value because finish removes the handle, after which curl's
            // message is no longer valid.
            finish(*transfer, message->data.result);
        }
    }

    // Turns an ended transfer into a queued response, unless judgeRedirect has taken the request
    // along. An HTTP status such as 404 is not an error here; it arrives in the response with its
    // body. The transfer is destroyed at the end, so the caller must not touch it afterwards.
    void finish(Transfer& transfer, CURLcode code) {
        HttpResponse response;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
        if (code != CURLE_OK) {
            // A connection that was never made leaves its connect time at zero.
            curl_off_t connectMicros = 0;
            curl_easy_getinfo(transfer.easy, CURLINFO_CONNECT_TIME_T, &connectMicros);
            response.error = classify(code, transfer.overLimit, connectMicros > 0);
            response.message = transfer.error[0] != '\0' ? transfer.error : curl_easy_strerror(code);
        } else if (response.status >= kFirstRedirect && response.status <= kLastRedirect) {
            judgeRedirect(transfer, response);
        }
        if (transfer.request) { // not taken along by a redirect
            if (code == CURLE_OK)
                response.body = std::move(transfer.body); // half a body is worth nothing to the caller
            finished.push_back({std::move(transfer.request), std::move(response)});
        }
        drop(transfer);
    }

    // Follows a redirect within the same origin (taking `transfer`'s request along), or marks it refused.
    void judgeRedirect(Transfer& transfer, HttpResponse& response) {
        char* target = nullptr;
        curl_easy_getinfo(transfer.easy, CURLINFO_REDIRECT_URL, &target);
        // Without a target, as with a 304, the response goes to the caller as it is.
        if (target == nullptr) return;
        Request& request = *transfer.request;
        // Scheme and port count too, so a redirect from https to http on the same host is refused.
        // The request then stays in the transfer, and finish delivers the error.
        if (!sameOrigin(splitUrl(request.url), splitUrl(target))) {
            response.error = HttpError::Other;
            response.message = fmt::format("refused a redirect to another host: {}", target);
        } else if (request.redirects >= options.maxRedirects) {
            response.error = HttpError::Other;
            response.message = "too many redirects";
        } else {
            auto next = std::move(transfer.request);
            // Copied now, as the target text belongs to the old easy handle, which drop destroys.
            next->url = target;
            next->redirects++;
            // 307 and 308 repeat the request with method and body unchanged. A POST answered with
            // 301, 302 or 303 goes on as a GET without a body.
            if (response.status != kTemporaryRedirect && response.status != kLastRedirect &&
                (next->post || response.status == kSeeOther)) {
                next->post = false;
                next->body.clear();
            }
            start(std::move(next));
        }
    }

    // The handle leaves the multi handle before the erase, whose destructor cleans it up.
    void drop(Transfer& transfer) {
        curl_multi_remove_handle(multi, transfer.easy);
        auto owned = std::find_if(transfers.begin(), transfers.end(),
                                  [&](const std::unique_ptr<Transfer>& t) { return t.get() == &transfer; });
        transfers.erase(owned);
    }

    // A callback may destroy the client that called it; the loop then stops without touching it again.
    void deliverFinished() {
        // A weak reference on the stack can still be asked after this object is gone. The loop
        // tests it before `finished`, which is a member.
        std::weak_ptr<bool> stillHere = lifetime;
        while (!stillHere.expired() && !finished.empty()) {
            // Moved out of the queue so that the request, and the callback being run, survive if
            // the client is destroyed meanwhile.
            Finished next = std::move(finished.front());
            finished.pop_front();
            // Asked right before the call, since an earlier callback in this loop may have ended
            // the receiver. An empty check counts as alive.
            if (next.request->done && (!next.request->alive || next.request->alive()))
                next.request->done(next.response);
        }
    }

    // Drops running and finished requests alike without calling their callbacks.
    void cancelAll() {
        for (auto& transfer : transfers) curl_multi_remove_handle(multi, transfer->easy);
        transfers.clear();
        finished.clear();
    }
};

HttpClient::HttpClient(HttpOptions options) {
    // Comes before Impl is made, because Impl creates its multi handle while its members are
    // initialised.
    initCurlOnce();
    impl_ = std::make_unique<Impl>(options);
}

// Defined here, where Impl is complete, as the deletion of impl_ requires.
HttpClient::~HttpClient() = default;

void HttpClient::get(const std::string& url, Callback done, AliveCheck alive) {
    impl_->start(std::make_unique<Request>(Request{url, false, {}, std::move(done), std::move(alive)}));
}

void HttpClient::postForm(const std::string& url, const HttpFields& fields, Callback done, AliveCheck alive) {
    impl_->start(std::make_unique<Request>(Request{url, true, formEncode(fields), std::move(done), std::move(alive)}));
}

void HttpClient::poll() {
    int running = 0;
    curl_multi_perform(impl_->multi, &running);
    impl_->collectFinished();
    impl_->deliverFinished(); // the last use of `this`: a callback may have destroyed it
}

void HttpClient::cancelAll() { impl_->cancelAll(); }

// Includes responses that have arrived but whose callbacks have not run yet.
size_t HttpClient::inFlight() const { return impl_->transfers.size() + impl_->finished.size(); }

// Encodes bytes, not characters: "a b&c" becomes "a+b%26c", and a UTF-8 letter of two bytes
// becomes two escapes.
std::string HttpClient::formEncode(const HttpFields& fields) {
    auto encode = [](std::string& out, const std::string& text) {
        // Unsigned, so that a byte such as 0xC3 is written as "%C3" and not as a negative number.
        for (unsigned char c : text) {
            bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
            if (plain || c == '*' || c == '-' || c == '.' || c == '_')
                out += char(c);
            else if (c == ' ')
                out += '+';
            else
                out += fmt::format("%{:02X}", c);
        }
    };
    std::string body;
    for (const auto& [name, value] : fields) {
        // Even a pair with an empty name has added its '=', so the body is empty only before the
        // first pair.
        if (!body.empty()) body += '&';
        encode(body, name);
        body += '=';
        encode(body, value);
    }
    return body;
}

} // namespace wg
