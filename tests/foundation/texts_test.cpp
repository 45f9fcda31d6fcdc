// The text table: built from the string table in the chosen language, read by id (a missing id reads as the
// empty text, also through the engine's labels), and the language rule of test and live builds.
#include "foundation/Global.h"
#include "foundation/TextLoader.h"
#include "foundation/TextLocalizeChanger.h"
#include "foundation/Util.h"
#include "gamedata/tables/EconomyRecords.h"

#include "engine/core/Check.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/World.h"
#include "engine/text/TextLookup.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

// Builds small string tables in memory and checks what TextLoader::build leaves in
// Global::_textDic, the dictionary that Global::getText, the engine's lookup and the time texts
// read from. A table has to be built before a text is read, and a later build replaces the earlier
// one. The last test puts a localizer and a label into a world and follows a text from the
// dictionary to the screen object.
StringTableDt row(int index, std::string id, std::string kor, std::string eng) {
    StringTableDt r;
    r.index = index;
    r.id = std::move(id);
    r.Kor = std::move(kor);
    r.Eng = std::move(eng);
    return r;
}

const std::vector<StringTableDt> kRows = {row(0, "UI_Play", "시작", "Play"), row(1, "UI_Quit", "종료", "Quit")};

// The dictionary and the lookup function are static, so the destructor empties both; otherwise the
// next test would start with this one's texts.
struct TextsTest : ::testing::Test {
    ~TextsTest() override {
        Global::_textDic = {};
        wg::TextLookup::set({});
    }
};

} // namespace

TEST_F(TextsTest, TableInEitherLanguageAndMissingIdsReadEmpty) {
    TextLoader::build(kRows, false);
    EXPECT_EQ(Global::getText("UI_Play"), "Play");
    EXPECT_EQ(Global::getText("UI_Nothing"), "");
    EXPECT_EQ(Global::getText(""), "");
    // The second build replaces the first: the size stays 2 and the same ids now give Korean.
    TextLoader::build(kRows, true);
    EXPECT_EQ(Global::getText("UI_Quit"), "종료");
    EXPECT_EQ(Global::_textDic.size(), 2u);

    // The engine finds texts through a function handed to it, which is why a missing id comes back
    // here exactly as getText answers it.
    wg::TextLookup::set([](const std::string& id) { return Global::getText(id); });
    EXPECT_EQ(wg::TextLookup::find("UI_Play"), "시작");
    EXPECT_EQ(wg::TextLookup::find("UI_Nothing"), ""); // an empty label, not the id
}

// The time left of a mail reads in the table's words, by its two largest units, also for a date decades ahead.
TEST_F(TextsTest, TimeLeftReadsInTheLanguagesWords) {
    const std::vector<StringTableDt> units = {row(0, "UI_Time_DaysHours", "{0}일 {1}시간", "{0}d {1}h"),
                                              row(1, "UI_Time_HoursMinutes", "{0}시간 {1}분", "{0}h {1}m"),
                                              row(2, "UI_Time_MinutesSeconds", "{0}분 {1}초", "{0}m {1}s")};
    TextLoader::build(units, false);
    // The 3,000,000,000 seconds exceed a 32-bit integer: 34,722 days take 2,999,980,800 of them,
    // and the remaining 19,200 are 5 full hours. A time already past reads as zero, not with a
    // minus sign.
    struct Case {
        std::int64_t seconds;
        const char* text;
    } cases[] = {{3 * 86400 + 14 * 3600 + 7 * 60, "3d 14h"},
                 {86400, "1d 0h"},
                 {5 * 3600 + 7 * 60 + 9, "5h 7m"},
                 {150, "2m 30s"},
                 {0, "0m 0s"},
                 {-40, "0m 0s"},
                 {std::int64_t{3'000'000'000}, "34722d 5h"}};
    for (const Case& c : cases) EXPECT_EQ(Util::GetTimeLeftText(c.seconds), c.text) << c.seconds;
    TextLoader::build(units, true);
    EXPECT_EQ(Util::GetTimeLeftText(3 * 86400 + 14 * 3600), "3일 14시간");
}

TEST_F(TextsTest, AnIdTwiceIsADataErrorNamingIt) {
    std::vector<StringTableDt> rows = kRows;
    rows.push_back(row(2, "UI_Play", "다시", "Again"));
    try {
        TextLoader::build(rows, false);
        // Reached when build does not throw; without it a missing error would let the test pass.
        FAIL() << "no error";
    } catch (const wg::EngineError& error) {
        // The message has to name both the id and the table, so that whoever edits the data can
        // find the row.
        EXPECT_NE(std::string(error.what()).find("UI_Play"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("StringTableDt"), std::string::npos);
    }
}

TEST_F(TextsTest, LanguageRule) {
    // In a TEST build the code decides: KOR gives Korean on an English device, while ENG or no
    // code gives English even on a Korean one. In a LIVE build the code is ignored and the device
    // decides, and the row with an empty build name also follows its device.
    struct Case {
        const char *build, *code, *device;
        bool korean;
    } cases[] = {
        {"TEST", "KOR", "en", true},  {"TEST", "ENG", "ko", false}, {"TEST", "", "ko", false},
        {"LIVE", "KOR", "en", false}, {"LIVE", "ENG", "ko", true},  {"LIVE", "", "ja", false},
        {"", "", "ko", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextLoader::chooseKorean(c.build, c.code, c.device), c.korean) << c.build << c.code << c.device;
}

TEST_F(TextsTest, LocalizerOfTypeOnEnableRefillsWhenShownAgain) {
    wg::Time::reset();
    wg::registerEngineComponents();
    wg::World world;
    TextLoader::build(kRows, false);
    // The panel starts inactive, so the ids and labels can be set before the localizer is first
    // enabled.
    wg::Object& panel = world.createObject("Panel", nullptr, false);
    wg::Object& labelObject = world.createObject("Label", &panel);
    auto& label = labelObject.addComponent<wg::Text>();
    auto& localizer = panel.addComponent<TextLocalizeChanger>();
    localizer._localizeId = {"UI_Play"};
    localizer._localizeText.append().resolve(&labelObject);

    panel.setActive(true);
    EXPECT_EQ(label.text(), "Play");
    // Overwriting the text shows that the next activation really fills the label again and does
    // not just leave the old text standing.
    label.setText("changed");
    panel.setActive(false);
    TextLoader::build(kRows, true);
    panel.setActive(true);
    EXPECT_EQ(label.text(), "시작");

    // One label is registered for two ids, so the second id has no label to go to.
    localizer._localizeId = {"UI_Play", "UI_Quit"}; // more ids than labels: a template error
    EXPECT_THROW(localizer.Localize(), wg::EngineError);
}
