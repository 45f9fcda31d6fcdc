#pragma once
// A game server on loopback for the tests: it takes the form posts of the game's client at the protocol's path,
// keeps every body it was sent, and answers the four commands the game sends from the mails and rankings it is
// given, as the real server writes them (every value a text). It can also misbehave: answer 404, hang, cut the
// connection, or send garbage.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace services_test {

class StandInServer {
public:
    enum class Mode { Serve, NotFound, Hang, Cut, Garbage };
    using Json = nlohmann::ordered_json;

    struct Mail {
        std::string mid, form, limitDate, iid, qty;
    };
    struct Player {
        std::string zrUid, nickname, score;
    };

    StandInServer() {
        for (const char* proxy : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"}) unsetenv(proxy);
        _port = _server.bind_to_any_port("127.0.0.1");
        _server.Post("/vellmark/api.php",
                     [this](const httplib::Request& req, httplib::Response& res) { answer(req, res); });
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~StandInServer() {
        _stopping = true;
        _server.stop();
        _thread.join();
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/vellmark/api.php"; }

    // What it holds and how it answers; set before the request that should see it.
    std::vector<Mail> mails;
    std::vector<Player> top, range;
    Player mine;
    std::string myRank = "1";
    std::atomic<Mode> mode{Mode::Serve};

    // The bodies it was sent, and the "commands" field of each, in order.
    std::vector<std::string> bodies() const {
        std::lock_guard lock(_mutex);
        return _bodies;
    }
    std::vector<std::string> commands() const {
        std::lock_guard lock(_mutex);
        return _commands;
    }
    int received(const std::string& mid) const {
        std::lock_guard lock(_mutex);
        int n = 0;
        for (const std::string& done : _received) n += done == mid;
        return n;
    }

private:
    static Json row(const Player& p) {
        return Json{{"zr_uid", p.zrUid}, {"nickname", p.nickname}, {"lv_enhance_avg", "0"}, {"score", p.score}};
    }

    Json reply(const std::string& cmd, const Json& params) {
        Json result = Json::object();
        if (cmd == "message_get") {
            Json list = Json::array();
            for (const Mail& m : mails)
                list.push_back(Json{{"mid", m.mid},
                                    {"state", "0"},
                                    {"message_type", "1"},
                                    {"message_form", m.form},
                                    {"sender", "staff"},
                                    {"receiver", params.value("zr_uid", "")},
                                    {"reg_date", "2026-01-01 00:00:00"},
                                    {"limit_date", m.limitDate},
                                    {"iid", m.iid},
                                    {"qty", m.qty}});
            result = Json{{"count", std::to_string(mails.size())}, {"message", list}};
        } else if (cmd == "message_receive") {
            _received.push_back(params.value("mid", ""));
        } else if (cmd == "rank_get_top_wave") {
            Json list = Json::array();
            for (const Player& p : top) list.push_back(row(p));
            result = Json{{"top_rank", list}};
        } else if (cmd == "rank_get_my_wave") {
            Json me = row(mine);
            me["rank"] = myRank;
            Json list = Json::array();
            for (const Player& p : range) list.push_back(row(p));
            result = Json{{"my_info", me}, {"range_info", list}};
        }
        return Json::array({Json{{"success", "true"}, {"result", result}, {"id", "0"}}});
    }

    void answer(const httplib::Request& req, httplib::Response& res) {
        std::string commands = req.get_param_value("commands");
        {
            std::lock_guard lock(_mutex);
            _bodies.push_back(req.body);
            _commands.push_back(commands);
        }
        switch (mode.load()) {
        case Mode::NotFound:
            res.status = 404;
            return;
        case Mode::Hang:
            for (int i = 0; i < 400 && !_stopping; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return;
        case Mode::Cut:
            // A length promised and never delivered: the client sees the connection drop mid-reply.
            res.set_content_provider(1000, "application/json",
                                     [](size_t, size_t, httplib::DataSink&) { return false; });
            return;
        case Mode::Garbage:
            res.set_content("<html>not what you asked for", "text/html");
            return;
        case Mode::Serve:
            break;
        }
        Json command = Json::parse(commands, nullptr, false);
        std::lock_guard lock(_mutex);
        Json params = command.is_object() && command.contains("params") ? command["params"] : Json::object();
        res.set_content(reply(command.is_object() ? command.value("cmd", "") : "", params).dump(), "application/json");
    }

    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    mutable std::mutex _mutex;
    std::vector<std::string> _bodies, _commands, _received;
};

} // namespace services_test
