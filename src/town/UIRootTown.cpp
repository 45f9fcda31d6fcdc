/*
 * Drives the town screen: awake places the slot buttons and makes the list rows and workers, then
 * start puts up views for the buildings that already have a slot. Taps arrive as slot or building
 * numbers, and _state decides what a slot tap means: open a popup or the list while Browsing,
 * place _selectBldg while Placing. recordOf leads from a number to its record; placement writes
 * through that record before MakeBldg puts up the view. Map views are objects of their own, so the
 * enable and disable hooks switch them together with the screen.
 */
#include "town/UIRootTown.h"
#include "gamedata/tables/DBLoader.h"

#include "town/Building.h"
#include "town/TownClock.h"
#include "town/TownRules.h"
#include "town/UIBldgListCell.h"
#include "town/UITownBasePopup.h"
#include "town/UITownSlot.h"
#include "town/UITownTutorial.h"
#include "town/Wolf.h"

#include "foundation/GameSceneClass.h"
#include "foundation/MGScene.h"
#include "foundation/PrefabInstance.h"
#include "foundation/Util.h"
#include "foundation/UtilCalls.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserTownData.h"
#include "lobby/LobbyShared.h"

#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace {

constexpr float kBuildDelay = 0.01f;
constexpr float kShadowDim = 0.5f;
constexpr wg::Vec2 kNotiStart{0, 120};
constexpr float kNotiRiseTo = 200, kNotiRiseSeconds = 1.35f, kNotiFadeDelay = 0.8f, kNotiFadeSeconds = 0.5f;
constexpr std::int32_t kWolfStartStep = 8;
constexpr const char* kUiActiveKey = "_uiActive";
constexpr const char* kGroundTemplate = "world/TownGround";

// A record without a table row counts as not shared, so popupFor sends it to entry 1.
bool sharedPopupFamily(const Bldg& b) {
    RowRef<BldgDt> row = b.GetBldgData();
    return row && (row->BldgType == "townhall" || row->BldgType == "storage");
}

} // namespace

// Indexed by a record's _slotNo, which is kept with the player's building; reordering these
// entries would move buildings that are already placed.
const std::array<wg::Vec2, UIRootTown::kSlotCount> UIRootTown::kSlotPositions = {{{-31.19f, 4.5f},
                                                                                  {-21.11f, 1.53f},
                                                                                  {-34.49f, 1.7f},
                                                                                  {-24.07f, 4.43f},
                                                                                  {-27.27f, 1.81f},
                                                                                  {-34.62f, 6.22f},
                                                                                  {-19.85f, 5.67f},
                                                                                  {-27.26f, 7.09f}}};

void UIRootTown::describe(wg::Describe& d) {
    d.ref("_smallNoti", _smallNoti);
    d.ref("_buildListRt", _buildListRt);
    d.ref("_scrollBldg", _scrollBldg);
    d.field("_cellBldgList", _cellBldgList, wg::FieldKind::Template);
    d.ref("_goTownLayout", _goTownLayout);
    d.ref("_goNotiLayout", _goNotiLayout);
    d.ref("_imgShadow", _imgShadow);
    d.refs("_basePopup", _basePopup);
    d.refs("_slotList", _slotList);
    d.ref("_btnLobby", _btnLobby);
    d.ref("_toggle", _toggle);
    d.action("OnClickBuild", [this] { OnClickBuild(); });
    d.action("OnClickShadow", [this] { OnClickShadow(); });
}

void UIRootTown::awake() {
    _state = eState::Browsing;
    for (const auto& popup : _basePopup)
        if (UITownBasePopup* p = popup.get()) p->_ani = 0;
    GameSceneClass::_gTownUiRoot = this;
    makeGround();
    for (std::size_t i = 0; i < _slotList.size(); ++i)
        if (UITownSlot* slot = _slotList[i]) placeSlotButton(*slot);
    // The rows must exist before start runs: MakeBldg looks up a building's row to start its gauge
    // and refill it.
    BldgListMakeCells();
    MakeWorker();
    TownClock::ensure();
    if (wg::Toggle* toggle = _toggle.get()) lobby::rebind(toggle, this, [this](bool on) { OnToggleUiActice(on); });
}

void UIRootTown::start() {
    MakeBldgs();
    InitWolf();
    SetWorkerSpeedX2();
    // _uiActive is stored inverted: 0 means the name labels are shown, so an untouched zero gives
    // a toggle that is on.
    if (wg::Toggle* toggle = _toggle.get()) toggle->setIsOn(UserTownData::_uiActive == 0, false);
    _started = true;
}

void UIRootTown::onEnable() {
    setShadow(false, 0);
    MapBldgActive(true);
    WorkerActive(true);
}

void UIRootTown::onDisable() {
    MapBldgActive(false);
    WorkerActive(false);
}

void UIRootTown::onDestroy() { Util::CallStopAllCoroutine(*this); }

// The ground under the town view, made once with the screen and kept like it.
void UIRootTown::makeGround() {
    // Makes the ground at most once while it lives; without the template the town simply has none.
    if (_ground || !wg::Templates::has(kGroundTemplate)) return;
    wg::Object& ground = wg::Templates::instantiate(kGroundTemplate);
    ground.setPosition(wg::Vec3{MGScene::kTownCameraX, 0, 0});
    ground.setPersistent(true);
    _ground = &ground;
}

// The row is asked first because it can also hold a building that was never placed. Without a row
// the player's data still answers, and callers must be ready for null when neither knows the
// number.
Bldg* UIRootTown::recordOf(std::int32_t bldgNo) const {
    if (UIBldgListCell* cell = cellOf(bldgNo)) return cell->record();
    return UserData::_myBldgData.find(bldgNo);
}

// An unknown number also falls to entry 1, and a popup list too short for the entry gives null, so
// callers test the result.
UITownBasePopup* UIRootTown::popupFor(std::int32_t bldgNo) const {
    const Bldg* b = recordOf(bldgNo);
    std::size_t entry = b && sharedPopupFamily(*b) ? 0 : 1;
    return entry < _basePopup.size() ? _basePopup[entry] : nullptr;
}

Building* UIRootTown::mapViewOf(std::int32_t bldgNo) const {
    for (const auto& [number, view] : _mapBldgDic)
        if (number == bldgNo) return view.get();
    return nullptr;
}

// ---- map views ----

void UIRootTown::MakeBldgs() {
    for (const auto& [number, b] : UserData::_myBldgData) {
        // Owned buildings that stand on no slot have nothing to show on the map.
        if (b._slotNo == Bldg::kNoSlot) continue;
        std::int32_t bldgNo = number;
        // The view is made after the delay, outside this walk over the records. The weak handle
        // makes the call do nothing if the screen has gone by then. Running MakeBldgs again
        // through Init is harmless, since MakeBldg returns early for a building that already has a
        // view.
        Util::CallFuncAfterTime(
            kBuildDelay,
            [self = wg::Weak<UIRootTown>(this), bldgNo] {
                if (UIRootTown* town = self.get()) town->MakeBldg(bldgNo, false);
            },
            this);
    }
}

// Puts up the view for a building whose record already holds its slot number; the slot is
// range-checked here before it indexes the list. A record with no slot, or one pointing at an
// empty list entry, is passed over.
void UIRootTown::MakeBldg(std::int32_t bldgNo, bool /*intro*/) {
    Bldg* b = recordOf(bldgNo);
    if (!b || b->_slotNo < 0 || static_cast<std::size_t>(b->_slotNo) >= _slotList.size()) return;
    if (mapViewOf(bldgNo)) return; // one view a building, however often it is asked for
    UITownSlot* slot = _slotList[static_cast<std::size_t>(b->_slotNo)];
    if (!slot) return;
    slot->object().setActive(true);
    // From here on a tap on this slot opens the building's popup instead of the list.
    slot->_bldg = bldgNo;
    if (UIBldgListCell* cell = cellOf(bldgNo)) {
        cell->StartBuilding();
        cell->MakeCell(*cell->record());
    }
    wg::Object& made = instantiatePrefab(ePrefabs::Bldg);
    wg::Vec2 at = kSlotPositions[static_cast<std::size_t>(b->_slotNo)];
    // Height doubles as depth: slot 0 stands at (-31.19, 4.5, 4.5), and slots further up the map
    // get a larger depth.
    made.setPosition(wg::Vec3{at.x, at.y, at.y});
    Building* view = made.getComponent<Building>();
    // Listed before Init, so mapViewOf already finds the view while Init runs.
    _mapBldgDic.emplace_back(bldgNo, view);
    if (view) view->Init(bldgNo);
    // The delayed call can land while the screen is hidden; the view then waits until onEnable
    // shows it.
    if (!object().activeInHierarchy()) made.setActive(false);
    placeSlotButton(*slot);
}

// The camera may stand in the lobby while the button is placed: the button goes where the building will be on
// the screen once the camera is in the town.
void UIRootTown::placeSlotButton(UITownSlot& slot) {
    wg::Camera* camera = wg::Camera::main();
    wg::Object* parent = slot.object().parent();
    if (!camera || !parent) return;
    // Only x needs correcting. If the camera's centre is 20 units right of the town's, shift is 20
    // and slot 0's x of -31.19 becomes -11.19, as far from the present centre as -31.19 is from
    // the town's.
    float shift = camera->center().x - MGScene::kTownCameraX;
    wg::Vec2 at = kSlotPositions[static_cast<std::size_t>(slot._slotNo)];
    wg::Vec2 canvas = camera->worldToCanvas({at.x + shift, at.y});
    wg::Vec2 local = wg::RectTransform::frameOf(parent).toLocal(canvas);
    if (wg::RectTransform* rect = slot.object().rect()) rect->setAnchoredPosition(local);
}

void UIRootTown::MapBldgActive(bool active) {
    for (const auto& [number, view] : _mapBldgDic)
        if (Building* b = view.get()) b->object().setActive(active);
}

// ---- choosing and placing ----

void UIRootTown::OnClickSlot(std::int32_t slotNo) {
    // Numbers outside the list, kNone among them, are ignored.
    if (slotNo < 0 || static_cast<std::size_t>(slotNo) >= _slotList.size()) return;
    UITownSlot* slot = _slotList[static_cast<std::size_t>(slotNo)];
    if (!slot) return;
    if (_state == eState::Placing) {
        // A taken slot places nothing, yet the tap still ends the placement.
        if (slot->_bldg == kNone && _selectBldg != kNone) placeSelected(slotNo);
        endPlacement();
        return;
    }
    if (slot->_bldg != kNone) {
        if (UITownBasePopup* popup = popupFor(slot->_bldg)) popup->InitUI(slot->_bldg);
        return;
    }
    BuildListActive(true);
    // Stored after the list opens, because BuildListActive(true) clears _selectSlotNo; the other
    // way round the tapped slot would be forgotten.
    _selectSlotNo = slotNo;
}

// Pays the first level in the frame that places it, and saves the record with its construction.
void UIRootTown::placeSelected(std::int32_t slotNo) {
    // Relies on OnClickSlot having checked that the slot exists and is free. b may still be the
    // row's own record here; SetBldg hands it to the player's data, and MakeBldg then looks it up
    // afresh by number.
    Bldg* b = recordOf(_selectBldg);
    if (!b) return;
    _slotList[static_cast<std::size_t>(slotNo)]->_bldg = _selectBldg;
    b->_slotNo = slotNo;
    // The level stays 0 while the first one is under construction; the row's timer raises it on
    // completion.
    b->_upgradeCnt = 0;
    town::startConstruction(*b, Util::GetUnixTime());
    b->UpdateUserData();
    UserData::SetBldg(*b);
    MakeBldg(_selectBldg, true);
}

// The shade stays only under an open list: left clear over the map it would swallow the next tap, the town's own
// buttons included.
void UIRootTown::endPlacement() {
    _state = eState::Browsing;
    _selectBldg = kNone;
    setShadow(_bottomActive, 0);
}

// A building that was placed before is treated as a tap on its slot. One never placed opens its
// popup directly, and _selectBldg keeps its number for the placement that may follow.
void UIRootTown::SetSelectCell(std::int32_t bldgNo) {
    _selectBldg = bldgNo;
    Bldg* b = recordOf(bldgNo);
    if (!b) return;
    if (b->_endTime != town::kNeverPlaced) {
        OnClickSlot(b->_slotNo);
        return;
    }
    if (UITownBasePopup* popup = popupFor(bldgNo)) popup->InitUI(bldgNo);
}

void UIRootTown::BldgBatch() {
    // Set before OnClickSlot, which places only in this state. If the list was opened from an
    // empty slot, that slot takes the building at once; otherwise the map is dimmed to 0.5 until a
    // slot is tapped.
    _state = eState::Placing;
    if (_selectSlotNo != kNone) {
        OnClickSlot(_selectSlotNo);
        return;
    }
    setShadow(true, kShadowDim);
}

void UIRootTown::OnClickBuild() {
    // Must read _bottomActive before BuildListActive flips it; afterwards the shade would be
    // hidden under a list that has just opened.
    setShadow(!_bottomActive, 0);
    BuildListActive(!_bottomActive);
    if (_state == eState::Placing) {
        _selectBldg = kNone;
        _state = eState::Browsing;
    }
}

void UIRootTown::OnClickShadow() {
    // During a placement the tap cancels it and leaves the list as it was; otherwise it closes the
    // list.
    if (_state == eState::Placing)
        setShadow(_bottomActive, 0);
    else
        BuildListActive(false);
    _state = eState::Browsing;
    _selectSlotNo = kNone;
    _selectBldg = kNone;
}

// Visibility and alpha are separate: a shade shown at alpha 0 can't be seen but still takes taps,
// which is how a tap beside the open list closes it.
void UIRootTown::setShadow(bool shown, float alpha) {
    wg::Image* shadow = _imgShadow.get();
    if (!shadow) return;
    shadow->object().setActive(shown);
    wg::Color c = shadow->color();
    c.a = alpha;
    shadow->setColor(c);
}

// ---- notice and labels ----

void UIRootTown::ShowNoti() {
    wg::Object* noti = _smallNoti.get();
    // A notice still on its way is left to finish; further calls are dropped until the fade's
    // callback hides it.
    if (!noti || noti->activeSelf()) return;
    noti->setActive(true);
    noti->setLocalPosition(kNotiStart);
    auto* group = noti->getComponent<wg::CanvasGroup>();
    // The previous fade left the group at 0.
    if (group) group->setAlpha(1);
    wg::Tween::moveLocalY(*noti, kNotiRiseTo, kNotiRiseSeconds);
    // The fade starts at 0.8 s and ends at 1.3 s, just before the rise ends at 1.35 s. Without a
    // CanvasGroup there is nothing to fade and the notice is hidden at 0.8 s.
    wg::Sequence fade = wg::Tween::sequence();
    fade.appendInterval(kNotiFadeDelay);
    if (group) fade.append(wg::Tween::fade(*group, 0, kNotiFadeSeconds));
    fade.appendCallback(this, [n = wg::Weak<wg::Object>(noti)] {
        if (wg::Object* o = n.get()) o->setActive(false);
    });
}

void UIRootTown::OnToggleUiActice(bool active) {
    for (const auto& [number, view] : _mapBldgDic)
        if (Building* b = view.get()) b->setNameShown(active);
    UserTownData::_uiActive = active ? 0 : 1;
    PlayerPrefEx::setInt(kUiActiveKey, UserTownData::_uiActive);
}

void UIRootTown::InitTutorial(std::int32_t step) {
    object().setActive(true);
    // The first hand points at the town bar's button, so the screen goes in front of the bar until the end.
    _siblingBeforeTutorial = object().siblingIndex();
    object().setAsLastSibling();
    lobby::setShown(_goNotiLayout.get(), true);
    lobby::setShown(_goTownLayout.get(), false);
    UITownTutorial* tutorial = _goNotiLayout ? _goNotiLayout->getComponent<UITownTutorial>() : nullptr;
    if (tutorial) tutorial->Init(step);
}

// Must follow InitTutorial: the saved index starts at 0, so without it the screen would move to
// the first sibling place.
void UIRootTown::EndTutorial() {
    lobby::setShown(_goNotiLayout.get(), false);
    object().setSiblingIndex(_siblingBeforeTutorial);
}

// One wolf at a time; like the building views it is switched off if the screen is hidden when it
// is made.
void UIRootTown::InitWolf() {
    if (_wolf || !hasPrefab(ePrefabs::Wolf)) return;
    wg::Object& made = instantiatePrefab(ePrefabs::Wolf);
    _wolf = made.getComponent<Wolf>();
    if (Wolf* wolf = _wolf.get()) wolf->Init(kWolfStartStep, true);
    if (!object().activeInHierarchy()) made.setActive(false);
}
