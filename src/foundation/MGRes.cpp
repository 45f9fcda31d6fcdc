/*
 * Holds the sprite names set on the scene's object and finds them by item number or castle name.
 * describe ties the fields to their names, awake builds the number index from _itemList, and both
 * GetItemSprite forms read that index, so they need awake to have run. Names or texts that are not
 * numbers end in wg::fail, while unknown numbers get the fallback icon.
 */
#include "foundation/MGRes.h"

#include "engine/core/Check.h"

#include <charconv>

namespace {

const std::string kNone;

std::string_view ownName(std::string_view sprite) {
    // Only the last slash counts: "icons/items/10001" gives "10001", and a name without a slash is
    // returned whole.
    size_t slash = sprite.rfind('/');
    return slash == std::string_view::npos ? sprite : sprite.substr(slash + 1);
}

bool readWhole(std::string_view text, std::int32_t& value) {
    // Parsing stops at the first character that does not fit, so the end check is what rejects
    // "10001b". That text still writes 10001 to value, so callers must test the result first.
    // Numbers beyond 32 bits fail too.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && !text.empty();
}

} // namespace

void MGRes::describe(wg::Describe& d) {
    using K = wg::FieldKind;
    d.field("_itemList", _itemList, K::Sprite);
    d.field("_baseList", _baseList, K::Sprite);
    // The reference makes d.field work on the member itself, not on a copy.
    struct Named {
        const char* name;
        std::string& sprite;
    };
    for (Named n : {Named{"_grayBtn", _grayBtn},
                    {"_greenBtn", _greenBtn},
                    {"_enhanceBtn", _enhanceBtn},
                    {"_blueBtn", _blueBtn},
                    {"_grayBtn1", _grayBtn1},
                    {"_greenBtn1", _greenBtn1},
                    {"_blueBtn1", _blueBtn1},
                    {"_btn1Orange", _btn1Orange},
                    {"_starOn", _starOn},
                    {"_starOff", _starOff},
                    {"_iconDps", _iconDps},
                    {"_stageBall", _stageBall},
                    {"_stageSelectBall", _stageSelectBall}})
        d.field(n.name, n.sprite, K::Sprite);
}

void MGRes::awake() {
    if (!claimInstance()) return;
    for (const std::string& sprite : _itemList) {
        std::int32_t number = 0;
        if (!readWhole(ownName(sprite), number))
            wg::fail("MGRes: the item icon \"" + sprite + "\" is not named by its number");
        // When two sprites carry the same number, the later one in the list wins.
        _itemDic[number] = sprite;
    }
}

std::int32_t MGRes::lookAlike(std::int32_t itemNo) {
    // One step is enough, since no target is itself remapped: 30001 gives 30003, and 30003 gives
    // itself.
    switch (itemNo) {
    case 30001:
    case 30002:
        return 30003;
    case 30004:
    case 30005:
        return 30006;
    case 30007:
        return 30008;
    case 30011:
        return 30012;
    case 30013:
        return 30014;
    case 30015:
        return 30016;
    case 30020:
        return 30021;
    case 30022:
        return 30023;
    default:
        return itemNo;
    }
}

const std::string& MGRes::GetItemSprite(std::int32_t itemNo) const {
    // The mapping comes first, so an icon listed under 30001 is not used: without one for 30003,
    // item 30001 shows the fallback.
    if (auto found = _itemDic.find(lookAlike(itemNo)); found != _itemDic.end()) return found->second;
    auto fallback = _itemDic.find(kFallbackItem);
    if (fallback == _itemDic.end()) wg::fail("MGRes: no item icon 10001 in _itemList, the icon of unknown items");
    return fallback->second;
}

const std::string& MGRes::GetItemSprite(std::string_view itemNo) const {
    std::int32_t number = 0;
    if (!readWhole(itemNo, number)) wg::fail("MGRes: the item number \"" + std::string(itemNo) + "\" is no number");
    return GetItemSprite(number);
}

const std::string& MGRes::GetBaseSprite(std::string_view name) const {
    // Only the part after the last slash is compared, so "castle/red" is found as "red" and not by
    // its full name.
    for (const std::string& sprite : _baseList)
        if (ownName(sprite) == name) return sprite;
    return kNone;
}
