/*
 * Turns commands into JSON text, and replies into records that the screens can count with. Each of
 * the three readers takes the same path: parse without exceptions, pick the answered element, read
 * its head, then check the lists row by row. Failure travels as a null pointer or an empty
 * optional, so one test at the end decides whether the reply is dropped. The pointers passed along
 * refer into the parsed JSON, which must stay alive until the record is filled. The local answerer
 * writes the same shape, so its ranking and mail list replies go through the same readers.
 */
#include "services/ServerReplies.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>

namespace server {

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

constexpr const char* kTrue = "true";

// A member of an object, or null when it has none (a const object cannot be indexed by a missing key).
const Json& memberOf(const Json& object, const char* key) {
    // Static, so that the returned reference stays valid when the key is missing. Callers then see
    // a JSON null, which fails their object or array test like any other wrong shape.
    static const Json kNull;
    auto it = object.find(key);
    return it == object.end() ? kNull : *it;
}

// A text member as the server writes it: a JSON text, or a number that a lenient writer left bare. Missing or null
// reads as empty; an object, an array or an over-long text is no text at all.
std::optional<std::string> textOf(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return std::string{};
    std::string text;
    // A bare 5 becomes "5" and a bare true becomes "true". A bare 2.5 becomes "2.5", which passes
    // as a text but is refused later wherever `wireInt` checks it.
    if (it->is_string())
        text = it->get<std::string>();
    else if (it->is_number() || it->is_boolean())
        text = it->dump();
    else
        return std::nullopt;
    // Counts bytes, not characters: 256 bytes pass, 257 do not.
    if (text.size() > kMaxTextBytes) return std::nullopt;
    return text;
}

// Fills each named member of a record; false when one of them is no text.
template <class Record, std::size_t N>
bool readTexts(const Json& object, Record& record, const std::pair<const char*, std::string Record::*> (&fields)[N]) {
    if (!object.is_object()) return false;
    // Members are written as the loop goes, so a false return can leave the record partly filled;
    // the caller has to discard it.
    for (const auto& [key, member] : fields) {
        std::optional<std::string> text = textOf(object, key);
        if (!text) return false;
        record.*member = std::move(*text);
    }
    return true;
}

// The id of an answered element: the integer 0, or any text, which the reader takes for 0.
bool answeredId(const Json& element) {
    auto id = element.find("id");
    if (id == element.end()) return false;
    if (id->is_string()) return true;
    return id->is_number_integer() && id->get<std::int64_t>() == 0;
}

// The element of the reply that answers the command, or null when the reply is not a JSON array that has one.
const Json* answered(const Json& reply) {
    // The result points into `reply` and lives no longer than it. The first matching element wins,
    // and elements without "result" or with another integer id are passed over.
    if (!reply.is_array()) return nullptr;
    for (const Json& element : reply)
        if (element.is_object() && element.contains("result") && answeredId(element)) return &element;
    return nullptr;
}

std::optional<Json> parse(const std::string& reply, const char* what) {
    // The last argument turns exceptions off: malformed text, an empty reply included, comes back
    // as a discarded value instead.
    Json parsed = Json::parse(reply, nullptr, false);
    if (parsed.is_discarded()) {
        wg::log().warn("server: the {} reply is not JSON; dropped", what);
        return std::nullopt;
    }
    return parsed;
}

// "success" and "id" of an answered element, and its "result" when that is an object.
template <class Reply> const Json* head(const Json& element, Reply& record) {
    std::optional<std::string> success = textOf(element, "success"), id = textOf(element, "id");
    const Json& result = memberOf(element, "result");
    // All three parts are checked before the record is touched. "success" is kept as whatever text
    // came; its value decides nothing here. The pointer returned below refers into `element`,
    // since the shared null of `memberOf` is no object and stops here.
    if (!success || !id || !result.is_object()) return nullptr;
    record.success = std::move(*success);
    record.id = std::move(*id);
    return &result;
}

// With a least of 0, "0" and "15" pass, while "-1", "1.5" and the empty text of a missing member
// fail.
bool wholeAndAtLeast(const std::string& text, std::int32_t least) {
    std::optional<std::int32_t> value = wireInt(text);
    return value && *value >= least;
}

bool readMail(const Json& object, MESSAGE_GET_MSG& mail) {
    static const std::pair<const char*, std::string MESSAGE_GET_MSG::*> kFields[] = {
        {"mid", &MESSAGE_GET_MSG::mid},
        {"state", &MESSAGE_GET_MSG::state},
        {"message_type", &MESSAGE_GET_MSG::message_type},
        {"message_form", &MESSAGE_GET_MSG::message_form},
        {"sender", &MESSAGE_GET_MSG::sender},
        {"receiver", &MESSAGE_GET_MSG::receiver},
        {"reg_date", &MESSAGE_GET_MSG::reg_date},
        {"limit_date", &MESSAGE_GET_MSG::limit_date},
        {"iid", &MESSAGE_GET_MSG::iid},
        {"qty", &MESSAGE_GET_MSG::qty}};
    // The texts come first because the checks below work on the members this call fills.
    if (!readTexts(object, mail, kFields)) return false;
    // A mail never takes goods away: a negative amount is as bad as an unreadable one.
    return wholeAndAtLeast(mail.iid, 0) && wholeAndAtLeast(mail.qty, 0) && wireDate(mail.limit_date).has_value();
}

// Works for any row type that has these four members as `std::string`; the table is built once for
// each type.
template <class Row> bool readRankRow(const Json& object, Row& row) {
    static const std::pair<const char*, std::string Row::*> kFields[] = {{"zr_uid", &Row::zr_uid},
                                                                         {"nickname", &Row::nickname},
                                                                         {"lv_enhance_avg", &Row::lv_enhance_avg},
                                                                         {"score", &Row::score}};
    return readTexts(object, row, kFields) && wholeAndAtLeast(row.score, 0);
}

// The sound rows of a list, each bad one logged and left out, and the list cut at its bound.
template <class Row, class ReadRow>
bool readRows(const Json& list, std::vector<Row>& rows, const char* what, ReadRow readRow) {
    // A missing list arrives as null and fails here, which drops the whole reply. An empty array
    // is sound and gives no rows.
    if (!list.is_array()) return false;
    for (const Json& entry : list) {
        // The bound counts rows kept, not entries seen, so a dropped entry uses up no place. The
        // test stands before the read: exactly 200 sound rows log nothing, and a further entry
        // ends the loop.
        if (rows.size() == kMaxRows) {
            wg::log().warn("server: {} beyond the first {} dropped", what, kMaxRows);
            break;
        }
        Row row;
        if (readRow(entry, row))
            rows.push_back(std::move(row));
        else
            wg::log().warn("server: a {} that does not read was dropped", what);
    }
    return true;
}

// Days from 1970-01-01 to a Gregorian date, negative before it. Years are counted from March,
// which puts the leap day at the end of the year. For 2000-03-01 the era is 5 and `doe` is 0,
// giving 5 * 146097 - 719468 = 11017.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February belong to the year before: 1970-01-01 is counted in 1969.
    y -= m <= 2;
    // Division rounds toward zero, so the shift by 399 makes it round down for a negative year.
    // Year 0 gets there in January and February, when `y` becomes -1 and the era must be -1.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year, from 0: 1 April gives (153 * 1 + 2) / 5 + 1 - 1 = 31, the
    // length of March.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

bool leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// `m` must be 1 to 12, as it indexes the table; `wireDate` tests the month before it calls this.
int daysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leapYear(y) ? 29 : kDays[m - 1];
}

// Digits at a fixed place of a date text.
std::optional<int> digitsAt(std::string_view text, std::size_t at, std::size_t count) {
    // A field that would run past the end gives nothing instead of reading outside the text.
    if (at + count > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

} // namespace

std::string commandText(const Command& command) {
    // The ordered JSON type writes keys in the order they are added, so the order of these
    // statements is the order on the wire.
    OrderedJson json;
    json["cmd"] = std::string(command.cmd);
    json["id"] = "0";
    if (command.admin) json["is_admin"] = "staff";
    OrderedJson params;
    params["zr_uid"] = command.zrUid;
    // Tests for presence, not content: an empty mail id that was given is still written.
    if (command.mid) params["mid"] = *command.mid;
    json["params"] = std::move(params);
    return json.dump();
}

std::optional<std::int32_t> wireInt(std::string_view text) {
    if (!text.empty() && text.front() == '+') return std::nullopt;
    std::int64_t value = 0;
    // Parsing into 64 bits lets 2147483648 arrive as a number and fail the range test below, while
    // a longer number fails here. The test on `end` refuses trailing characters, as in "12a".
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<std::int64_t> wireDate(std::string_view text) {
    constexpr std::size_t kDateLength = 10, kMinutesLength = 16, kFullLength = 19;
    // Fixing the length first makes the direct indexing below valid: places 4 and 7 exist in all
    // three forms, 10 and 13 from 16 characters on, and 16 only in the full form.
    if (text.size() != kDateLength && text.size() != kMinutesLength && text.size() != kFullLength) return std::nullopt;
    auto year = digitsAt(text, 0, 4), month = digitsAt(text, 5, 2), day = digitsAt(text, 8, 2);
    if (!year || !month || !day || text[4] != '-' || text[7] != '-') return std::nullopt;
    // The month is tested before `daysInMonth` uses it. "2024-02-29" passes and "2023-02-29" does
    // not.
    if (*month < 1 || *month > 12 || *day < 1 || *day > daysInMonth(*year, *month)) return std::nullopt;
    // Zeros stand for the parts left out, so a date alone means its midnight.
    std::optional<int> hour = 0, minute = 0, second = 0;
    if (text.size() > kDateLength) {
        if ((text[10] != ' ' && text[10] != 'T') || text[13] != ':') return std::nullopt;
        hour = digitsAt(text, 11, 2);
        minute = digitsAt(text, 14, 2);
    }
    if (text.size() == kFullLength) second = text[16] == ':' ? digitsAt(text, 17, 2) : std::nullopt;
    if (!hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    constexpr std::int64_t kDay = 86400, kHour = 3600, kMinute = 60;
    // "1970-01-02 00:01" gives 1 * 86400 + 0 * 3600 + 1 * 60 = 86460.
    return daysFromCivil(*year, unsigned(*month), unsigned(*day)) * kDay + *hour * kHour + *minute * kMinute + *second;
}

std::optional<MESSAGE_GET> readMailList(const std::string& reply) {
    std::optional<Json> parsed = parse(reply, "mail list");
    const Json* element = parsed ? answered(*parsed) : nullptr;
    MESSAGE_GET record;
    const Json* result = element ? head(*element, record) : nullptr;
    std::optional<std::string> count = result ? textOf(*result, "count") : std::nullopt;
    // A missing count reads as an empty text, which is no number, so it drops the whole reply; a
    // single bad mail does not.
    bool sound = count && wireInt(*count).has_value() &&
                 readRows(memberOf(*result, "message"), record.result.message, "mail", readMail);
    if (!sound) {
        // Text that is not JSON was already logged by `parse`, so this warns only about replies
        // that did parse.
        if (parsed) wg::log().warn("server: the mail list reply is not of the expected shape; dropped");
        return std::nullopt;
    }
    record.result.count = std::move(*count);
    return record;
}

std::optional<RANK_GET_MY_WAVE> readMyRank(const std::string& reply) {
    std::optional<Json> parsed = parse(reply, "own ranking");
    const Json* element = parsed ? answered(*parsed) : nullptr;
    RANK_GET_MY_WAVE record;
    const Json* result = element ? head(*element, record) : nullptr;
    static const std::pair<const char*, std::string RANK_MY_INFO::*> kMine[] = {
        {"zr_uid", &RANK_MY_INFO::zr_uid},
        {"nickname", &RANK_MY_INFO::nickname},
        {"lv_enhance_avg", &RANK_MY_INFO::lv_enhance_avg},
        {"rank", &RANK_MY_INFO::rank},
        {"score", &RANK_MY_INFO::score}};
    RANK_MY_INFO& mine = record.result.my_info;
    // A missing "my_info" or an unreadable own rank drops the whole reply, because there is no
    // list to leave it out of.
    bool sound = result && readTexts(memberOf(*result, "my_info"), mine, kMine) && wholeAndAtLeast(mine.rank, 0) &&
                 readRows(memberOf(*result, "range_info"), record.result.range_info, "ranking row",
                          readRankRow<RANK_RANGE_INFO>);
    if (!sound) {
        if (parsed) wg::log().warn("server: the own ranking reply is not of the expected shape; dropped");
        return std::nullopt;
    }
    return record;
}

std::optional<RANK_GET_TOP_WAVE> readTopRank(const std::string& reply) {
    std::optional<Json> parsed = parse(reply, "world ranking");
    const Json* element = parsed ? answered(*parsed) : nullptr;
    RANK_GET_TOP_WAVE record;
    const Json* result = element ? head(*element, record) : nullptr;
    bool sound = result && readRows(memberOf(*result, "top_rank"), record.result.top_rank, "ranking row",
                                    readRankRow<RANK_TOP_RANK>);
    if (!sound) {
        if (parsed) wg::log().warn("server: the world ranking reply is not of the expected shape; dropped");
        return std::nullopt;
    }
    return record;
}

bool isJson(const std::string& reply) { return !Json::parse(reply, nullptr, false).is_discarded(); }

std::string localAnswer(const std::string& commandText, const LocalPlayer& player) {
    // Malformed text gives a discarded value, which is no object; the command name then stays
    // empty and the answer is "[]".
    Json command = Json::parse(commandText, nullptr, false);
    // A "cmd" that is no text is a command the answerer does not know, not a reason to throw.
    const Json* name = command.is_object() ? &memberOf(command, "cmd") : nullptr;
    std::string cmd = name != nullptr && name->is_string() ? name->get<std::string>() : "";
    OrderedJson me;
    me["zr_uid"] = player.zrUid;
    me["nickname"] = player.nickname;
    me["lv_enhance_avg"] = "0";
    OrderedJson answer;
    answer["success"] = kTrue;
    if (cmd == "message_get") {
        // The explicit empty array matters: a bare {} would be written as null, and `readRows`
        // would refuse it.
        answer["result"] = OrderedJson{{"count", "0"}, {"message", OrderedJson::array()}};
    } else if (cmd == "rank_get_top_wave") {
        me["score"] = std::to_string(player.bestWave);
        answer["result"] = OrderedJson{{"top_rank", OrderedJson::array({me})}};
    } else if (cmd == "rank_get_my_wave") {
        // Copied before the score is added, so that "rank" comes ahead of "score" in the written
        // object.
        OrderedJson mine = me;
        mine["rank"] = "1";
        mine["score"] = std::to_string(player.bestWave);
        me["score"] = std::to_string(player.bestWave);
        answer["result"] = OrderedJson{{"my_info", mine}, {"range_info", OrderedJson::array({me})}};
    } else if (cmd != "message_receive") {
        return "[]";
    }
    // The answer to "message_receive" has only "success" and "id", which is enough for a reply
    // that is merely tested with `isJson`.
    answer["id"] = "0";
    return OrderedJson::array({answer}).dump();
}

} // namespace server
