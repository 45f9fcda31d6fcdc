// The game-server client: the commands as they go on the wire, the reading of untrusted replies, and the whole
// game's mailbox, ranking and nickname against a stand-in server on loopback, with its failures.
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/UIRoot.h"
#include "foundation/Util.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "gamedata/wallet/Wallet.h"
#include "lobby/UIRootLobby.h"
#include "lobby/UIRootTopBar.h"
#include "services/DeviceServices.h"
#include "services/MGNetwork.h"
#include "services/ServerReplies.h"
#include "services/UIPopupCheckUpdate.h"
#include "services/UIPopupRank.h"
#include "services/UIPostPopup.h"
#include "services/UIProfilePopups.h"
#include "services/UIServicePopups.h"

#include "foundation/GameAppFixture.h"

#include "engine/platform/App.h"
#include "engine/platform/Http.h"
#include "engine/platform/Links.h"
#include "engine/scene/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <ctime>
#include <thread>

#include "StandInServer.h"

namespace services_test {
namespace {

// ---- the wire, without a game ----

TEST(ServerWire, TheFourCommandsKeepTheirKeysInOrderAndAnEmptyIdIsSent) {
    // The second field decides whether is_admin is written, and a missing fourth field leaves mid
    // out. The user id is written even when empty. Whole texts are compared, so a changed key
    // order fails as well.
    EXPECT_EQ(server::commandText({"message_get", true, "", std::nullopt}),
              R"({"cmd":"message_get","id":"0","is_admin":"staff","params":{"zr_uid":""}})");
    EXPECT_EQ(server::commandText({"message_receive", true, "u7", std::string("m1")}),
              R"({"cmd":"message_receive","id":"0","is_admin":"staff","params":{"zr_uid":"u7","mid":"m1"}})");
    EXPECT_EQ(server::commandText({"rank_get_top_wave", false, "", std::nullopt}),
              R"({"cmd":"rank_get_top_wave","id":"0","params":{"zr_uid":""}})");
    EXPECT_EQ(server::commandText({"rank_get_my_wave", false, "", std::nullopt}),
              R"({"cmd":"rank_get_my_wave","id":"0","params":{"zr_uid":""}})");
}

// The whole text has to be a number: an optional minus and digits, with no blank, plus sign,
// fraction or trailing letter. 99999999999 has only digits but is more than 32 bits hold, so it is
// refused rather than wrapped.
TEST(ServerWire, NumbersAndDatesReadOnlyWhenWholeAndInRange) {
    EXPECT_EQ(server::wireInt("120"), 120);
    EXPECT_EQ(server::wireInt("-3"), -3);
    for (const char* bad : {"", "12a", " 1", "+1", "1.5", "99999999999"}) EXPECT_FALSE(server::wireInt(bad)) << bad;
    // One day of 86400 seconds plus one, so dates are read as UTC whatever the zone of the
    // machine.
    EXPECT_EQ(server::wireDate("1970-01-02 00:00:01"), 86401);
    EXPECT_EQ(server::wireDate("2026-01-05T12:00:00"), 1767614400);
    // A date without a time means its midnight. 2024 has a 29 February and 2023 has not, so the
    // day is checked against the calendar.
    EXPECT_EQ(server::wireDate("2024-02-29"), 1709164800);
    for (const char* bad : {"2023-02-29", "2026-13-01 00:00:00", "2026-01-01 24:00:00", "tomorrow", "2026-1-1"})
        EXPECT_FALSE(server::wireDate(bad)) << bad;
}

// The count comes with its own quotes, so a case can pass a text that is no number. The caller
// puts the commas between the mails.
std::string mailReply(const std::string& mails, const std::string& count = "\"1\"") {
    return R"([{"success":"true","result":{"count":)" + count + R"(,"message":[)" + mails + R"(]},"id":"0"}])";
}
// The amount is pasted in as raw JSON: a quoted text, the bare number 7 or an object all fit here,
// while mid and date are quoted by this helper.
std::string mail(const std::string& mid, const std::string& qty, const std::string& date = "2026-02-01 00:00:00") {
    return R"({"mid":")" + mid + R"(","message_form":"1","limit_date":")" + date + R"(","iid":"0","qty":)" + qty + "}";
}

// Damage to the envelope, the count or the list loses the whole reply, while damage inside one
// mail loses that mail. In the damaged-mail cases a sound second mail follows, so the expected 1
// shows that reading went on. The sound case says "1" but holds two mails and both are read, so
// the count is not held against the list. 4294967296 is two to the power of 32, one more than an
// unsigned 32-bit number holds.
TEST(ServerWire, ABadReplyIsDroppedAndABadMailAloneWhenTheRestIsSound) {
    struct Case {
        const char* what;
        std::string reply;
        int mails; // -1: the whole reply is dropped
    } cases[] = {
        {"sound", mailReply(mail("a", "\"10\"") + "," + mail("b", "\"5\"")), 2},
        {"not JSON", "<html>", -1},
        {"an object, not a list", R"({"success":"true"})", -1},
        {"no answered element", R"([{"success":"true","id":"0"}])", -1},
        {"a count that is no number", mailReply(mail("a", "\"1\""), "\"many\""), -1},
        {"mails that are no list", R"([{"success":"true","result":{"count":"1","message":"x"},"id":"0"}])", -1},
        {"a negative amount", mailReply(mail("a", "\"-500\"") + "," + mail("b", "\"5\"")), 1},
        {"an amount out of range", mailReply(mail("a", "\"4294967296\"") + "," + mail("b", "\"5\"")), 1},
        {"a date that does not read", mailReply(mail("a", "\"1\"", "soon") + "," + mail("b", "\"5\"")), 1},
        {"an object for a text", mailReply(mail("a", "{}") + "," + mail("b", "\"5\"")), 1},
        {"an amount written bare", mailReply(mail("a", "7")), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<MESSAGE_GET> read = server::readMailList(c.reply);
        ASSERT_EQ(read.has_value(), c.mails >= 0);
        if (read) {
            EXPECT_EQ(read->result.message.size(), static_cast<std::size_t>(c.mails));
        }
    }
    // A reply with too many mails is not refused: reading stops at kMaxRows and keeps what came
    // before.
    std::string many;
    for (int i = 0; i < 300; ++i) many += (i ? "," : "") + mail(std::to_string(i), "\"1\"");
    EXPECT_EQ(server::readMailList(mailReply(many))->result.message.size(), server::kMaxRows);
}

TEST(ServerWire, RankingRowsWithABadWaveAreDroppedAndABadOwnRankDropsTheReply) {
    std::string top = R"([{"success":"true","result":{"top_rank":[
        {"zr_uid":"a","nickname":"<b>Ann</b>","lv_enhance_avg":"1","score":"40"},
        {"zr_uid":"b","nickname":"Bo","lv_enhance_avg":"1","score":"lots"}]},"id":"0"}])";
    // Only Bo's row goes, because its score is no number; Ann's markup passes through unchanged.
    std::optional<RANK_GET_TOP_WAVE> world = server::readTopRank(top);
    ASSERT_TRUE(world);
    ASSERT_EQ(world->result.top_rank.size(), 1u);
    EXPECT_EQ(world->result.top_rank[0].nickname, "<b>Ann</b>") << "kept as written, for a plain label";
    // The score is good and only the rank is not. The reader has no row to leave out here, as the
    // player's own entry is a single one, so nothing is returned.
    std::string mine = R"([{"success":"true","result":{"my_info":{"zr_uid":"","rank":"x","score":"3"},
        "range_info":[]},"id":"0"}])";
    EXPECT_FALSE(server::readMyRank(mine));
}

TEST(ServerWire, TheListAroundThePlayerCountsFromTheOwnRank) {
    std::vector<RANK_RANGE_INFO> range(5);
    for (std::size_t i = 0; i < range.size(); ++i) range[i].zr_uid = "p" + std::to_string(i);
    RANK_MY_INFO me;
    // The player stands at position 2 of the range, so the first row gets index 120 - 1 - 2 = 117,
    // which a cell shows as 118. The other rows count up by one from there.
    me.zr_uid = "p2";
    me.rank = "120";
    // makeOneCell shows index + 1: the player third in the range shows 120, the rows around count from it.
    EXPECT_EQ(UIPopupRank::rangeIndexes(me, range), (std::vector<std::int32_t>{117, 118, 119, 120, 121}));
    me.zr_uid = "nobody";
    EXPECT_EQ(UIPopupRank::rangeIndexes(me, range).front(), 120) << "without the player the first shows rank + 1";
}

TEST(ServerWire, TheNewestNoticeOfTheLanguageIsTheHighestNumberAndTheFirstOfEqualOnes) {
    CHECK_NOTI notices;
    auto add = [&](const char* seq, const char* language, const char* text) {
        CHECK_NOTI_RESULT n;
        n.seq = seq;
        n.language = language;
        n.text = text;
        notices.result.push_back(n);
    };
    // For US the two fives tie and the earlier one wins. The nine belongs to another language and
    // the x is no number, so neither takes part. A language without a notice gives null, which a
    // caller must check.
    add("3", "US", "three");
    add("5", "US", "five");
    add("5", "US", "five again");
    add("9", "KR", "nine");
    add("x", "US", "unreadable");
    EXPECT_EQ(UIServerNotiPopup::newest(notices, "US")->text, "five");
    EXPECT_EQ(UIServerNotiPopup::newest(notices, "KR")->text, "nine");
    EXPECT_EQ(UIServerNotiPopup::newest(notices, "JP"), nullptr);
}

TEST(ServerWire, TheLocalAnswererKeepsAnEmptyMailboxAndRanksThePlayerAlone) {
    // The question comes from the same commandText and the answer goes through the same readers as
    // a real reply, so the local answers are held to the wire format, with numbers as texts.
    server::LocalPlayer me{"", "Ardent", 12};
    std::optional<MESSAGE_GET> box =
        server::readMailList(server::localAnswer(server::commandText({"message_get", true, "", std::nullopt}), me));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->result.count, "0");
    EXPECT_TRUE(box->result.message.empty());
    std::optional<RANK_GET_TOP_WAVE> top = server::readTopRank(
        server::localAnswer(server::commandText({"rank_get_top_wave", false, "", std::nullopt}), me));
    ASSERT_TRUE(top);
    ASSERT_EQ(top->result.top_rank.size(), 1u);
    EXPECT_EQ(top->result.top_rank[0].nickname, "Ardent");
    EXPECT_EQ(top->result.top_rank[0].score, "12");
    std::optional<RANK_GET_MY_WAVE> mine =
        server::readMyRank(server::localAnswer(server::commandText({"rank_get_my_wave", false, "", std::nullopt}), me));
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->result.my_info.rank, "1");
}

TEST(ServerWire, TheLocalAnswererTakesAnyTextForACommand) {
    server::LocalPlayer me{"u-1", "Ardent", 12};
    // Commands of the wrong type, a list in place of an object and plain text get an empty list as
    // the answer, and nothing is thrown.
    for (const char* text : {R"({"cmd":0,"is_admin":"false","params":{"zr_uid":"u-2"}})", R"({"cmd":null})",
                             R"({"cmd":["message_get"]})", "[1,2]", "not json"})
        EXPECT_EQ(server::localAnswer(text, me), "[]") << text;
}

// ---- the whole game against the stand-in server ----

// A date as the server writes it.
std::string dateText(std::int64_t seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    // UTC, because the reader takes dates as UTC; local time would shift each mail's end by the
    // zone's offset.
    gmtime_r(&t, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

struct GameServerTest : GameAppTest {
    StandInServer server;

    GameServerTest() {
        startApp(1);
        // An EXPECT, since the fatal ASSERT macros return from the function and cannot be used in
        // a constructor. The condition waits for the objects that the helpers and tests below
        // reach through GameSceneClass.
        EXPECT_TRUE(GameAppTest::until(
            [] {
                return GameSceneClass::_gLobbyUiRoot && GameSceneClass::_gTopBarUiRoot &&
                       GameSceneClass::_gUIPostPopup && GameSceneClass::_gUIRankPopup;
            },
            30));
        if (wg::Object* gift = GameSceneClass::_gLobbyUiRoot->firstRewardPopupObj.get()) gift->setActive(false);
        frames(0.2);
    }
    MGNetwork& network() { return *GameSceneClass::_gNetworkManager; }
    UIPostPopup& mailbox() { return *GameSceneClass::_gUIPostPopup; }
    UIPopupRank& ranking() { return *GameSceneClass::_gUIRankPopup; }
    // Call it before a screen's Init(): with the address left empty the game answers itself and no
    // request leaves.
    void useStandIn() { network().ServerURL = server.url(); }
    // The server answers in real time, however quickly the frames run.
    bool waitFor(const std::function<bool()>& done, double seconds = 10) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(int(seconds * 1000));
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            app->frame(wg::App::kStepSeconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more after the loop, so a condition met by the last frame still counts. With
        // a condition that is false throughout, this is a plain wait that keeps the frames
        // running.
        return done();
    }
    const std::string& badge() { return GameSceneClass::_gTopBarUiRoot->_txtPostCnt->text(); }
    // A failed or unsent request alerts nobody: the network popup and the rate-us stay shut.
    bool anAlertIsUp() {
        // Looks at the whole hierarchy, so a popup under a hidden parent does not count as up.
        return GameSceneClass::_gUiRoot->netConnectPopupObj->activeInHierarchy() ||
               GameSceneClass::_gTopBarUiRoot->_rateUsPopupObj->activeInHierarchy();
    }
    bool badgeShown() { return GameSceneClass::_gTopBarUiRoot->_goPostAlert->activeSelf(); }
};

TEST_F(GameServerTest, TheMailboxListsTheMailsAndATakenMailCreditsItsGoodsOnce) {
    useStandIn();
    std::int64_t now = Util::GetUnixTime();
    // 90000 seconds are one day of 86400 and one hour of 3600, the "1d 1h" below. The last mail
    // has exactly kMinSecondsLeft to go and is left out, so that bound itself already counts as
    // too late, while four seconds are enough.
    server.mails = {{"m-gold", "1", dateText(now + 90000), "0", "250"},
                    {"m-stone", "1", dateText(now + 4), "5", "7"},
                    {"m-late", "1", dateText(now + UIPostPopup::kMinSecondsLeft), "0", "99"}};
    mailbox().Init();
    ASSERT_TRUE(waitFor([&] { return !mailbox().loading(); }));
    ASSERT_EQ(mailbox().cells().size(), 2u) << "a mail about to expire is not listed";
    EXPECT_TRUE(badgeShown());
    EXPECT_EQ(badge(), "3") << "the badge follows the server's count";
    UIPostCell* gold = mailbox().cells()[0].get();
    EXPECT_EQ(gold->_txtCnt->text(), "250");
    EXPECT_EQ(gold->_txtEndTime->text(), "1d 1h") << "a day and an hour";
    EXPECT_EQ(mailbox().cells()[1]->_txtEndTime->text(), "0m 4s");

    double goldBefore = UserData::_myRealGold, stonesBefore = UserData::_myRealEnhanceStone;
    // The tap takes the row out of the list, so the gold pointer is not used after it.
    gold->OnClickReceive();
    EXPECT_EQ(UserData::_myRealGold, goldBefore + 250) << "credited at once";
    // The new amount is in the store right after the tap, before the server has answered.
    EXPECT_EQ(PlayerPrefEx::getString("_myRealGold"), std::to_string(int(goldBefore + 250)));
    ASSERT_EQ(mailbox().cells().size(), 1u);
    // Once a mail is taken, the badge counts the rows left and no longer the server's three.
    EXPECT_EQ(badge(), "1");
    mailbox().cells()[0]->OnClickReceive();
    EXPECT_EQ(UserData::_myRealEnhanceStone, stonesBefore) << "a second take waits while the first is out";
    // Both parts are needed: the server notes the mail before its reply is back, and the next tap
    // is refused until the mailbox has stopped loading.
    ASSERT_TRUE(waitFor([&] { return server.received("m-gold") == 1 && !mailbox().loading(); }));
    mailbox().cells()[0]->OnClickReceive();
    EXPECT_EQ(UserData::_myRealEnhanceStone, stonesBefore + 7) << "a goods number of the stones";
    EXPECT_FALSE(badgeShown()) << "the last row gone";
    ASSERT_TRUE(waitFor([&] { return server.received("m-stone") == 1; }));
    frames(1);
    EXPECT_EQ(UserData::_myRealGold, goldBefore + 250) << "nothing is credited twice";
    EXPECT_EQ(server.received("m-gold"), 1);

    std::vector<std::string> sent = server.commands();
    // One list and two receives. The tap that was refused sent nothing, or there would be a
    // fourth.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], R"({"cmd":"message_get","id":"0","is_admin":"staff","params":{"zr_uid":""}})");
    EXPECT_EQ(sent[1],
              R"({"cmd":"message_receive","id":"0","is_admin":"staff","params":{"zr_uid":"","mid":"m-gold"}})");
    // formEncode writes "x=" before the encoded value; substr(2) cuts that off, and the expected
    // body puts the real field name there instead.
    EXPECT_EQ(server.bodies()[0], "commands=" + wg::HttpClient::formEncode({{"x", sent[0]}}).substr(2))
        << "one form field and nothing else";
}

TEST_F(GameServerTest, TheRankingListsTheWorldThenThePlayersAroundThisOne) {
    useStandIn();
    // The second nickname holds a format placeholder and colour markup. A label that formatted or
    // styled its text would show something else than what is compared below.
    server.top = {{"a", "Ann", "90"}, {"", "{0} <color=#ff0000>me</color>", "40"}, {"c", "Cy", "12"}};
    server.mine = {"", "me", "40"};
    server.myRank = "120";
    server.range = {{"x", "Xu", "42"}, {"y", "Yo", "41"}, {"", "me", "40"}, {"z", "Zed", "39"}};
    ranking().Init();
    ASSERT_TRUE(waitFor([&] { return !ranking().nowLoading(); }));
    wg::Object& rows = ranking()._scrollRt->content()->object();
    // Rows are children of the scroll content in the order of the list, and each keeps its texts
    // in children found by name.
    auto rowText = [&rows](int row, const char* part) {
        return rows.child(row)->find(part)->getComponent<wg::Text>()->text();
    };
    ASSERT_EQ(rows.childCount(), 3u);
    EXPECT_EQ(rowText(0, "Rank"), "1");
    EXPECT_EQ(rowText(2, "Rank"), "3");
    EXPECT_EQ(rowText(1, "Nick"), "{0} <color=#ff0000>me</color>") << "a nickname is plain text";
    EXPECT_EQ(rowText(1, "Wave"), "WAVE 40");
    EXPECT_TRUE(rows.child(1)->find("Arrow")->activeSelf()) << "the player's own row (an empty id matches empty)";
    EXPECT_FALSE(ranking()._btnGetWorldRank->object().activeSelf());

    ranking().OnClickGetMyRank();
    ranking().OnClickGetWorldRank(); // ignored while the first is out
    ASSERT_TRUE(waitFor([&] { return !ranking().nowLoading(); }));
    frames(1); // the scroll to the player's row
    ASSERT_EQ(rows.childCount(), 4u);
    // The player is third in the range with rank 120, so the rows run from 118 to 121.
    EXPECT_EQ(rowText(0, "Rank"), "118");
    EXPECT_EQ(rowText(2, "Rank"), "120");
    EXPECT_EQ(rowText(3, "Rank"), "121");
    // The player's row has index 2, so the list is moved by two row steps to bring it to the top.
    EXPECT_NEAR(rows.localPosition().y, 2 * UIPopupRank::kRowStep, 0.01f);
    EXPECT_TRUE(ranking()._btnGetWorldRank->object().activeSelf());
    ASSERT_EQ(server.commands().size(), 2u);
    EXPECT_EQ(server.commands()[0], R"({"cmd":"rank_get_top_wave","id":"0","params":{"zr_uid":""}})");
    EXPECT_EQ(server.commands()[1], R"({"cmd":"rank_get_my_wave","id":"0","params":{"zr_uid":""}})");
}

TEST_F(GameServerTest, FailuresLeaveTheMailboxLoadingAndTheGameRunning) {
    useStandIn();
    server.mails = {{"m", "1", "2026-01-06 12:00:00", "0", "250"}};
    double goldBefore = UserData::_myRealGold;
    for (auto mode : {StandInServer::Mode::NotFound, StandInServer::Mode::Cut, StandInServer::Mode::Garbage,
                      StandInServer::Mode::Hang}) {
        SCOPED_TRACE(static_cast<int>(mode));
        server.mode = mode;
        // The server keeps the commands of the earlier rounds, so each round waits for one more
        // than it found.
        std::size_t asked = server.commands().size();
        mailbox().Init();
        ASSERT_TRUE(waitFor([&] { return server.commands().size() > asked; }));
        waitFor([] { return false; }, 0.5); // the answer, or the lack of one, has had its time
        EXPECT_TRUE(mailbox().loading());
        EXPECT_TRUE(mailbox().cells().empty());
        EXPECT_FALSE(anAlertIsUp());
        // Closed between rounds, so that the next Init() starts a new request instead of finding
        // the mailbox still waiting.
        mailbox().OnClose();
    }
    EXPECT_EQ(UserData::_myRealGold, goldBefore);
    server.mode = StandInServer::Mode::Serve;
    mailbox().Init();
    ASSERT_TRUE(waitFor([&] { return mailbox().cells().size() == 1; })) << "opened again, it asks again";

    server.mode = StandInServer::Mode::Garbage;
    std::size_t asked = server.commands().size();
    mailbox().cells()[0]->OnClickReceive();
    ASSERT_TRUE(waitFor([&] { return server.commands().size() > asked; }));
    waitFor([] { return false; }, 0.5);
    EXPECT_TRUE(mailbox().loading()) << "a receive answered with garbage is dropped like a failed one";
    // The amount is added when the row is tapped, and a reply that cannot be read does not take it
    // back.
    EXPECT_EQ(UserData::_myRealGold, goldBefore + 250) << "the goods came with the tap";
}

TEST_F(GameServerTest, AReplyAfterItsScreenOrItsSceneIsGoneDoesNoHarm) {
    useStandIn();
    server.top = {{"a", "Ann", "90"}};
    server.mails = {{"m", "1", "2099-01-01 00:00:00", "0", "250"}};
    ranking().Init();
    // The ranking's request is already out when its screen goes. The mailbox below keeps its
    // screen but loses the network object that would have handed it the reply.
    ranking().object().destroy();
    mailbox().Init();
    network().object().destroy(); // as a scene load would
    // Both requests reach the server in spite of the destroyed objects, so there really are
    // replies that come too late.
    ASSERT_TRUE(waitFor([&] { return server.commands().size() == 2; }));
    waitFor([] { return false; }, 0.5);
    // The global handle reads as empty once its object is destroyed, so code that tests it first
    // does not touch a dead screen.
    EXPECT_FALSE(GameSceneClass::_gUIRankPopup);
    EXPECT_TRUE(mailbox().loading()) << "the reply of a gone client reaches no screen";
    EXPECT_TRUE(mailbox().cells().empty());
}

TEST_F(GameServerTest, WithTheShippedSettingsTheMailboxAndRankingSettleWithoutAnyConnection) {
    // The rest rests on this: without an address the mailbox and the ranking get the local answers
    // within a few frames, with no request in flight.
    ASSERT_EQ(network().ServerURL, "");
    mailbox().Init();
    ranking().Init();
    frames(0.2);
    EXPECT_FALSE(mailbox().loading());
    EXPECT_EQ(mailbox()._txtAlert->text(), Global::getText("UI_Text_Mail_Empty"));
    EXPECT_FALSE(ranking().nowLoading());
    EXPECT_EQ(ranking()._scrollRt->content()->object().childCount(), 1u) << "this player alone";
    EXPECT_EQ(app->http().inFlight(), 0u);
    EXPECT_TRUE(server.commands().empty());
}

TEST_F(GameServerTest, TheNicknameEditorKeepsAnyNonEmptyNameOnTheDevice) {
    UIRootTopBar& bar = *GameSceneClass::_gTopBarUiRoot;
    bar.OnClicMyProfileBtn();
    auto& profile = *bar._profilePopupObj->getComponent<UIPopupMyProfile>();
    profile.OnClickChangeNick();
    auto& editor = *bar._changeNickPopupObj->getComponent<UIPopupNickEdit>();
    ASSERT_TRUE(editor.object().activeSelf());
    editor.OnClickConfirm();
    EXPECT_TRUE(editor.object().activeSelf()) << "an empty name changes nothing";
    // Only the empty text is refused. Blanks are neither trimmed nor counted as empty.
    editor._ifNick->setText("  ");
    editor.OnClickConfirm();
    EXPECT_EQ(UserData::_nickName, "  ") << "blanks are a name";
    // The confirm before has closed the editor, so it is opened again by hand.
    editor.object().setActive(true);
    editor._ifNick->setText("Warden <b>");
    editor.OnClickConfirm();
    EXPECT_EQ(UserData::_nickName, "Warden <b>");
    EXPECT_EQ(PlayerPrefEx::getString("_nickName"), "Warden <b>");
    EXPECT_EQ(profile._nicknameText->text(), "Warden <b>");
    EXPECT_TRUE(server.commands().empty()) << "the server never hears of it";

    // From the ranking the lobby's editor opens in front of the ranking, and goes back to the lobby when closed.
    UIRootLobby& lobby = *GameSceneClass::_gLobbyUiRoot;
    // This is a second editor, apart from the one of the top bar used above. The ranking borrows
    // it by moving it under its own parent with a higher sibling index, and closing has to give it
    // back.
    wg::Object& lobbyEditor = *lobby._nickEditPopupObj;
    ranking().Init();
    frames(0.2);
    ranking().OnClickNickEdit();
    EXPECT_TRUE(lobbyEditor.activeSelf());
    EXPECT_GT(lobbyEditor.siblingIndex(), ranking().object().siblingIndex());
    EXPECT_EQ(lobbyEditor.parent(), ranking().object().parent());
    lobbyEditor.getComponent<UIPopupNickEdit>()->OnClose();
    // The way back is checked only after half a second of frames, not right after OnClose().
    frames(0.5);
    EXPECT_EQ(lobbyEditor.parent(), &lobby.object());
    EXPECT_FALSE(lobbyEditor.activeSelf());
}

TEST_F(GameServerTest, AWoodMailWaitsWhileTheWoodIsFullAndAGoldMailIsTakenAllTheSame) {
    useStandIn();
    server.mails = {{"wood", "1", "2099-01-01 00:00:00", "1", "40"}, {"gold", "1", "2099-01-01 00:00:00", "0", "9"}};
    // With the store full to the brim, the 40 wood of the first mail have no room. The mail is
    // refused as a whole before anything is sent, and no part of it is credited.
    UserData::_myWood = Wallet::storageCapacity();
    mailbox().Init();
    ASSERT_TRUE(waitFor([&] { return mailbox().cells().size() == 2; }));
    mailbox().cells()[0]->OnClickReceive();
    EXPECT_EQ(mailbox().cells().size(), 2u) << "the wood mail stays";
    EXPECT_FALSE(mailbox().loading()) << "and nothing is sent";
    double gold = UserData::_myRealGold;
    // The refused tap left no request open, so this one goes through at once.
    mailbox().cells()[1]->OnClickReceive();
    EXPECT_EQ(UserData::_myRealGold, gold + 9);
    EXPECT_EQ(UserData::_myWood, Wallet::storageCapacity());
}

TEST_F(GameServerTest, TheNoticeShowsOncePerNumberUnlessAskedAndAShortTextGetsTheLeastHeight) {
    UIServerNotiPopup& notice = *GameSceneClass::_gUIServerNotiPopup;
    // Asking for the notice with true passes over the seen check, but there has to be a notice.
    notice.Init(true);
    EXPECT_FALSE(notice.object().activeSelf()) << "no notice data: nothing to show";
    CHECK_NOTI data;
    for (const char* seq : {"3", "5"}) {
        CHECK_NOTI_RESULT n;
        n.seq = seq;
        n.language = "US";
        // The text holds a backslash and an n as two characters, as the data carries them; the
        // popup turns them into a real line break.
        n.text = std::string("Notice ") + seq + "\\nsecond line";
        data.result.push_back(n);
    }
    notice._notiData = data;
    // The first showing stores number 5, the highest, under kSeenKey. The same call then keeps the
    // popup shut, while a call with true opens it in spite of the stored number.
    notice.Init(false);
    EXPECT_TRUE(notice.object().activeSelf());
    EXPECT_EQ(notice._txtDesc->text(), "Notice 5\nsecond line");
    EXPECT_EQ(PlayerPrefEx::getInt(UIServerNotiPopup::kSeenKey), 5);
    EXPECT_FLOAT_EQ(notice._rtDesc->size().y, 500);
    notice.Init(false);
    EXPECT_FALSE(notice.object().activeSelf()) << "seen before";
    notice.Init(true);
    EXPECT_TRUE(notice.object().activeSelf()) << "asked for";
}

TEST_F(GameServerTest, RateUsSendsFewStarsToTheSupportMailAndMoreToTheStoreWhenItsAddressIsSet) {
    auto& rate = *GameSceneClass::_gTopBarUiRoot->_rateUsPopupObj->getComponent<UIPopupRateUs>();
    rate.object().setActive(true);
    EXPECT_EQ(rate.clickedStarNum, UIPopupRateUs::kStars) << "five stars at first";
    // Three stars still go to the mail and four go to the store, so the line runs between them.
    rate.SetStarColor(3);
    rate.OnClickRateUs();
    // rfind from position 0 matches only at the start, which makes this a test of the prefix; what
    // follows the question mark is left open.
    EXPECT_EQ(wg::links::lastAsked().rfind("mailto:support@wardgate.example?", 0), 0u) << wg::links::lastAsked();
    EXPECT_FALSE(rate.object().activeSelf());
    // A copy: the recorded address changes with the next link opened.
    std::string before = wg::links::lastAsked(); // NOLINT(performance-unnecessary-copy-initialization)
    rate.object().setActive(true);
    rate.SetStarColor(4);
    rate.OnClickRateUs();
    EXPECT_EQ(wg::links::lastAsked(), before) << "no store host is set: nothing opens";
    EXPECT_EQ(UIPopupCheckUpdate::gameStorePage(), "");
}

// Needs no server: finished responses are built by hand and given to the client's check. Among the
// 3xx statuses 304 counts as good and 302 does not, and a status of 0 leaves the code to the kind
// of error.
TEST_F(GameServerTest, TheResultCodeOfAFinishedRequest) {
    struct Case {
        long status;
        wg::HttpError error;
        int code;
    } cases[] = {{200, wg::HttpError::None, MGNetwork::kOk},
                 {299, wg::HttpError::None, MGNetwork::kOk},
                 {304, wg::HttpError::None, MGNetwork::kOk},
                 {404, wg::HttpError::None, MGNetwork::kFailedStatus},
                 {302, wg::HttpError::None, MGNetwork::kFailedStatus},
                 {0, wg::HttpError::Connection, MGNetwork::kNoResponse},
                 {0, wg::HttpError::Timeout, MGNetwork::kTimeout},
                 {0, wg::HttpError::ConnectTimeout, MGNetwork::kConnectTimeout}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // Set again for each case, because a good result clears it; after a failure the text of
        // the sent command is kept.
        network().Sended_Protocol = "sent";
        wg::HttpResponse response;
        response.status = c.status;
        response.error = c.error;
        EXPECT_EQ(network().Init_Protocol_Res(response), c.code);
        EXPECT_EQ(network().Sended_Protocol.empty(), c.code == MGNetwork::kOk);
    }
}

TEST_F(GameServerTest, OfflineTheClientSendsNothingAndCallsNothingBack) {
    useStandIn();
    IRVManager* watcher = GameSceneClass::_gIRVManager.get();
    ASSERT_NE(watcher, nullptr);
    // Reports the loss of the network by hand, before the ranking asks, so the client already
    // knows that it is offline.
    watcher->report(eNetStatus::Error);
    ranking().Init();
    waitFor([] { return false; }, 0.3);
    // With no callback at all the screen stays in its loading state instead of showing an empty
    // list.
    EXPECT_TRUE(ranking().nowLoading());
    EXPECT_TRUE(server.commands().empty());
    EXPECT_FALSE(anAlertIsUp()) << "lost reachability alerts nobody either";
}

} // namespace
} // namespace services_test
