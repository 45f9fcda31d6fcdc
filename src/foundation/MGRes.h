#pragma once
// The persistent sprite library: item icons by item number (look-alike numbers share one icon), castle sprites
// by name, and the button, star and stage sprites that screens swap. Its lists are set on the object that a scene
// places; later copies brought by later scene loads leave. Sprites are named as the atlases name them.
#include "foundation/PersistentManager.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class MGRes final : public PersistentManager<MGRes> {
public:
    static constexpr std::int32_t kFallbackItem = 10001;

    static MGRes& Instance() { return instance(); }
    void describe(wg::Describe& d) override;

    // The icon of the item number after the look-alike mapping; the icon of 10001 for a number without one.
    const std::string& GetItemSprite(std::int32_t itemNo) const;
    // The same for a decimal text; a text that is no decimal number is an error of the caller.
    const std::string& GetItemSprite(std::string_view itemNo) const;
    // The first castle sprite of that name (the part after the atlas folders); the empty text when absent.
    const std::string& GetBaseSprite(std::string_view name) const;
    // The number whose icon an item number shows.
    static std::int32_t lookAlike(std::int32_t itemNo);

    std::map<std::int32_t, std::string> _itemDic;
    std::vector<std::string> _itemList; // each sprite's own name is its item number in decimal
    std::vector<std::string> _baseList;
    std::string _grayBtn, _greenBtn, _enhanceBtn, _blueBtn, _grayBtn1, _greenBtn1, _blueBtn1, _btn1Orange;
    std::string _starOn, _starOff, _iconDps, _stageBall, _stageSelectBall;

protected:
    void awake() override;
};
