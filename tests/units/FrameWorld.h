#pragma once
// What every world of the units' tests starts from: the clock and the random draws set back, a save store in a
// temporary folder, a player with no items, skins or town levels, the engine's components and animation
// systems, a collision manager that applies its removals at the end of each frame, and frames stepped whole.
// What the units reach through the registry (pool, match, templates) is forgotten when the world goes.
#include "battle/MGUCCollider2D.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "gamedata/player/PlayerPrefEx.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/player/UserSkinData.h"
#include "gamedata/player/UserTownData.h"

#include "engine/TempFolder.h"
#include "engine/animation/AnimationSystems.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/World.h"
#include "engine/storage/PrefStore.h"

#include <cstdint>

namespace wg::test {

class FrameWorld {
public:
    static constexpr float kFrame = 1.0f / 60;

    void frames(int count, float seconds = kFrame) {
        for (int i = 0; i < count; ++i) world.frame(seconds);
    }
    // Frames until the condition holds; false when it did not within `limit` frames.
    template <class F> bool framesUntil(F done, int limit = 1000, float seconds = kFrame) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            world.frame(seconds);
        }
        return done();
    }

    World world;
    MGUCCollider2D colManager;

protected:
    explicit FrameWorld(std::uint64_t seed) {
        Time::reset();
        Random::seed(seed);
        PlayerPrefEx::setStore(&_store);
        UserItemData::_itemEqList.clear();
        UserItemData::_gemList.clear();
        UserItemData::_itemBaseData.Clear();
        UserSkinData::_eqDataList.clear();
        UserTownData::_upgradeData.clear();
        registerEngineComponents();
        registerAnimationSystems(world);
        GameSceneClass::_gColManager = &colManager;
        world.addSystem(Phase::Commit, [this] { colManager.applyRemovals(); });
    }
    ~FrameWorld() {
        world.clear();
        Global::_prefabDic.clear();
        GameSceneClass::_gMGPool.reset();
        GameSceneClass::_gMGGame.reset();
        GameSceneClass::_gColManager.reset();
        PlayerPrefEx::setStore(nullptr);
        Time::reset();
    }

private:
    TempFolder _folder;
    PrefStore _store{_folder.path()};
};

} // namespace wg::test
