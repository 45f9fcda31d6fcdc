#pragma once
// The game server's wire format without any screen: the command text of a request, and the reading of the
// replies that the mailbox and the ranking use. A reply comes from outside the game and is read as such: text
// that is not JSON, a reply of the wrong shape, or a count, amount, rank or date that is not a whole number in
// range is logged and dropped; a single bad mail or row is dropped alone when the rest is sound. Also the local
// answerer, which stands in for the server while no host is set: it answers the four commands the game sends
// with an empty mailbox and a ranking of this player alone.
#include "services/ServerRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server {

// Lists longer than this are cut here; no honest reply comes near it.
constexpr std::size_t kMaxRows = 200;
// A text of a record longer than this drops its mail or row.
constexpr std::size_t kMaxTextBytes = 256;

struct Command {
    std::string_view cmd;
    bool admin = false;             // the mail commands carry "is_admin"
    std::string zrUid;              // the player's server id, empty when none
    std::optional<std::string> mid; // the mail being received
};

// The JSON text of a command: "cmd", "id", then "is_admin" for the mail commands, then "params" with "zr_uid"
// first and "mid" after it when given.
std::string commandText(const Command& command);

// A whole number written as text (or as a JSON number), in the range of a 32-bit integer.
std::optional<std::int32_t> wireInt(std::string_view text);
// A date-time "YYYY-MM-DD HH:MM:SS" (a "T" may stand for the blank; the time, or its seconds, may be left out) as
// seconds since 1970-01-01 00:00, with no time-zone shift.
std::optional<std::int64_t> wireDate(std::string_view text);

// The answered element of a reply (the one that has "result" and the id 0), read into its record. Mails and rows
// that fail their checks are left out; the whole reply is dropped (no value) when it cannot be read at all.
std::optional<MESSAGE_GET> readMailList(const std::string& reply);
std::optional<RANK_GET_MY_WAVE> readMyRank(const std::string& reply);
std::optional<RANK_GET_TOP_WAVE> readTopRank(const std::string& reply);
// Whether a reply is JSON at all (the receive reply is read no further).
bool isJson(const std::string& reply);

// What the local answerer knows of the player.
struct LocalPlayer {
    std::string zrUid, nickname;
    std::int32_t bestWave = 0;
};
// The reply of the local answerer to a command text; "[]" for a command it does not know.
std::string localAnswer(const std::string& commandText, const LocalPlayer& player);

} // namespace server
