/*
 * Builds the list of upgrade rows beside the building popup and carries out their purchases.
 * MakeCells creates a cell for each table row of the building's family that belongs to the open
 * tab. Each cell then passes through the same steps, price first, then NeedLevelCheck, then
 * CellSetting, and a later step may lock or relabel what an earlier one opened. OnClickCell pays,
 * stores the new count, and runs these steps again over the existing cells through CellReset. The
 * purchase counts live in UserTownData, and a cell's _upgradeCnt is a copy that NeedTextSetting
 * renews.
 */
#include "town/UITownSidePopup.h"

#include "town/GuildRows.h"
#include "town/UIRootTown.h"
#include "town/UIRootTownSub.h"
#include "town/UITownBasePopup.h"
#include "town/UpgradeRowTexts.h"

#include "collection/Purchases.h"
#include "collection/UIBtnConHeroView.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGRes.h"
#include "foundation/Util.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserTownData.h"
#include "gamedata/tables/DBLoader.h"
#include "lobby/KitLooks.h"
#include "lobby/LobbyShared.h"
#include "lobby/UIRootLobby.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Template.h"

#include <fmt/format.h>

namespace {

const wg::Color kTabIdle{0.6f, 0.6f, 0.6f, 1};

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The second-tab barrack rows that strengthen a troop need its first-tab row bought.
const char* barrackNeeds(std::string_view row) {
    // A fifth-row purchase waits for the first row, the sixth for the second and the seventh for
    // the third; null means that the row waits for no other.
    if (row == "bldg_barrack_05") return "bldg_barrack_01";
    if (row == "bldg_barrack_06") return "bldg_barrack_02";
    if (row == "bldg_barrack_07") return "bldg_barrack_03";
    return nullptr;
}

constexpr std::int32_t kBarrackSecondTabLevel = 2;
constexpr std::int32_t kBombersNeedGate = 2; // the bombers need the gate above this level

// A building without a record gives 0, the same as one not yet built, and its rows are locked
// alike.
std::int32_t buildingLevel(std::int32_t bldgNo) {
    UIRootTown* town = GameSceneClass::_gTownUiRoot.get();
    const Bldg* b = town ? town->recordOf(bldgNo) : UserData::_myBldgData.find(bldgNo);
    return b ? b->_upgradeCnt : 0;
}

// An unknown building gives an empty family, which matches none of the special cases below.
std::string familyOf(std::int32_t bldgNo) {
    RowRef<BldgDt> row = DBLoader::GetBldgData(bldgNo);
    return row ? row->BldgType : std::string();
}

} // namespace

// ---- the row ----

void UITownCell::describe(wg::Describe& d) {
    d.ref("_imgIcon", _imgIcon);
    d.ref("_txtName", _txtName);
    d.ref("_txtDesc", _txtDesc);
    d.ref("_txtUpCnt", _txtUpCnt);
    d.ref("_txtPercentVal", _txtPercentVal);
    d.ref("_goldObj", _goldObj);
    d.ref("_woodObj", _woodObj);
    d.ref("_jewelObj", _jewelObj);
    d.ref("_goldPrice", _goldPrice);
    d.ref("_woodPrice", _woodPrice);
    d.ref("_jewelPrice", _jewelPrice);
    d.ref("_freeObj", _freeObj);
    d.ref("_needGroupObj", _needGroupObj);
    d.ref("_needLevelObj", _needLevelObj);
    d.ref("_maxLaoutObj", _maxLaoutObj);
    d.ref("_imgLock", _imgLock);
    d.ref("_txtNeedLevel", _txtNeedLevel);
    d.ref("_btnBuy", _btnBuy);
}

// Puts the upgrade row and its purchase count into a temporary Bldg, so that the price rules of
// buildings serve the rows as well. Needs _upgradeData, which MakeCell sets, and a current
// _upgradeCnt.
Bldg UITownCell::priceRecord() const {
    Bldg price;
    price.CopyData(*_upgradeData);
    price._upgradeCnt = _upgradeCnt;
    return price;
}

void UITownCell::MakeCell(const BldgDt& bldgData, std::int32_t bldgNo) {
    _upgradeData = DBLoader::GetBldgData(bldgData.IndexName);
    _bldg = bldgNo;
    if (wg::Image* icon = _imgIcon.get()) {
        std::string sprite = "Icon_" + bldgData.IndexName;
        // A row whose icon is not in the sprite dictionary gets a dark grey paper tile instead.
        bool drawn = Global::_sprDic.contains(sprite);
        icon->setSprite(drawn ? "ui/icontown/" + sprite : "ui/paper");
        icon->setColor(drawn ? wg::Color::white() : wg::Color{0.3f, 0.3f, 0.3f, 1});
    }
    lobby::setText(_txtName.get(), Global::getText(bldgData.IndexName));
    // This call has to be first: it reads the purchase count from which the other two work out
    // price and texts.
    NeedTextSetting();
    NeedCheck();
    DescTextSetting();
}

void UITownCell::NeedTextSetting() {
    _upgradeCnt = UserTownData::GetUpgradeCnt(_upgradeData->IndexName);
    Bldg price = priceRecord();
    std::array<std::pair<wg::Object*, wg::Text*>, 3> items = {
        {{_goldObj.get(), _goldPrice.get()}, {_woodObj.get(), _woodPrice.get()}, {_jewelObj.get(), _jewelPrice.get()}}};
    std::array<std::int32_t, 3> prices = {price.GetNeedGold(), price.GetNeedWood(), price.GetNeedJewel()};
    // Prices below 1 are not shown, and the free label appears only when all three are. With 500
    // gold and neither wood nor jewels, the gold price stands alone and the free label is hidden.
    int shown = 0;
    for (std::int32_t p : prices) shown += p >= 1 ? 1 : 0;
    lobby::setShown(_freeObj.get(), shown == 0);
    for (std::size_t i = 0; i < items.size(); ++i) {
        lobby::setShown(items[i].first, prices[i] >= 1);
        if (prices[i] >= 1) lobby::setText(items[i].second, Util::GetThousandCommaText(prices[i]));
    }
}

// Judges the price only and turns the button green when all three amounts suffice. That also lifts
// an earlier refusal, so the level and maximum checks must follow each time.
void UITownCell::NeedCheck() {
    Bldg price = priceRecord();
    bool gold = UserData::_myRealGold >= price.GetNeedGold(), wood = UserData::_myWood >= price.GetNeedWood();
    bool jewels = UserData::_myJewel >= price.GetNeedJewel();
    lobby::paintPrice(_goldPrice.get(), gold);
    lobby::paintPrice(_woodPrice.get(), wood);
    lobby::paintPrice(_jewelPrice.get(), jewels);
    _needCheck = gold && wood && jewels;
    setFace(_needCheck);
}

// Keeps _refused in step with the button's colour; OnClickCell tests that flag, not the colour.
void UITownCell::setFace(bool green) {
    _refused = !green;
    lobby::setFace(_btnBuy.get(), green ? MGRes::instance()._greenBtn : MGRes::instance()._grayBtn);
}

// Closes the row without touching _needCheck, which goes on telling whether the price could be
// paid.
void UITownCell::refuse(bool hidePrices) {
    setFace(false);
    if (hidePrices) lobby::setShown(_needGroupObj.get(), false);
}

void UITownCell::DescTextSetting() {
    const std::string& name = _upgradeData->IndexName;
    float v = _upgradeData->UpgradeVal;
    // Where the row has a bonus to show, its name is written again with the bonus behind it, over
    // the plain name that MakeCell set.
    if (std::optional<std::string> bonus = town::upgradeNameBonus(name, v, _upgradeCnt))
        lobby::setText(_txtName.get(), fmt::format("{} {}", Global::getText(name), *bonus));
    // The lab's rows count their purchases without a most.
    if (name.starts_with("bldg_lab_")) lobby::setText(_txtUpCnt.get(), std::to_string(_upgradeCnt));
    std::optional<std::string> effect =
        town::upgradeEffectText(name, v, _upgradeCnt, Global::getText("UI_Town_Lab_Need"));
    // A row without an effect text hides the label, so no value from an earlier state is left
    // standing.
    lobby::setShown(_txtPercentVal ? &_txtPercentVal->object() : nullptr, effect.has_value());
    if (effect) lobby::setText(_txtPercentVal.get(), *effect);
    lobby::setText(_txtDesc.get(), Global::getText(name + "_desc"));
}

// Works on a temporary price record and does not raise the purchase count; OnClickCell stores that
// afterwards.
void UITownCell::Buy() {
    if (!_needCheck) return;
    priceRecord().UpdateUserData();
}

// ---- the rows beside the popup ----

void UITownSidePopup::describe(wg::Describe& d) {
    d.ref("_tabObj1", _tabObj1);
    d.ref("_tabObj2", _tabObj2);
    d.ref("_scroll", _scroll);
    d.field("_goCellClone", _goCellClone, wg::FieldKind::Template);
}

void UITownSidePopup::Init(UITownBasePopup* basePopup) {
    _basePopup = basePopup;
    MakeCells(1);
}

// Builds the list from nothing for the given tab. Both tab buttons start hidden and return only if
// the family has second-tab rows. Without a cell template, scroll content or building row, the
// list stays empty.
void UITownSidePopup::MakeCells(std::int32_t tab) {
    _tabNo = tab;
    lobby::rebind(_tabObj1.get(), this, [this] { MakeCells(1); });
    lobby::rebind(_tabObj2.get(), this, [this] { MakeCells(2); });
    TabColor();
    lobby::setShown(_tabObj1 ? &_tabObj1->object() : nullptr, false);
    lobby::setShown(_tabObj2 ? &_tabObj2->object() : nullptr, false);
    for (const auto& weak : _cellList)
        if (UITownCell* cell = weak.get()) {
            // Taken off the content before it is destroyed, so an old row does not stand among the
            // new ones, whenever its destruction takes effect.
            cell->object().setParent(nullptr);
            cell->object().destroy();
        }
    _cellList.clear();
    wg::RectTransform* content = _scroll ? _scroll->content() : nullptr;
    RowRef<BldgDt> building = DBLoader::GetBldgData(_bldg);
    if (_goCellClone.empty() || !content || !building) return;
    for (const BldgDt& row : DBLoader::bldgDts()) {
        if (row.BldgType != building->BldgType) continue;
        // Tested before the rows are sorted by tab, so the tab buttons appear on the first tab
        // too, where second-tab rows are not listed.
        if (row.Type == "upgrade2") {
            lobby::setShown(_tabObj1 ? &_tabObj1->object() : nullptr, true);
            lobby::setShown(_tabObj2 ? &_tabObj2->object() : nullptr, true);
        }
        bool taken = (row.Type == "upgrade" && tab == 1) || (row.Type == "upgrade2" && tab == 2);
        // The row bldg_forge_07 is left out of the list on either tab.
        if (!taken || row.IndexName == "bldg_forge_07") continue;
        wg::Object& made = wg::Templates::instantiate(_goCellClone, &content->object());
        made.setName(row.IndexName);
        made.setLocalScale({1, 1});
        auto* cell = made.getComponent<UITownCell>();
        if (!cell) continue;
        cell->MakeCell(row, _bldg);
        // Held weakly, because the next MakeCells destroys the cell that this handler was made
        // for.
        lobby::rebind(cell->_btnBuy.get(), this, [this, weak = wg::Weak<UITownCell>(cell)] {
            if (UITownCell* c = weak.get()) OnClickCell(*c);
        });
        _cellList.emplace_back(cell);
        made.setActive(true);
        // _cellCnt is the place of the row among the cells made, not in the table, and the level
        // rules depend on it. CellSetting follows because a row at its maximum overrides what the
        // level check has shown.
        NeedLevelCheck(_cellCnt, *cell);
        CellSetting(*cell);
        ++_cellCnt;
    }
    _cellCnt = 0;
}

void UITownSidePopup::TabColor() {
    for (auto [tab, no] : {std::pair{_tabObj1.get(), 1}, std::pair{_tabObj2.get(), 2}})
        if (auto* face = tab ? tab->object().getComponentInChildren<wg::Image>() : nullptr)
            face->setColor(no == _tabNo ? wg::Color::white() : kTabIdle);
}

void UITownSidePopup::NeedLevel(UITownCell& cell) {
    // A building still at level 0 closes its rows and shows the text that it must be built first.
    if (buildingLevel(_bldg) == 0) {
        cell.refuse(true);
        lobby::setShown(cell._needLevelObj.get(), true);
        lobby::setText(cell._txtNeedLevel.get(), Global::getText("UI_Need_Bldg"));
        return;
    }
    lobby::setShown(cell._needLevelObj.get(), false);
}

// Decides whether the building is far enough for this row. In the mana tree and the lab each row
// waits for its own level: at level 2 the rows with idx 0 and 1 are open, and idx 2 asks for LV3.
// The barrack's second tab has rules of its own, and other rows only need the building to stand.
void UITownSidePopup::NeedLevelCheck(std::int32_t idx, UITownCell& cell) {
    std::string family = familyOf(_bldg);
    std::int32_t level = buildingLevel(_bldg);
    const std::string& name = cell.row().IndexName;
    auto needs = [&cell](const std::string& text) {
        lobby::setShown(cell._needGroupObj.get(), false);
        lobby::setShown(cell._needLevelObj.get(), true);
        lobby::setText(cell._txtNeedLevel.get(), text);
        cell.refuse(true);
    };
    // Prices are brought back first, so that a row locked at the last check opens again once its
    // condition is met.
    lobby::setShown(cell._needGroupObj.get(), true);
    lobby::setShown(cell._needLevelObj.get(), false);
    if (family == "manatree" || family == "lab") {
        if (level < idx + 1) needs(fmt::format("LV{} {}", idx + 1, Global::getText("UI_NeedUpgrade")));
    } else if (family == "barrack" && cell.row().Type == "upgrade2") {
        // The level is asked for before the first-tab row, so a barrack at level 1 names the level
        // even if both are lacking.
        if (level < kBarrackSecondTabLevel) {
            needs(fmt::format("LV{} {}", kBarrackSecondTabLevel, Global::getText("UI_NeedUpgrade")));
        } else if (const char* needed = barrackNeeds(name); needed && UserTownData::GetUpgradeCnt(needed) <= 0) {
            needs(fmt::format("{} {}", Global::getText(needed), Global::getText("UI_Need_Desc")));
        }
    } else {
        NeedLevel(cell);
    }
    // Comes after the family rules so that it wins over each of them: these two rows stay closed
    // at whatever level.
    if (name == "bldg_guild_06" || name == "bldg_guild_07") needs(Global::getText("UI_Lobby_Comming"));
}

void UITownSidePopup::CellSetting(UITownCell& cell) {
    const BldgDt& row = cell.row();
    std::int32_t count = cell._upgradeCnt;
    auto maximum = [&cell] {
        cell.refuse(true);
        lobby::setShown(cell._maxLaoutObj.get(), true);
    };
    lobby::setShown(cell._maxLaoutObj.get(), false);
    if (familyOf(_bldg) == "workerhut") {
        // The limit of the hut is its own level rather than a number from the table: at level 3
        // with 2 hires the label reads 2/3 and one more can be bought.
        std::int32_t hut = buildingLevel(_bldg);
        lobby::setText(cell._txtUpCnt.get(), fmt::format("{}/{}", count, hut));
        // An unbuilt hut would read 0/0 and count as full; the test for 0 keeps the text that asks
        // for the building.
        if (hut != 0 && count >= hut) maximum();
    } else if (row.UpgradeCnt == -1) {
        // A row without a limit shows its count as +4 rather than 4/10. Guild rows show no count,
        // and once the hero is hired the row closes and names that hero instead.
        bool guild = familyOf(_bldg) == "guild";
        lobby::setText(cell._txtUpCnt.get(), guild ? std::string() : fmt::format("+{}", count));
        if (guild && town::guildRowHired(row.IndexName, count)) {
            lobby::setText(cell._txtPercentVal.get(), "");
            cell.refuse(true);
            lobby::setText(cell._txtDesc.get(), Global::getText("UI_Unit_Get02_Desc"));
            const town::GuildHero* hero = town::guildHero(row.IndexName);
            lobby::setText(cell._txtName.get(), wg::formatText(Global::getText("UI_Unit_Get02"),
                                                               {Global::getText(hero ? hero->nameId : "")}));
        }
    } else {
        lobby::setText(cell._txtUpCnt.get(), fmt::format("{}/{}", count, row.UpgradeCnt));
        if (count >= row.UpgradeCnt) maximum();
    }
    bool trained =
        row.IndexName == "bldg_barrack_01" || row.IndexName == "bldg_barrack_02" || row.IndexName == "bldg_barrack_03";
    // Runs after the maximum was marked, because a trained troop shows its own text in place of
    // the maximum overlay, which is taken away again here.
    if (trained && count >= row.UpgradeCnt) {
        lobby::setShown(cell._needGroupObj.get(), false);
        lobby::setShown(cell._needLevelObj.get(), true);
        lobby::setText(cell._txtNeedLevel.get(), Global::getText("UI_Unit_Get"));
        lobby::setShown(cell._maxLaoutObj.get(), false);
        lobby::setShown(cell._imgLock.get(), false);
        cell.refuse(false);
    }
}

// Renews the cells in place, without building them anew. The order is that of MakeCells: NeedCheck
// may turn a locked row green, and the two checks after it lock it again. idx counts only cells
// that still exist.
void UITownSidePopup::CellReset() {
    std::int32_t idx = 0;
    for (const auto& weak : _cellList) {
        UITownCell* cell = weak.get();
        if (!cell) continue;
        cell->NeedTextSetting();
        cell->NeedCheck();
        cell->DescTextSetting();
        NeedLevelCheck(idx++, *cell);
        CellSetting(*cell);
    }
}

void UITownSidePopup::OnClickCell(UITownCell& cell) {
    if (cell.refused()) return;
    const std::string name = cell.row().IndexName;
    // Returns before Buy, so nothing is paid when the gate is too low; at gate level 2 the notice
    // appears, at 3 the purchase goes on.
    if (name == "bldg_barrack_02" && UserData::_GateLevel <= kBombersNeedGate) {
        if (UIRootTown* town = GameSceneClass::_gTownUiRoot.get()) town->ShowNoti();
        return;
    }
    cell.Buy();
    // Still the count from before the purchase, as the cell renews its copy only in CellReset.
    std::int32_t count = cell._upgradeCnt;
    std::string family = familyOf(_bldg);
    std::int32_t newCount = count + 1;
    if (family == "forge") {
        UserTownData::SetHeroAttackMaxCnt(name, newCount);
    } else if (family == "guild") {
        if (const town::GuildHero* hero = town::guildHero(name); hero && hero->hero != ePrefabs::None)
            EmployHeros(enumValue(hero->hero));
        // Guild rows advance by the row's UpgradeVal, not by 1: from 0, a value of 5 stores 5.
        // CellSetting later hands the stored count to guildRowHired.
        newCount = count + wg::truncToInt(cell.row().UpgradeVal);
        UserTownData::SetUpgradeCnt(name, newCount);
    } else {
        UserTownData::SetUpgradeCnt(name, newCount);
    }
    if (contains(name, "bldg_workerhut")) {
        lobby::playSound("hire_worker");
        // The worker bar is renewed only after the new count is stored, so that it can take in the
        // hire.
        if (UIRootTownSub* bar = GameSceneClass::_gTownSubUi.get()) {
            bar->UpdateWorkerUI();
            bar->SoundVolum(true);
        }
    }
    // Needs the new count stored as well: it rereads it for the next price, and checks the other
    // rows against what is left after paying.
    CellReset();
    // The popup's own price is paid from the same resources, so its colours and button may have to
    // change after this purchase.
    if (UITownBasePopup* popup = _basePopup.get()) {
        popup->NeedTextSetting();
        popup->TextSetting();
        popup->CheckTextColor();
    }
    // Turns the count into a position: the third hire has newCount 3 and stands at 2, where
    // MakeWorker would place it at the next creation of the town.
    if (family == "workerhut")
        if (UIRootTown* town = GameSceneClass::_gTownUiRoot.get()) town->MakeWorkerObj(name, newCount - 1);
    lobby::playSound("effect_etc_coin");
}

void UITownSidePopup::EmployHeros(std::int32_t hero) {
    auto kind = static_cast<ePrefabs>(hero);
    // A hero already on record keeps the data and is only marked as owned; a missing one is
    // created first, so the lookup on the next line finds it.
    if (!UserData::_myHeroData.find(kind)) UserData::_myHeroData.set(kind, HeroData(kind));
    UserData::_myHeroData.find(kind)->_bOwned = true;
    saveHeroes();
    // The lobby stands under the town while the player hires: the hero needs a card, and the card must be drawn
    // anew, as an open hero board redraws its cards only when it is shown again.
    if (UIRootLobby* lobbyRoot = GameSceneClass::_gLobbyUiRoot.get()) {
        // The card is made before the lobby's hero data and views are set up again, so that the
        // new hero is among them.
        lobbyRoot->createHeroInGrid(kind);
        lobbyRoot->InitHerosUiData();
        if (UIBtnConHeroView* view = lobbyRoot->heroConViewObj.get()) view->initHeroView();
        lobbyRoot->refreshHeroBtnText();
    }
}
