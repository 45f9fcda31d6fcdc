/*
 * Turns the string table into a dictionary from text id to words in one language. load() chooses
 * the language, rebuilds the dictionary and then hooks the labels, in that order, because the
 * labels read the dictionary through the hook.
 */
#include "foundation/TextLoader.h"

#include "foundation/Global.h"
#include "gamedata/tables/DBLoader.h"

#include "engine/core/Check.h"
#include "engine/platform/App.h"
#include "engine/ui/Text.h"

bool TextLoader::chooseKorean(std::string_view buildType, std::string_view langCode, std::string_view deviceLanguage) {
    if (buildType == DBLoader::kTestBuild) return langCode == kKoreanCode;
    return deviceLanguage == kKoreanDevice;
}

bool TextLoader::isKorean() {
    const auto& versions = DBLoader::gameVersionDts();
    // The view borrows the first row's text and must not outlive this call; an empty table has no
    // front row to read.
    std::string_view buildType = versions.empty() ? std::string_view{} : versions.front().BuildType;
    const auto& tuning = DBLoader::extraValDts();
    std::string_view langCode = tuning.empty() ? std::string_view{} : tuning.front().LangCode;
    return chooseKorean(buildType, langCode, wg::App::current().language());
}

void TextLoader::build(const std::vector<StringTableDt>& rows, bool korean) {
    Global::_textDic = {};
    Global::_textDic.reserve(rows.size());
    for (const StringTableDt& row : rows) {
        // Only the chosen language is copied, so another language needs a new build. A repeated id
        // is not inserted, and the flag reports it.
        bool added = Global::_textDic.emplace(row.id, korean ? row.Kor : row.Eng).second;
        WG_CHECK(added, "StringTableDt: the text id \"" + row.id + "\" occurs twice");
    }
}

void TextLoader::load() {
    build(DBLoader::stringDts(), isKorean());
    // Setting the hook also tells every label with a text id to look its words up again.
    wg::Text::setLookup([](const std::string& id) { return Global::getText(id); });
}
