// The workers of the town screen: one per hire, made at the screen's creation and at each hire.
#include "gamedata/tables/DBLoader.h"
#include "town/UIRootTown.h"

#include "town/Worker.h"

#include "foundation/PrefabInstance.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserTownData.h"

namespace {

constexpr const char* kHutRows[] = {"bldg_workerhut_01", "bldg_workerhut_02", "bldg_workerhut_03"};

} // namespace

// Positions run from 0 to the count minus one: a hut row with 3 hires makes workers at 0, 1 and 2.
// A later hire continues this numbering, as the side popup passes the new count minus one to
// MakeWorkerObj.
void UIRootTown::MakeWorker() {
    for (const char* hut : kHutRows) {
        std::int32_t hired = UserTownData::GetUpgradeCnt(hut);
        for (std::int32_t pos = 0; pos < hired; ++pos) MakeWorkerObj(hut, pos);
    }
}

void UIRootTown::MakeWorkerObj(const std::string& name, std::int32_t pos) {
    if (!hasPrefab(ePrefabs::Worker)) return;
    wg::Object& made = instantiatePrefab(ePrefabs::Worker);
    wg::Vec3 place = UserTownData::GetWorkerPos(name, pos);
    // The height on the map doubles as the depth; the stored z is no depth and must not be passed
    // on here.
    made.setPosition(wg::Vec3{place.x, place.y, place.y});
    // The stored z is the worker's facing and size.
    if (place.z != 0) made.setLocalScale({place.z, made.localScale().y * std::abs(place.z)});
    Worker* worker = made.getComponent<Worker>();
    if (!worker) return;
    worker->_no = pos;
    worker->Init(name);
    _workerList.emplace_back(worker);
    worker->SetActiveWorker(object().activeInHierarchy());
    // Goes over the whole list again, so that a worker hired while the double speed runs joins it
    // at once.
    SetWorkerSpeedX2();
}

void UIRootTown::WorkerActive(bool active) {
    for (const auto& weak : _workerList)
        if (Worker* worker = weak.get()) worker->SetActiveWorker(active);
}

// Only the first worker in the list gets _speedCheck, and it gets it before the loop calls Speedx2
// on the workers.
void UIRootTown::SetWorkerSpeedX2() {
    if (!_workerList.empty() && UserData::_workerSpeed != 0)
        if (Worker* first = _workerList.front().get()) first->_speedCheck = true;
    for (const auto& weak : _workerList)
        if (Worker* worker = weak.get()) worker->Speedx2();
}
