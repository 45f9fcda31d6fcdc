#pragma once
// Builds the game's text table from the string table of the balance data, in the language chosen for this load
// of the main scene, and points the engine's labels at it, so that templates can name text ids. The language
// rule: a test build shows Korean when the tuning row's language code says so; any other build follows the
// device's language; anything but Korean shows English.
#include "engine/scene/Component.h"

#include <string_view>
#include <vector>

struct StringTableDt;

class TextLoader final : public wg::Component {
public:
    static constexpr std::string_view kKoreanCode = "KOR";
    static constexpr std::string_view kKoreanDevice = "ko";

    static bool chooseKorean(std::string_view buildType, std::string_view langCode, std::string_view deviceLanguage);
    // The rule applied now: the tables as loaded and the application's language. A build without tables yet
    // counts as a live build.
    static bool isKorean();

    // Makes the text table anew from the rows, in table order; an id that occurs twice stops, naming it.
    static void build(const std::vector<StringTableDt>& rows, bool korean);
    // Makes the table from the loaded string table and hooks the engine's labels to it.
    static void load();

protected:
    void awake() override { load(); }
};
