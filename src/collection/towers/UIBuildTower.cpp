/*
 * Shows the towers of one colour in six cells, previews the chosen one and builds it for wood,
 * jewels and gems. MakeCell binds the taps, Init fills the cells for the current tab and selects
 * the first, and OnClickCell passes the choice to the stats, the gem picture and SetText. SetText
 * also picks the buy button's face, which OnClickBuy later reads as its permission before
 * UpdateRes pays, builds and calls Init again. Grades come from the last digit of a tower's name,
 * and gem kinds from the tab and the cell's place. Stock and ownership are read from the player's
 * data, not kept in the popup.
 */
#include "collection/towers/UIBuildTower.h"

#include "collection/towers/TowerRules.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/MGRes.h"
#include "foundation/UIRoot.h"
#include "foundation/Util.h"
#include "foundation/UtilCalls.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/player/records/TowerData.h"
#include "gamedata/stats/MyCharacterData.h"
#include "gamedata/tables/DBLoader.h"
#include "gamedata/wallet/CurrencyChange.h"
#include "lobby/KitLooks.h"
#include "lobby/LobbyShared.h"
#include "lobby/UIPopupNotify.h"
#include "lobby/UIRootLobby.h"
#include "lobby/UIRootTopBar.h"

#include "engine/animation/Animator.h"

#include "engine/animation/SkeletonGraphic.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"

#include <array>
#include <vector>

namespace {

constexpr const char* kIdle = "Idle";
constexpr const char* kAttack = "Attack";
constexpr const char* kTowerType = "Tower";
// Stands in, tinted dark, for the figure of a cell that has no tower.
constexpr const char* kSilhouetteRig = "RedCannon1";
constexpr const char* kDash = "-";
constexpr wg::Color kGrey{0.55f, 0.55f, 0.62f, 1};
constexpr wg::Color kBlack{0.18f, 0.11f, 0.21f, 1};

// The colour is searched for inside tower names, so it must be spelled as the names spell it;
// gemBase is the number to which a gem row's CostFirst is added.
struct TabInfo {
    const char* colour;
    std::int32_t gemBase;
};
// Purple gems are numbered from 54000 and green ones from 53000, though the green tab comes last.
constexpr std::array<TabInfo, UIBuildTower::kTabs> kTabInfo = {
    {{"Red", 50000}, {"Blue", 51000}, {"Yellow", 52000}, {"Purple", 54000}, {"Green", 53000}}};
// Both three-entry tables are indexed by a cell's place within its family, cell index modulo 3.
constexpr std::array<const char*, 3> kGemRows = {"TowerGem1", "TowerGem2", "TowerGem3"};
constexpr std::array<float, 3> kGemIconScale = {0.85f, 0.7f, 0.65f};

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// "RedCannon3" gives 3. The result is held to 0 to 9, and a name ending in a letter comes out as
// 9, so this suits only names that end in their grade digit.
std::int32_t gradeOfName(const std::string& name) {
    return name.empty() ? 0 : std::max(0, std::min(9, name.back() - '0'));
}

// "RedCannon3" to "RedCannon2".
std::string lowerGradeName(const std::string& name) {
    // Only the last character changes, so the result names a real tower just for grades 2 and up;
    // callers rule out lower grades first.
    std::string lower = name;
    if (!lower.empty()) lower.back() = static_cast<char>('0' + gradeOfName(name) - 1);
    return lower;
}

const TowerData* recordNamed(const std::string& name) {
    std::optional<ePrefabs> kind = parseEnum<ePrefabs>(name);
    return kind ? UserData::_myTowerData.find(*kind) : nullptr;
}

// A name that is no known kind counts as not owned.
bool ownedNamed(const std::string& name) {
    const TowerData* record = recordNamed(name);
    return record && record->_bOwned;
}

// A missing figure or a rig absent from Global::_SSdDic leaves the picture as it was, tint
// included. The tint is set on each successful call, so a caller wanting another colour must set
// it afterwards.
void playFigure(wg::SkeletonGraphic* figure, const std::string& rig, const char* animation, wg::Color tint) {
    if (!figure || !Global::_SSdDic.contains(rig)) return;
    figure->setSkeleton(rig);
    figure->setColor(tint);
    if (figure->hasAnimation(animation)) figure->play(animation, true);
}

void paint(wg::Text* label, bool enough) { lobby::paintPrice(label, enough); }

// Table order becomes cell order. The gem and grade rules by cell index hold only if a colour's
// rows list one family's grades 1, 2, 3 and then the next family's.
std::vector<std::string> towersOfColour(const std::string& colour) {
    std::vector<std::string> names;
    for (const CharacterBasicDt& row : DBLoader::characterBasicDts())
        if (contains(row.Type, kTowerType) && contains(row.IndexName, colour)) names.push_back(row.IndexName);
    return names;
}

} // namespace

// ---- a cell ----

void UITowerCell::describe(wg::Describe& d) {
    d.ref("_spine", _spine);
    d.ref("_lock", _lock);
    d.ref("_newIcon", _newIcon);
    d.ref("_haveLine", _haveLine);
    d.ref("_line", _line);
}

void UITowerCell::awake() { _btn = object().getComponent<wg::Button>(); }

bool UITowerCell::lowerGradeOwned() const {
    return gradeOfName(_indexName) <= 1 || ownedNamed(lowerGradeName(_indexName));
}

// Cells must be filled in rising index order, because the lock depends on what the cell before
// already shows. Init also sets _idx, _csBuildTower and _needGemIdx before calling this, as the
// lock and the badge read them.
void UITowerCell::SetCell(const std::string& indexName) {
    object().setActive(true);
    _indexName = indexName;
    bool owned = ownedNamed(indexName);
    playFigure(_spine.get(), indexName, kIdle, wg::Color::white());
    _have = !owned;
    lobby::setShown(_lock.get(), true);
    std::int32_t grade = gradeOfName(indexName);
    if (grade <= 1) lobby::setShown(_lock.get(), false);
    UIBuildTower* popup = _csBuildTower.get();
    // The line of the cell before is shown only when its tower is owned, so it serves here as the
    // sign that the lower grade is there.
    if (grade >= 2 && popup && _idx >= 1 && static_cast<std::size_t>(_idx) - 1 < popup->_cellList.size())
        if (UITowerCell* before = popup->_cellList[static_cast<std::size_t>(_idx) - 1])
            if (lobby::isShown(before->_line.get())) lobby::setShown(_lock.get(), false);
    if (!owned) {
        // Has to follow playFigure, which has just tinted the figure white.
        if (wg::SkeletonGraphic* figure = _spine.get()) figure->setColor(kGrey);
    } else {
        lobby::setShown(_lock.get(), false);
        // An owned grade 3 also takes the lock off the grade 2 cell before it, even if that tower
        // is not owned.
        if (grade == 3 && popup && _idx >= 1)
            if (UITowerCell* before = popup->_cellList[static_cast<std::size_t>(_idx) - 1])
                lobby::setShown(before->_lock.get(), false);
    }
    lobby::setShown(_line.get(), owned);
    lobby::setShown(_haveLine.get(), owned);
    // Comes last because the badge test reads _indexName and _have, both set above.
    BuyCheck();
}

// The badge needs three things at once: the grade below owned, this tower not yet owned, and the
// full price in stock.
void UITowerCell::BuyCheck() {
    lobby::setShown(_newIcon.get(), lowerGradeOwned() && _have && UIBuildTower::canPay(_indexName, _needGemIdx));
}

void UITowerCell::RemoveCell() {
    // This marker name is what makes OnClickCell answer with an alert instead of selecting the
    // cell.
    _indexName = kEmpty;
    playFigure(_spine.get(), kSilhouetteRig, kIdle, kBlack);
    lobby::setShown(_lock.get(), true);
    lobby::setShown(_newIcon.get(), false);
    lobby::setShown(_haveLine.get(), false);
    lobby::setShown(_line.get(), false);
}

// ---- the popup ----

void UIBuildTower::describe(wg::Describe& d) {
    UIPopup::describe(d);
    d.refs("_cellList", _cellList);
    d.refs("_tabList", _tabList);
    d.refs("_tabNewIcon", _tabNewIcon);
    d.ref("_tabSelect", _tabSelect);
    d.ref("_towerSelect", _towerSelect);
    d.ref("_spine", _spine);
    d.ref("_txtDamage", _txtDamage);
    d.ref("_txtSpeed", _txtSpeed);
    d.ref("_txtRange", _txtRange);
    d.ref("_txtTarget", _txtTarget);
    d.ref("_txtTargetCnt", _txtTargetCnt);
    d.ref("_imgGem", _imgGem);
    d.ref("_txtGemCnt", _txtGemCnt);
    d.ref("_txtGrade", _txtGrade);
    d.ref("_txtNeedWood", _txtNeedWood);
    d.ref("_txtNeedJewel", _txtNeedJewel);
    d.ref("_txtName", _txtName);
    d.ref("_txtDesc", _txtDesc);
    d.ref("_txtType", _txtType);
    d.ref("_txtBtn", _txtBtn);
    d.ref("_btnBuy", _btnBuy);
    d.ref("_particle", _particle);
    d.ref("_goGemUI1", _goGemUI1);
    d.ref("_goGemUI2", _goGemUI2);
}

void UIBuildTower::awake() {
    UIPopup::awake();
    GameSceneClass::_gUIBuildTower = this;
    lobby::rebind(_btnBuy.get(), this, [this] { OnClickBuy(); });
}

void UIBuildTower::onEnable() {
    UIPopup::onEnable();
    // UpdateRes leaves the sparkle active after a build, so without this it would appear again
    // when the popup is reopened.
    lobby::setShown(_particle.get(), false);
    if (UIRootLobby* root = GameSceneClass::_gLobbyUiRoot.get()) root->NewTowerIconActive(false);
}

void UIBuildTower::start() {
    MakeCell();
    Init();
}

void UIBuildTower::MakeCell() {
    _cellsMade = true;
    for (std::size_t t = 0; t < _tabList.size(); ++t)
        lobby::rebind(_tabList[t], this, [this, t] { OnClickTab(static_cast<std::int32_t>(t)); });
    for (std::size_t i = 0; i < _cellList.size(); ++i)
        if (UITowerCell* cell = _cellList[i]) {
            cell->_idx = static_cast<std::int32_t>(i);
            // A cell destroyed after binding yields null here, which OnClickCell ignores.
            wg::Weak<UITowerCell> weak(cell);
            // Covers a cell whose own awake has not yet run and so has not found its button.
            if (!cell->_btn) cell->_btn = cell->object().getComponent<wg::Button>();
            lobby::rebind(cell->_btn.get(), this, [this, weak] { OnClickCell(weak.get()); });
        }
}

void UIBuildTower::Init() {
    object().setActive(true);
    // Lets Init be called before start() has bound the taps.
    if (!_cellsMade) MakeCell();
    std::vector<std::string> names = towersOfColour(GetTowerType(_tabIdx));
    for (std::size_t i = 0; i < _cellList.size() && i < kCells; ++i) {
        UITowerCell* cell = _cellList[i];
        if (!cell) continue;
        // A colour with fewer than six towers leaves its last cells as locked silhouettes.
        if (i >= names.size()) {
            cell->RemoveCell();
            continue;
        }
        cell->_idx = static_cast<std::int32_t>(i);
        cell->_csBuildTower = this;
        cell->_needGemIdx = GetNeedGemIdx(_tabIdx, static_cast<std::int32_t>(i));
        cell->SetCell(names[i]);
    }
    // Selection waits until the whole grid is filled, since a later cell can still unlock the one
    // before it. Each Init, including the one after a purchase, thus returns the preview to the
    // first cell.
    if (_cellList.size() > 0) OnClickCell(_cellList[0]);
    NewTowerCheck();
}

// Tapping an empty cell shows the alert and keeps the earlier selection.
void UIBuildTower::OnClickCell(UITowerCell* cell) {
    if (!cell) return;
    if (cell->_indexName == UITowerCell::kEmpty) {
        if (UIRoot* root = GameSceneClass::_gUiRoot.get()) root->ShowSimpleAlert(Global::getText("UI_Lobby_Comming"));
        return;
    }
    lobby::playSound("fx_click_02");
    _selectCell = cell;
    if (wg::Object* marker = _towerSelect.get()) {
        marker->setParent(&cell->object());
        marker->setAsLastSibling(); // a frame around the cell, over its figure
        // The "new" badge stays over the frame, where the player can still see it.
        if (wg::Object* badge = cell->_newIcon.get()) badge->setAsLastSibling();
        if (wg::RectTransform* rect = marker->rect()) rect->setAnchoredPosition({0, 0});
    }
    // The preview must get its new skeleton before showStats, which measures the attack animation
    // on this same figure.
    playFigure(_spine.get(), cell->_indexName, kAttack, wg::Color::white());
    showStats(cell->_indexName);
    showGemIcon(*cell);
    SetText();
    // The gem panel is hidden for towers whose price includes no gems.
    lobby::setShown(_goGemUI1.get(), GetNeedGemCnt(cell->_indexName) != 0);
}

void UIBuildTower::showStats(const std::string& kind) {
    MyCharacterData stats;
    stats.getCharDB(kind);
    stats.initData(1, 0, 0, 0, ePrefabs::None);
    const CharacterBasicDt& row = stats.getBaseDt();
    float attack = 0;
    if (wg::SkeletonGraphic* figure = _spine.get()) attack = figure->duration(kAttack);
    lobby::setText(_txtDamage.get(), wg::formatNoLeadingZero(row.AttackDamage, 1));
    // The speed shown is the time of one full attack: a delay of 0.8 with a 0.5 animation shows
    // 1.3. Without a figure only the delay counts.
    lobby::setText(_txtSpeed.get(), wg::formatUpTo(stats.getAttackAfterDelay() + attack, 1));
    lobby::setText(_txtRange.get(), wg::formatNumber(row.AttackRange));
    lobby::setText(_txtTarget.get(),
                   Global::getText(row.AttackType == "Melee" ? "UI_Stat_Description_1" : "UI_Stat_Description_2"));
    lobby::setText(_txtTargetCnt.get(), std::to_string(row.AttackMaxCount));
}

// The gem's own item picture, as the item board shows it; a grade's gem is drawn smaller as its tier's picture
// grows.
void UIBuildTower::showGemIcon(const UITowerCell& cell) {
    wg::Image* icon = _imgGem.get();
    if (!icon || !MGRes::exists()) return;
    icon->setSprite(MGRes::instance().GetItemSprite(cell._needGemIdx));
    // Cell 4 is the second of its family, 4 % 3 = 1, and gets scale 0.7.
    float scale = kGemIconScale[static_cast<std::size_t>(cell._idx % 3)];
    icon->object().setLocalScale({scale, scale});
}

// The same amount is asked of wood and of jewels: a price of 200 takes 200 of each. Ownership and
// the lower grade are not looked at, so callers test those themselves.
bool UIBuildTower::canPay(const std::string& indexName, std::int32_t gemIdx) {
    std::int32_t first = GetNeedStoneCnt(indexName);
    return UserData::_myWood >= first && UserData::_myJewel >= first &&
           UserItemData::GetMyItemCnt(gemIdx) >= GetNeedGemCnt(indexName);
}

// Fills in the prices as if the tower could be bought, then overwrites them with dashes and a grey
// button when it is already owned.
void UIBuildTower::SetText() {
    UITowerCell* cell = _selectCell.get();
    if (!cell) return;
    const std::string& kind = cell->_indexName;
    std::int32_t first = GetNeedStoneCnt(kind), gems = GetNeedGemCnt(kind);
    std::int32_t owned = UserItemData::GetMyItemCnt(cell->_needGemIdx);
    bool gemsOk = owned >= gems, woodOk = UserData::_myWood >= first, jewelsOk = UserData::_myJewel >= first;
    lobby::setText(_txtGemCnt.get(), wg::formatText("{0}/{1}", {std::int64_t{owned}, std::int64_t{gems}}));
    paint(_txtGemCnt.get(), gemsOk);
    lobby::setText(_txtNeedWood.get(), Util::GetNumberByKMBT(UserData::_myWood) + "/" + std::to_string(first));
    paint(_txtNeedWood.get(), woodOk);
    lobby::setText(_txtNeedJewel.get(), Util::GetNumberByKMBT(UserData::_myJewel) + "/" + std::to_string(first));
    paint(_txtNeedJewel.get(), jewelsOk);
    // The lock counts along with the stock, so a tower that can be paid for still gets a grey
    // button while its cell is locked.
    bool blue = gemsOk && woodOk && jewelsOk && !lobby::isShown(cell->_lock.get());
    lobby::setFace(_btnBuy.get(), lobby::kitFace(blue ? &MGRes::_blueBtn : &MGRes::_grayBtn));
    if (wg::Text* name = _txtName.get()) name->setTextId("UI_Tower_Name_" + kind);
    if (wg::Text* desc = _txtDesc.get()) desc->setTextId("UI_Tower_Description_" + kind);
    RowRef<GemDt> gem = DBLoader::GetGemData(cell->_needGemIdx);
    lobby::setText(_txtGrade.get(), gem ? std::to_string(gem->Tier) : std::string());
    // _have is true for a tower not owned, so this branch is the one that offers the purchase.
    if (cell->_have) {
        if (wg::Text* caption = _txtBtn.get()) caption->setTextId("UI_TowerButton_Buy");
        return;
    }
    for (wg::Text* price : {_txtGemCnt.get(), _txtNeedWood.get(), _txtNeedJewel.get()}) {
        lobby::setText(price, kDash);
        paint(price, true);
    }
    lobby::setFace(_btnBuy.get(), lobby::kitFace(&MGRes::_grayBtn));
    if (wg::Text* caption = _txtBtn.get()) caption->setTextId("UI_TowerButton_Complete");
}

// The button's sprite is the only record of SetText's verdict. Changing the faces used there
// changes what can be bought, and a missing button or face means no.
bool UIBuildTower::buyButtonBlue() const {
    wg::Button* buy = _btnBuy.get();
    wg::Image* face = buy ? buy->targetGraphic() : nullptr;
    return face && face->sprite() == lobby::kitFace(&MGRes::_blueBtn);
}

void UIBuildTower::OnClickBuy() {
    UITowerCell* cell = _selectCell.get();
    if (!cell || !cell->_have || !buyButtonBlue()) return;
    // The face dates from the last SetText, so the gem stock is counted again at the tap.
    if (UserItemData::GetMyItemCnt(cell->_needGemIdx) < GetNeedGemCnt(cell->_indexName)) return;
    // Cells 0 and 3 hold grade 1 and need no earlier tower; cells 1, 2, 4 and 5 need the grade
    // below.
    if (cell->_idx % 3 != 0 && !cell->lowerGradeOwned()) return;
    UpdateRes();
}

void UIBuildTower::UpdateRes() {
    UITowerCell* cell = _selectCell.get();
    if (!cell) return;
    // The name and both prices are taken before anything is spent or redrawn, so the later steps
    // work from fixed values.
    std::string kind = cell->_indexName;
    std::int32_t first = GetNeedStoneCnt(kind), gems = GetNeedGemCnt(kind);
    if (gems > 0) {
        UserItemData::RemoveGem(cell->_needGemIdx, gems);
        UserItemData::SaveData(); // the spent gems are stored with the payment
    }
    // A single negative amount is charged to wood and jewels alike.
    currency::addWoodAndJewel(-first, false);
    if (std::optional<ePrefabs> built = parseEnum<ePrefabs>(kind))
        if (UIRootLobby* root = GameSceneClass::_gLobbyUiRoot.get()) root->buildTower(*built);
    if (wg::Object* sparkle = _particle.get()) {
        sparkle->setParent(&cell->object());
        if (wg::RectTransform* rect = sparkle->rect()) rect->setAnchoredPosition({0, 0});
        // Switching off and on restarts the effect even if it is still active from the build
        // before.
        sparkle->setActive(false);
        sparkle->setActive(true);
    }
    // Runs after payment and building, so locks, badges and prices are drawn from the new stock
    // and records.
    Init();
    lobby::playSound("00_vm_sfx_item_identify");
}

// The marker copies the tab's anchored position, so the two line up only while they share a parent
// and anchors.
void UIBuildTower::OnClickTab(std::int32_t tab) {
    if (tab >= 0 && static_cast<std::size_t>(tab) < _tabList.size())
        if (wg::Object* marker = _tabSelect.get(); marker && _tabList[static_cast<std::size_t>(tab)])
            if (wg::RectTransform* rect = marker->rect())
                if (wg::RectTransform* at = _tabList[static_cast<std::size_t>(tab)]->object().rect())
                    rect->setAnchoredPosition(at->anchoredPosition());
    // Set before Init, which reads it to choose the colour and the gems.
    _tabIdx = tab;
    if (wg::Text* type = _txtType.get()) type->setTextId("UI_Tower_Tree" + std::to_string(tab));
    Init();
}

// Works from the tables and the player's records, not the cells, so it covers the five tabs while
// the cells hold only one colour. Old badges are cleared first, and the result is true if at least
// one tower can be built now.
bool UIBuildTower::NewTowerCheck() {
    for (std::size_t t = 0; t < _tabNewIcon.size(); ++t) lobby::setShown(_tabNewIcon[t], false);
    bool any = false;
    for (const CharacterBasicDt& row : DBLoader::characterBasicDts()) {
        if (!contains(row.Type, kTowerType)) continue;
        const std::string& name = row.IndexName;
        std::int32_t grade = gradeOfName(name);
        if (grade >= 2 && !ownedNamed(lowerGradeName(name))) continue;
        if (ownedNamed(name)) continue;
        std::int32_t tab = -1;
        for (std::int32_t t = 0; t < kTabs && tab < 0; ++t)
            if (contains(name, kTabInfo[static_cast<std::size_t>(t)].colour)) tab = t;
        // Grade minus 1 stands in for the cell index: RedCannon2 gives 1, the same gem row as
        // cells 1 and 4.
        if (tab < 0 || !canPay(name, GetNeedGemIdx(tab, grade - 1))) continue;
        if (static_cast<std::size_t>(tab) < _tabNewIcon.size())
            lobby::setShown(_tabNewIcon[static_cast<std::size_t>(tab)], true);
        any = true;
    }
    return any;
}

std::string UIBuildTower::GetTowerType(std::int32_t idx) {
    return idx >= 0 && idx < kTabs ? kTabInfo[static_cast<std::size_t>(idx)].colour : "";
}

// Tab 3 with cell 5 takes row TowerGem3, as 5 % 3 = 2; if its CostFirst were 3, the gem would be
// 54003. An index out of range gives 0, and a missing row gives the bare base.
std::int32_t UIBuildTower::GetNeedGemIdx(std::int32_t tabIdx, std::int32_t cellIdx) {
    if (cellIdx < 0 || cellIdx >= kCells || tabIdx < 0 || tabIdx >= kTabs) return 0;
    RowRef<UpgradeDt> row = DBLoader::GetUpgradeData(kGemRows[static_cast<std::size_t>(cellIdx % 3)]);
    return kTabInfo[static_cast<std::size_t>(tabIdx)].gemBase + (row ? row->CostFirst : 0);
}

std::int32_t UIBuildTower::GetNeedGemCnt(const std::string& indexName) {
    return towerBuildPrice(indexName.c_str(), true);
}

// The price of wood and of jewels alike; the flag passed to towerBuildPrice is what separates it
// from the gem count.
std::int32_t UIBuildTower::GetNeedStoneCnt(const std::string& indexName) {
    return towerBuildPrice(indexName.c_str(), false);
}

// Needs the exact colour word, unlike NewTowerCheck, which searches for it within a tower's name.
// An unknown word gives -1.
std::int32_t UIBuildTower::GetTypeToTabIdx(const std::string& type) {
    for (std::int32_t t = 0; t < kTabs; ++t)
        if (type == kTabInfo[static_cast<std::size_t>(t)].colour) return t;
    return -1;
}

// ---- the announcement ----

void UIPopupTowerBuild::describe(wg::Describe& d) {
    UIPopup::describe(d);
    d.ref("_towerTitleText", _towerTitleText);
    d.ref("_towerNameText", _towerNameText);
    d.ref("_sg", _sg);
}

void UIPopupTowerBuild::onEnable() {
    UIPopup::onEnable();
    lobby::playSound("effect_tower_build");
    if (!_Ani) _Ani = object().getComponentInChildren<wg::Animator>();
    wg::Animator* animator = _Ani.get();
    if (animator) animator->setTrigger("TowerBuildOn");
    // The popup may be destroyed before the animation ends, so the callback holds it weakly and
    // then does nothing.
    wg::Weak<UIPopupTowerBuild> self(this);
    Util::CallFuncAfterChangedAnimEnd(*this, animator, [self] {
        if (UIPopupTowerBuild* popup = self.get()) popup->OnClose();
    });
}

// The number is turned back into its ePrefabs name, which serves as both the end of the text id
// and the rig: RedCannon1 gives UI_Tower_Name_RedCannon1.
void UIPopupTowerBuild::updateTowerBuildPopup(std::int32_t eTowerKind) {
    std::string kind(enumName(static_cast<ePrefabs>(eTowerKind)));
    if (wg::Text* title = _towerTitleText.get()) title->setTextId("UI_Tower_Gatcha_Popup_Title");
    if (wg::Text* name = _towerNameText.get()) name->setTextId("UI_Tower_Name_" + kind);
    playFigure(_sg.get(), kind, kIdle, wg::Color::white());
}

// Closing leads the player to the tower tab, and at wave index 3 also sets the tower level-up
// tutorial on the notice popup. Without a lobby root neither happens.
void UIPopupTowerBuild::OnCloseFunc() {
    UIRootLobby* root = GameSceneClass::_gLobbyUiRoot.get();
    if (root) root->towerTabTglOn();
    constexpr std::int32_t kTowerLevelTutorialWave = 3;
    if (root && UserData::_myWaveData.idx == kTowerLevelTutorialWave)
        if (wg::Object* notice = root->notifyPopupObj.get())
            if (auto* notify = notice->getComponent<UIPopupNotify>()) notify->setTutorialData(eTutorialKind::TowerLvup);
}
