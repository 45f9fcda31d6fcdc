/*
 * Checks how content names are matched against the strings in source code and the cells of data
 * tables, so that unused content can be told from used. quotedStrings pulls literals out of
 * source, and ContentUse takes such literals and table cells before it is asked about a name.
 * placeholders lists the format marks of a text so that translations can be compared.
 */
#include "check-content/ContentUse.h"

#include <gtest/gtest.h>

namespace {

using checks::ContentUse;

// The quote inside the character literal must not open a string, or everything after it would be
// read inside out.
TEST(QuotedStrings, ReadsStringsAndSkipsCommentsAndCharacters) {
    std::string source = R"src(// "not this"
        auto a = "ui/paper"; char q = '"'; /* "nor this" */ f("say \"hi\"");
    )src";
    EXPECT_EQ(checks::quotedStrings(source), (std::vector<std::string>{"ui/paper", "say \"hi\""}));
}

// A name is used as it stands, or built from a quoted frame and a word that a table or the code supplies.
TEST(ContentUse, CountsNamesAndPatternsFilledFromTheTables) {
    ContentUse use;
    for (const char* quoted : {"UI_Hero_Name_{0}", "ui/icontown/", "Icon_", "_desc", "fx_click_02"})
        use.addQuoted(quoted);
    for (const char* cell : {"Paladin", "bldg_forge_01", "townhall"}) use.addCell(cell);
    struct Case {
        const char* name;
        bool used;
    };
    // The icon path joins two quoted pieces and a cell: ui/icontown/ + Icon_ + bldg_forge_01.
    // Archer fails because no cell supplies that word.
    for (Case c : {Case{"fx_click_02", true},
                   {"UI_Hero_Name_Paladin", true},
                   {"townhall_desc", true},
                   {"ui/icontown/Icon_bldg_forge_01", true},
                   {"UI_Hero_Name_Archer", false},
                   {"ui/icontown/Icon_bldg_lab_01", false},
                   {"fx_click_03", false}})
        EXPECT_EQ(use.used(c.name), c.used) << c.name;
}

TEST(Placeholders, CompareTheFormsThatFormattingReads) {
    EXPECT_EQ(checks::placeholders("{1} of {0}"), checks::placeholders("{0}개 중 {1}"));
    EXPECT_NE(checks::placeholders("Lv {0}"), checks::placeholders("레벨"));
    EXPECT_NE(checks::placeholders("<color=#ff0000>{0}</color>"), checks::placeholders("{0}"));
    EXPECT_EQ(checks::placeholders("{0:F1}% and 5 {braces}"), (std::vector<std::string>{"{0:F1}"}));
}

} // namespace
