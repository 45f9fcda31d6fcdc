#pragma once
// The town, the lobby's second view: eight map slots with the player's buildings on them, the building list that
// slides up from the bottom, the two building popups, the placement of a newly bought building, a floating
// notice, the name-label toggle, the workers and the wolf. It is made once with the first lobby and kept; the
// camera slides to it. Records are reached by building number: a placed building's record lives in the player
// state, one never placed in its list row.
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct Bldg;
class Building;
class UIBldgListCell;
class UITownBasePopup;
class UITownSlot;
class Wolf;
class Worker;

class UIRootTown final : public wg::Component {
public:
    static constexpr std::size_t kSlotCount = 8;
    static constexpr std::int32_t kNone = -1;
    enum class eState : std::int32_t { Browsing = 0, Placing = 1 };

    void describe(wg::Describe& d) override;

    // The record of a building: the player's when it was ever placed, otherwise its list row's; none without a row.
    Bldg* recordOf(std::int32_t bldgNo) const;
    // Which popup shows a building: entry 0 the hall and the storage, entry 1 the others.
    UITownBasePopup* popupFor(std::int32_t bldgNo) const;

    void OnClickSlot(std::int32_t slotNo);
    void SetSelectCell(std::int32_t bldgNo);
    void BldgBatch();
    void OnClickBuild();
    void OnClickShadow();
    void MakeBldgs();
    void MakeBldg(std::int32_t bldgNo, bool intro);
    void MapBldgActive(bool active);
    void ShowNoti();
    void OnToggleUiActice(bool active);
    void Init() { MakeBldgs(); }
    // Shows the town screen with only its tutorial's layer and starts the tutorial at that step.
    void InitTutorial(std::int32_t step);
    // Hides the tutorial's layer and gives the screen back its place under the town bar.
    void EndTutorial();

    // The building list.
    void BldgListMakeCells();
    void BuildListActive(bool active);
    void UpdateTextColor();
    void CellReset();
    void OnShowBldgInfo(const std::string& indexName, bool build);
    std::int32_t GetBldgIdx(std::int32_t bldgNo) const;
    void OnMoveAniBldgShow(std::int32_t bldgNo, std::int32_t direction);
    UIBldgListCell* cellOf(std::int32_t bldgNo) const;
    // The list's construction timer: every row under construction ticks, and a due one completes its level.
    void ConstructionTick();

    // Workers.
    void MakeWorker();
    void MakeWorkerObj(const std::string& name, std::int32_t pos);
    void WorkerActive(bool active);
    void SetWorkerSpeedX2();

    void InitWolf();
    Building* mapViewOf(std::int32_t bldgNo) const;

    wg::Ref<wg::Object> _smallNoti;
    wg::Ref<wg::RectTransform> _buildListRt;
    wg::Ref<wg::ScrollRect> _scrollBldg;
    std::string _cellBldgList; // the row template
    std::vector<wg::Weak<UIBldgListCell>> _cellList;
    wg::Ref<wg::Object> _goTownLayout, _goNotiLayout;
    wg::Ref<wg::Image> _imgShadow;
    wg::RefList<UITownBasePopup> _basePopup;
    wg::RefList<UITownSlot> _slotList;
    std::vector<std::pair<std::int32_t, wg::Weak<Building>>> _mapBldgDic;
    std::vector<wg::Weak<Worker>> _workerList;
    wg::Ref<wg::Button> _btnLobby;
    wg::Ref<wg::Toggle> _toggle;
    wg::Weak<Wolf> _wolf;
    std::int32_t _selectBldg = kNone; // building number of the placement candidate
    eState _state = eState::Browsing;
    bool _bottomActive = false;
    std::int32_t _selectSlotNo = kNone;
    std::size_t _siblingBeforeTutorial = 0;
    // Map slot positions in the world; the view's depth equals its height.
    static const std::array<wg::Vec2, kSlotCount> kSlotPositions;

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void placeSlotButton(UITownSlot& slot);
    void placeSelected(std::int32_t slotNo);
    void endPlacement();
    void setShadow(bool shown, float alpha);
    void makeGround();
    wg::Weak<wg::Object> _ground;
    bool _started = false;
};
