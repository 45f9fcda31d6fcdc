// Feeds arbitrary text to the reader of the game server's replies, as a broken or hostile server would. Every
// reader must either drop the reply or return records within the limits it promises; the local answerer must
// answer any command text with JSON.

#include "services/ServerReplies.h"

#include "engine/core/Log.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Aborts instead of using assert, so the check also holds in builds with NDEBUG, and the fuzzer
// sees the abort as a crash and keeps the input.
void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

// Takes pointers because an initializer list of strings would copy each one. The cap counts bytes,
// not characters, and a text of exactly the cap fits.
bool textsFit(std::initializer_list<const std::string*> texts) {
    for (const std::string* text : texts)
        if (text->size() > server::kMaxTextBytes) return false;
    return true;
}

// An empty result means the reader dropped the reply, which is allowed; the promises bind only
// what it returns.
void readMail(const std::string& reply) {
    auto mail = server::readMailList(reply);
    if (!mail) return;
    require(mail->result.message.size() <= server::kMaxRows, "a mail list within the row cap");
    for (const auto& m : mail->result.message) {
        require(textsFit({&m.mid, &m.sender, &m.receiver, &m.message_form}), "mail texts within the text cap");
        // The amount is still text here. One that does not read becomes -1 and fails like a
        // negative one, while "0" passes.
        require(server::wireInt(m.qty).value_or(-1) >= 0, "a mail's amount is a whole number, never negative");
        require(server::wireDate(m.limit_date).has_value(), "a mail's end date reads");
    }
}

// The two readers try the same text independently, so a reply that one drops is still given to the
// other.
void readRanks(const std::string& reply) {
    if (auto top = server::readTopRank(reply)) {
        require(top->result.top_rank.size() <= server::kMaxRows, "a top list within the row cap");
        for (const auto& row : top->result.top_rank)
            require(textsFit({&row.zr_uid, &row.nickname}), "rank texts within the text cap");
    }
    if (auto mine = server::readMyRank(reply))
        require(mine->result.range_info.size() <= server::kMaxRows, "a range list within the row cap");
}

// The text is used as a command here, not as a reply. The player's id matches the "u-1" in the
// seed commands.
void answerLocally(const std::string& text) {
    server::LocalPlayer player{"u-1", "Tester", 12};
    require(server::isJson(server::localAnswer(text, player)), "the local answer is JSON");
}

void writeSeeds(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // Neighbouring raw strings join into one text. The first three seeds are replies (a mail list,
    // the player's own rank, a top list); the last two are commands for the local answerer.
    const char* seeds[] = {
        R"([{"id":0,"success":"true","result":{"count":"1","message":[{"mid":"7","state":"0","message_type":"1",)"
        R"("message_form":"1","sender":"Keep","receiver":"u-1","reg_date":"2026-01-02 03:04:05",)"
        R"("limit_date":"2026-02-02T03:04","iid":"1","qty":"50"}]}}])",
        R"([{"id":0,"success":"true","result":{"my_info":{"zr_uid":"u-1","nickname":"A","lv_enhance_avg":"3",)"
        R"("rank":"2","score":"40"},"range_info":[{"zr_uid":"u-2","nickname":"B","lv_enhance_avg":"1","score":"41"}]}}])",
        R"([{"id":0,"success":"true","result":{"top_rank":[{"zr_uid":"u-2","nickname":"B","lv_enhance_avg":"1",)"
        R"("score":"41"}]}}])",
        R"({"cmd":"message_get","id":0,"is_admin":"false","params":{"zr_uid":"u-1"}})",
        R"({"cmd":"rank_get_my_wave","id":0,"params":{"zr_uid":"u-1"}})",
    };
    int n = 0;
    // The temporary stream closes at the end of the statement, which flushes the file. Numbering
    // starts at 0 on each run, so seeds of an earlier run are overwritten.
    for (const char* seed : seeds) std::ofstream(folder / ("seed-" + std::to_string(n++))) << seed;
}

} // namespace

// The fuzzer calls this once, before the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    wg::log().set_level(spdlog::level::off); // every dropped reply is logged, which would drown the run
    // getenv gives null when the variable is unset, and then no seeds are written.
    if (const char* folder = std::getenv("WG_FUZZ_SEEDS")) writeSeeds(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The bytes have no closing zero and may contain zeros, so the length must be passed along.
    std::string text(reinterpret_cast<const char*>(data), size);
    // Each input goes to every reader whatever its shape; a run passes when nothing aborts or
    // crashes.
    readMail(text);
    readRanks(text);
    answerLocally(text);
    (void)server::wireDate(text);
    return 0;
}
