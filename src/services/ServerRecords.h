/*
 * Plain groups of texts that mirror the nesting of the server's replies: an outer record carries
 * "success", often an "id", and usually a nested "result" that holds the payload. The readers in
 * `ServerReplies.cpp` fill the mail and ranking records through tables of pointers to
 * `std::string` members. A member named in such a table must therefore stay a `std::string`, and a
 * change of its name has to reach the table too. An empty text can mean that the server left the
 * member out.
 */
#pragma once
// The game server's reply records, member for member as the server writes them. Every value on the wire is a
// text, numbers and dates included; the reader (`ServerReplies.h`) checks the ones that the screens count with.
#include <string>
#include <vector>

// A mail that `readMail` has accepted holds whole numbers of at least 0 in `iid` and `qty` and a
// readable `limit_date`. Its other members were checked only for being texts of bounded length,
// and may be empty.
struct MESSAGE_GET_MSG {
    std::string mid, state, message_type, message_form, sender, receiver, reg_date, limit_date, iid, qty;
};
struct MESSAGE_GET_RESULT {
    // Known to be a 32-bit whole number after reading, but not compared with `message`, which can
    // be shorter because bad mails are left out.
    std::string count;
    std::vector<MESSAGE_GET_MSG> message;
};
struct MESSAGE_GET {
    std::string success;
    MESSAGE_GET_RESULT result;
    std::string id;
};

struct RANK_MY_INFO {
    std::string zr_uid, nickname, lv_enhance_avg, rank, score;
};
// Shares its four member names with RANK_TOP_RANK, which lets the one template `readRankRow` read
// both.
struct RANK_RANGE_INFO {
    std::string zr_uid, nickname, lv_enhance_avg, score;
};
struct RANK_TOP_RANK {
    std::string zr_uid, nickname, lv_enhance_avg, score;
};
struct RANK_GET_MY_WAVE_RESULT {
    RANK_MY_INFO my_info;
    std::vector<RANK_RANGE_INFO> range_info;
};
struct RANK_GET_MY_WAVE {
    std::string success;
    RANK_GET_MY_WAVE_RESULT result;
    std::string id;
};
struct RANK_GET_TOP_WAVE_RESULT {
    std::vector<RANK_TOP_RANK> top_rank;
};
struct RANK_GET_TOP_WAVE {
    std::string success;
    RANK_GET_TOP_WAVE_RESULT result;
    std::string id;
};

// The records of the commands that the game names but does not send.
struct RANK_SET_WAVE_RESULT {};
struct RANK_SET_WAVE {
    std::string success;
    RANK_SET_WAVE_RESULT result;
    std::string id;
};
struct LOG_GAME_WAVE {
    std::string success, id;
};
struct CHECK_VERSION_RESULT {
    std::string seq, device, version, force_update, title, message, link;
};
struct CHECK_VERSION {
    std::string success;
    CHECK_VERSION_RESULT result;
    std::string id;
};
struct INTERSTITIAL_AD_INFO {
    std::string seq, apply, apply_timing, timing_value, condition, condition_value, target, rdate;
};
struct CHECK_AUTH_INTERSTITIAL {
    std::string is_target;
    INTERSTITIAL_AD_INFO ad_info;
};
struct CHECK_AUTH_RESULT {
    std::string exist, zr_uid, nickname, pay_cnt, join_date, now_date;
    std::vector<CHECK_AUTH_INTERSTITIAL> interstitial;
};
struct CHECK_AUTH {
    std::string success;
    CHECK_AUTH_RESULT result;
    std::string valid, id;
};
struct CHECK_RETENTION_RESULT {
    std::string ad_id, mat_id, zr_uid, now_date;
};
struct CHECK_RETENTION {
    std::string success;
    CHECK_RETENTION_RESULT result;
    std::string id;
};
struct CHECK_NICKNAME_RESULT {
    std::string zr_uid, nickname;
};
struct CHECK_NICKNAME {
    std::string success;
    CHECK_NICKNAME_RESULT result;
    std::string id;
};
struct CHECK_NOTI_RESULT {
    std::string seq, version, language, text, state, posted_date, rdate;
};
// "result" is a list here, so `head`, which accepts only an object there, does not fit this
// record.
struct CHECK_NOTI {
    std::string success;
    std::vector<CHECK_NOTI_RESULT> result;
    std::string id;
};
struct CHECK_POLICY_RESULT {
    std::string seq, noti_type, version, language, text;
};
struct CHECK_POLICY {
    std::string success;
    std::vector<CHECK_POLICY_RESULT> result;
};
struct GAME_BUY_PRODUCT_RESULT {
    std::string order_id;
};
struct GAME_BUY_PRODUCT {
    std::string success;
    GAME_BUY_PRODUCT_RESULT result;
    std::string id;
};
