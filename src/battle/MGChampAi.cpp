/*
 * Runs as a chain of coroutines: act takes one action off the queue and starts Skill or Wait, and
 * that routine calls act again as it ends, so one action follows another. Skill picks a champion
 * with selectSkillChamp, watches it frame by frame and casts through MGChamp::pushedChamp, which
 * pays the WP. The skill counts steer the choice until Wait clears them. The chain begins with
 * StartAi; awake only registers the instance.
 */
#include "battle/MGChampAi.h"

#include "battle/GamePlayData.h"
#include "battle/MGChamp.h"
#include "battle/MGGame.h"
#include "foundation/Environments.h"
#include "foundation/GameSceneClass.h"
#include "units/champions/CONChamp.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using S = eCharacterStatus;

MGChamp* champions() {
    MGGame* game = GameSceneClass::_gMGGame.get();
    return game ? game->_gChampManager.get() : nullptr;
}

float enemyWp() { return GamePlayData::_wpDic[eTeam::Team2]; }

} // namespace

void MGChampAi::awake() { GameSceneClass::_gMGChampAi = this; }

void MGChampAi::StartAi() {
    // Stopped first, since a routine left from an earlier run would call act and keep a second
    // chain going beside the new one.
    stopAllRoutines();
    _myActQueue.clear();
    _selectedChampList.clear();
    _champSkillCnt.clear();
    _champList.clear();
    act();
}

void MGChampAi::act() {
    // Refilling on empty guarantees that front and pop_front below have an element. The upper
    // bound is excluded, so the draw is 0 or 1.
    if (_myActQueue.empty())
        for (int i = 0; i < kBatch; ++i)
            _myActQueue.push_back(wg::Random::range(0, 2) == 0 ? eChampAiAction::Skill : eChampAiAction::Wait);
    const eChampAiAction next = _myActQueue.front();
    _myActQueue.pop_front();
    if (next == eChampAiAction::Skill)
        startRoutine(Skill(), "Skill");
    else
        startRoutine(Wait(), "Wait");
}

std::int32_t MGChampAi::countOf(ePrefabs kind) const {
    auto found = _champSkillCnt.find(kind);
    return found == _champSkillCnt.end() ? 0 : found->second;
}

// The champions that used the fewest skills since the last Wait are the candidates; one of them at random.
void MGChampAi::selectSkillChamp() {
    _selectedChamp.reset();
    MGChamp* manager = champions();
    _champList = manager ? manager->getChampList(eTeam::Team2) : std::vector<wg::Weak<CONChamp>>{};
    std::int32_t fewest = std::numeric_limits<std::int32_t>::max();
    for (const auto& w : _champList)
        if (CONChamp* champ = w.get()) fewest = std::min(fewest, countOf(champ->_myKind));
    // Counts of 2, 1 and 1 make the last two candidates. This appends, so the caller has to clear
    // the candidate list first, as Skill does.
    for (const auto& w : _champList)
        if (CONChamp* champ = w.get(); champ && countOf(champ->_myKind) == fewest) _selectedChampList.push_back(w);
    if (!_selectedChampList.empty())
        _selectedChamp = _selectedChampList[static_cast<std::size_t>(
            wg::Random::range(0, static_cast<int>(_selectedChampList.size())))];
}

// An action that ends on its first step lets a frame pass before the next one, so that a run with no champion
// to choose goes on one action a frame instead of calling itself without end.
wg::Routine MGChampAi::Skill() {
    _selectedChampList.clear();
    bool done = false;
    if (MGChamp* manager = champions(); manager && manager->getChampCount(eTeam::Team2) > 0) selectSkillChamp();
    for (bool first = true;; first = false) {
        CONChamp* champ = _selectedChamp.get();
        if (!champ || done) {
            if (first) co_await wg::nextFrame();
            act();
            co_return;
        }
        const S status = champ->getStatus();
        // pushedChamp takes the price without comparing, so the WP is tested here. While a
        // condition fails, the action keeps waiting on the same champion.
        if ((status == S::Move || status == S::DelayAfter) && enemyWp() >= champ->getSkillWp() &&
            champ->ableToUseSkill()) {
            if (MGChamp* manager = champions()) manager->pushedChamp(champ->_myKind, eTeam::Team2);
            _champSkillCnt[champ->_myKind] = countOf(champ->_myKind) + 1;
            done = true;
        }
        // A fallen champion meets no casting condition, so without this the chain could stall on
        // it.
        if (status == S::Death) done = true;
        co_await wg::nextFrame();
    }
}

float MGChampAi::waitGauge(float wp, float maxWp) {
    // With a maximum of 10, WP 4 gives a gauge of 3, while 8.5 gives 1.5, which the two crossings
    // at 9 and 10 use up. A full 3 there could not run out by growth alone, as the WP stops at the
    // maximum.
    if (maxWp - wp >= kWaitCrossings) return kWaitCrossings;
    return maxWp - wp; // 0 at the maximum
}

wg::Routine MGChampAi::Wait() {
    float gauge = waitGauge(enemyWp(), Environments::_maxWP);
    float prev = std::floor(enemyWp());
    for (bool first = true;; first = false) {
        if (gauge <= 0) {
            _champSkillCnt.clear();
            if (first) co_await wg::nextFrame();
            act();
            co_return;
        }
        // A change counts in either direction, and once a frame however many whole numbers it
        // passes: 4.9 to 5.1 takes 1 off the gauge.
        if (float whole = std::floor(enemyWp()); whole != prev) {
            gauge -= 1;
            prev = whole;
        }
        co_await wg::nextFrame();
    }
}
