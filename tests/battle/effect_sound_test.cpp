// An effect that carries a sound of its own is heard once each time it shows, from its first frame in play; the
// pool's filling at start-up, which makes every effect and parks it at once, stays silent.
#include "foundation/GameSceneClass.h"
#include "foundation/MGSound.h"
#include "lobby/UIRootLobby.h"
#include "units/core/MGPool.h"
#include "units/effects/CONEffect.h"

#include "foundation/GameAppFixture.h"

#include "engine/platform/App.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct EffectSoundTest : GameAppTest {
    static const std::string& lastEffect() {
        MGSound& sound = MGSound::instance();
        return sound._effSource[(sound._effIdx + sound._effMaxNum - 1) % sound._effMaxNum].myName;
    }
    static std::int32_t effectCursor() { return MGSound::instance()._effIdx; }
    static int heard(const std::string& clip) {
        int count = 0;
        for (const auto& source : MGSound::instance()._effSource) count += source.myName == clip;
        return count;
    }
};

TEST_F(EffectSoundTest, ASkillEffectIsHeardOnceEachTimeItShows) {
    startApp(3);
    ASSERT_TRUE(until([] { return GameSceneClass::_gLobbyUiRoot && GameSceneClass::_gMGPool; }, 30));
    frames(0.5);
    EXPECT_EQ(heard("fx_hammer"), 0) << "the pool's filling made no sound";
    for (int showing = 0; showing < 2; ++showing) {
        const std::int32_t before = effectCursor();
        auto& effect = dynamic_cast<CONEffect&>(GameSceneClass::_gMGPool->createObj(ePrefabs::Fx_Hammer, {0, 3, 1}));
        app->frame(wg::App::kStepSeconds);
        EXPECT_EQ(lastEffect(), "fx_hammer");
        frames(0.3);
        EXPECT_EQ(effectCursor(), (before + 1) % MGSound::instance()._effMaxNum) << "heard once, not every frame";
        effect.setActive(false);
    }
}

} // namespace
