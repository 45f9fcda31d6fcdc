// The building list of the town screen: its rows, opening and closing, finding a row, and the construction timer.
#include "town/UIRootTown.h"

#include "town/TownClock.h"
#include "town/UIBldgListCell.h"
#include "town/UITownBasePopup.h"

#include "foundation/UtilCalls.h"
#include "gamedata/player/UserData.h"
#include "gamedata/tables/DBLoader.h"
#include "lobby/LobbyShared.h"

#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"

namespace {

constexpr float kListSlideSeconds = 0.3f;
// Both delays count from the same call: the list starts to open at 0.75 s and the row is pressed
// at 1.0 s, 0.25 s into the 0.3 s slide.
constexpr float kOpenListDelay = 0.75f, kPressRowDelay = 1.0f;

} // namespace

// Entries are weak, so rows that are gone are skipped; null means that the building has no row.
UIBldgListCell* UIRootTown::cellOf(std::int32_t bldgNo) const {
    for (const auto& weak : _cellList)
        if (UIBldgListCell* cell = weak.get(); cell && cell->bldgNo() == bldgNo) return cell;
    return nullptr;
}

void UIRootTown::BldgListMakeCells() {
    wg::RectTransform* content = _scrollBldg ? _scrollBldg->content() : nullptr;
    if (_cellBldgList.empty() || !content) return;
    // Table order becomes child order, and that is the order in which OnMoveAniBldgShow steps from
    // one building to the next.
    for (const BldgDt& row : DBLoader::bldgDts()) {
        if (row.Type != "bldg") continue;
        wg::Object& made = wg::Templates::instantiate(_cellBldgList, &content->object());
        made.setName(row.IndexName); // rows are found by their building's name
        made.setActive(true);
        made.setLocalScale({1, 1});
        auto* cell = made.getComponent<UIBldgListCell>();
        if (!cell) continue;
        // Lives for one turn of the loop, so the row must copy what it keeps.
        Bldg fresh;
        if (const Bldg* owned = UserData::_myBldgData.find(row.Index))
            fresh = *owned;
        else
            fresh.CopyData(row);
        cell->MakeCell(fresh);
        _cellList.emplace_back(cell);
    }
}

void UIRootTown::BuildListActive(bool active) {
    // The click sounds on a real change only; the slide between lobby and town also closes a list
    // that may be closed already.
    if (active != _bottomActive) lobby::playSound("fx_click_02");
    _bottomActive = active;
    wg::RectTransform* panel = _buildListRt.get();
    float target = 0;
    if (active) {
        setShadow(true, 0);
        UpdateTextColor();
        // A slot left from an earlier tap must not receive the next building; OnClickSlot sets its
        // own slot after this call.
        _selectSlotNo = kNone;
    } else {
        setShadow(false, 0);
        // Puts the scroll back to its start for the next opening.
        if (wg::RectTransform* content = _scrollBldg ? _scrollBldg->content() : nullptr)
            content->object().setLocalPosition(wg::Vec3{0, 0, 0});
        // Closed means one panel height down: a panel 600 high slides to -600, an open one rests
        // at 0.
        target = panel ? -panel->size().y : 0;
    }
    if (panel) wg::Tween::moveLocalY(panel->object(), target, kListSlideSeconds);
}

void UIRootTown::UpdateTextColor() {
    for (const auto& weak : _cellList)
        if (UIBldgListCell* cell = weak.get()) cell->CheckTextColor();
}

void UIRootTown::CellReset() {
    for (const auto& weak : _cellList)
        if (UIBldgListCell* cell = weak.get()) cell->CellReset();
}

// With build set the list is toggled, not forced open, so it has to be closed when the first delay
// ends. The name is captured by value because the press happens after this call has returned.
void UIRootTown::OnShowBldgInfo(const std::string& indexName, bool build) {
    wg::Weak<UIRootTown> self(this);
    if (build)
        Util::CallFuncAfterTime(kOpenListDelay, [self] {
            if (UIRootTown* town = self.get()) town->OnClickBuild();
        });
    Util::CallFuncAfterTime(kPressRowDelay, [self, indexName] {
        UIRootTown* town = self.get();
        if (!town) return;
        for (const auto& weak : town->_cellList)
            if (UIBldgListCell* cell = weak.get(); cell && cell->record()->_bldgIndexName == indexName)
                return cell->OnClickCell();
    });
}

std::int32_t UIRootTown::GetBldgIdx(std::int32_t bldgNo) const {
    wg::RectTransform* content = _scrollBldg ? _scrollBldg->content() : nullptr;
    if (!content) return kNone;
    // Hidden children are skipped but still counted, so the result is a true child index that
    // child() accepts.
    for (std::size_t i = 0; i < content->object().childCount(); ++i) {
        wg::Object* child = content->object().child(i);
        if (!child->activeSelf()) continue;
        if (auto* cell = child->getComponent<UIBldgListCell>(); cell && cell->bldgNo() == bldgNo)
            return static_cast<std::int32_t>(i);
    }
    return kNone;
}

void UIRootTown::OnMoveAniBldgShow(std::int32_t bldgNo, std::int32_t direction) {
    std::int32_t position = GetBldgIdx(bldgNo);
    // Set before the row is pressed, so the popup can already read the direction.
    for (const auto& popup : _basePopup)
        if (UITownBasePopup* p = popup.get()) p->_ani = direction;
    wg::RectTransform* content = _scrollBldg ? _scrollBldg->content() : nullptr;
    const int target = position + direction;
    // kNone needs its own test: -1 with direction 1 gives target 0 and would open the first row.
    // From row 0, direction -1 gives -1 and stops here.
    if (position == kNone || !content || target < 0) return;
    wg::Object* next = content->object().child(static_cast<std::size_t>(target));
    if (auto* cell = next ? next->getComponent<UIBldgListCell>() : nullptr) cell->OnClickCell();
}

// Goes through the rows whether or not the list is open, so levels are completed while it is
// closed too.
void UIRootTown::ConstructionTick() {
    for (const auto& weak : _cellList)
        if (UIBldgListCell* cell = weak.get()) cell->UpdateGage();
}
