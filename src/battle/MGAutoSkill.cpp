#include "battle/MGAutoSkill.h"

#include "battle/GamePlayData.h"
#include "battle/MGGame.h"
#include "battle/MGHero.h"
#include "foundation/GameSceneClass.h"
#include "gamedata/player/UserData.h"
#include "units/heroes/CONHero.h"

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <limits>

namespace {

using S = eCharacterStatus;
constexpr std::int32_t kOn = 1;

MGHero* heroes() {
    MGGame* game = GameSceneClass::_gMGGame.get();
    return game ? game->_gHeroManager.get() : nullptr;
}

float playerWp() {
    auto found = GamePlayData::_wpDic.find(eTeam::Team1);
    return found == GamePlayData::_wpDic.end() ? 0 : found->second;
}

} // namespace

void MGAutoSkill::awake() { GameSceneClass::_gMGAutoSkill = this; }

bool MGAutoSkill::running() const { return _turns != 0 && world().scheduler().isRunning(_turns); }

void MGAutoSkill::act() {
    if (UserData::_autoSkillOnOff != kOn) {
        stopAutoSkill();
        return;
    }
    if (!running()) _turns = startRoutine(AutoSkill(), "AutoSkill");
}

void MGAutoSkill::stopAutoSkill() {
    if (running()) stopRoutine(_turns);
    _turns = 0;
}

std::int32_t MGAutoSkill::countOf(ePrefabs kind) const {
    auto found = _heroSkillCnt.find(kind);
    return found == _heroSkillCnt.end() ? 0 : found->second;
}

void MGAutoSkill::selectSkillHero() {
    _selectedHero.reset();
    MGHero* manager = heroes();
    _heroList = manager ? manager->getHeroList(eTeam::Team1) : MGHero::HeroList{};
    std::int32_t least = std::numeric_limits<std::int32_t>::max();
    for (const auto& weak : _heroList)
        if (CONHero* hero = weak.get()) least = std::min(least, countOf(hero->kind()));
    for (const auto& weak : _heroList)
        if (CONHero* hero = weak.get(); hero && countOf(hero->kind()) == least) _selectedHeroList.push_back(weak);
    if (!_selectedHeroList.empty())
        _selectedHero = _selectedHeroList[static_cast<std::size_t>(
            wg::Random::range(0, static_cast<int>(_selectedHeroList.size())))];
}

// Only a hero walking or resting after an attack is asked; a hero in any other state keeps the turn waiting.
bool MGAutoSkill::turnStep() {
    CONHero* hero = _selectedHero.get();
    if (!hero) return true;
    S status = hero->getStatus();
    if ((status == S::Move || status == S::DelayAfter) && playerWp() >= hero->getSkillWp() && hero->ableToUseSkill()) {
        if (MGHero* manager = heroes()) manager->pushedHero(hero->kind(), eTeam::Team1);
        ++_heroSkillCnt[hero->kind()];
        return true;
    }
    return status == S::Death;
}

// A turn ends in the frame its hero casts or falls, or at once without a hero to choose; the next begins in the
// next frame, so that the turns never follow one another within a frame and never stop while the switch is on.
wg::Routine MGAutoSkill::AutoSkill() {
    while (UserData::_autoSkillOnOff == kOn) {
        _selectedHeroList.clear();
        _selectedHero.reset();
        MGHero* manager = heroes();
        if (manager && manager->getHeroCount(eTeam::Team1) > 0) selectSkillHero();
        while (!turnStep()) co_await wg::nextFrame();
        co_await wg::nextFrame();
    }
    _turns = 0;
}
