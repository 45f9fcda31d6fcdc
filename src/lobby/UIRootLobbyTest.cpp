// The developer panel of test builds: it sets a currency, the keys or the stamina to the number typed in its field,
// or wipes the save. A field that is empty or holds no number leaves everything as it was.
#include "lobby/UIRootLobby.h"

#include "foundation/GameSceneClass.h"
#include "foundation/Util.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/player/UserStageData.h"
#include "gamedata/tables/DBLoader.h"
#include "gamedata/tables/ItemRecords.h"
#include "gamedata/tables/TableCells.h"
#include "gamedata/wallet/UIShowCurrency.h"

#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/InputField.h"

#include <optional>

namespace {

// The field's text as a number of that kind: a whole number for counts, any finite number for gold and stones.
template <class Number> std::optional<Number> typedNumber(const wg::InputField* field) {
    if (!field || field->text().empty()) return std::nullopt;
    Number value{};
    std::string why;
    if (readCell(field->text(), value, why)) return value;
    wg::log().debug("developer panel: {}", why);
    return std::nullopt;
}

UIShowCurrency* currencyBar() { return GameSceneClass::_gUiCurrency.get(); }

// Gold and stones: the amount becomes the field's number, the bar redraws it and the whole state is saved.
void setFromField(const wg::InputField* field, double& owned, void (UIShowCurrency::*redraw)(double, bool)) {
    std::optional<double> number = typedNumber<double>(field);
    if (!number) return;
    owned = *number;
    if (UIShowCurrency* bar = currencyBar()) (bar->*redraw)(0, true);
    UserData::SaveAllData();
}

} // namespace

void UIRootLobby::btnClickGold() {
    setFromField(_testCntInput.get(), UserData::_myRealGold, &UIShowCurrency::UpdateGold);
}

void UIRootLobby::btnClickRes() {
    std::optional<std::int32_t> number = typedNumber<std::int32_t>(_testCntInput.get());
    if (!number) return;
    UserData::_myJewel = UserData::_myWood = *number;
    if (UIShowCurrency* bar = currencyBar()) {
        bar->UpdateJewel(0, true, false);
        bar->UpdateWood(0, true, false);
    }
    UserData::SaveAllData();
}

void UIRootLobby::btnClickStone() {
    setFromField(_testCntInput.get(), UserData::_myRealEnhanceStone, &UIShowCurrency::UpdateEnhanceStone);
}

void UIRootLobby::btnClickKey() {
    std::optional<std::int32_t> number = typedNumber<std::int32_t>(_testCntInput.get());
    if (!number) return;
    UserItemData::_keyCnt = *number;
    UserItemData::SaveData();
    if (UserItemData::_keyCnt < UserItemData::GetKeyMaxCnt())
        UserItemData::_keyEndTime = Util::GetUnixTime() + DBLoader::etcValues().KeyCoolTime;
}

void UIRootLobby::btnClickStamina() {
    std::optional<std::int32_t> number = typedNumber<std::int32_t>(_testCntInput.get());
    if (!number) return;
    UserStageData::_staminaCnt = *number;
    UserStageData::SaveData();
    if (UserStageData::_staminaCnt < UserStageData::_staminaMax)
        UserStageData::_staminaEndTime = Util::GetUnixTime() + UserStageData::_staminaReloadTime;
}

void UIRootLobby::DeleteSaveData() { PlayerPrefEx::store().deleteAll(); }
