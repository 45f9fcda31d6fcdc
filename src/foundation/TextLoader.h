#pragma once
// Builds the game's text table from the string table of the balance data, in the language chosen for this load
// of the main scene, and points the engine's labels at it, so that templates can name text ids. The language
// rule: the player's own choice in the options holds when there is one; otherwise a test build shows Korean when
// the tuning row's language code says so, and any other build follows the device's language; anything but Korean
// shows English.
#include "engine/scene/Component.h"

#include <string_view>
#include <vector>

struct StringTableDt;

class TextLoader final : public wg::Component {
public:
    static constexpr std::string_view kTestBuild = "TEST";
    static constexpr std::string_view kKoreanCode = "KOR";
    static constexpr std::string_view kKoreanDevice = "ko";
    static constexpr std::string_view kEnglishDevice = "en";
    // The player's choice of language, stored as a device language code.
    static constexpr const char* kLanguageKey = "Language";

    static bool chooseKorean(std::string_view buildType, std::string_view langCode, std::string_view deviceLanguage);
    // The rule applied now: the tables as loaded and the application's language. A build without tables yet
    // counts as a live build.
    static bool isKorean();

    // Makes the text table anew from the rows, in table order; an id that occurs twice stops, naming it.
    static void build(const std::vector<StringTableDt>& rows, bool korean);
    // Makes the table from the loaded string table and hooks the engine's labels to it.
    static void load();
    // Stores the player's choice and makes the text table again in that language.
    static void choose(bool korean);

protected:
    void awake() override { load(); }
};
