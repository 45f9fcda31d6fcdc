// A melee blow is heard once: a swing switches its box on at the blow's start and off at its end and again when
// the attack state ends, and only the switch on plays the fighter's sound.
#include "units/KindsWorld.h"

#include "foundation/MGSound.h"

namespace wg::test {
namespace {

constexpr int kRing = 16; // more sources than one swing could take

struct MeleeSoundTest : ::testing::Test, KindsWorld {
    // A sound manager whose ring has no audio behind it: each effect only moves the ring on.
    MeleeSoundTest() {
        Environments::_effOn = 1;
        Object& o = world.createObject("MGSound", nullptr, false);
        sound = &o.addComponent<MGSound>();
        for (int i = 0; i < MGSound::kBgmSourceCount; ++i) sound->_bgmObj.append();
        for (int i = 0; i < kRing; ++i) sound->_effObj.append();
        o.setActive(true);
    }
    ~MeleeSoundTest() override { sound->object().destroy(); }

    MGSound* sound = nullptr;
};

TEST_F(MeleeSoundTest, ASwingSoundsOnce) {
    struct Case {
        ePrefabs kind;
        eTeam side;
        const char* clip;
    };
    const Case cases[] = {{ePrefabs::Paladin, eTeam::Team1, "effect_wood1"},
                          {ePrefabs::MinionHumanSword, eTeam::Team1, "effect_minion_attackMelee"},
                          {ePrefabs::Goblin, eTeam::Team2, "effect_minion_attackMelee"},
                          {ePrefabs::GolemBlood, eTeam::Team2, "effect_wood1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(enumName(c.kind));
        sound->_audioClipDic = {c.clip};
        CONCharacter& fighter = spawn(c.kind, c.side);
        frames(1);
        const std::int32_t before = sound->_effIdx;
        fighter.MeleeAttack(true);  // the blow starts
        fighter.MeleeAttack(false); // it ends
        fighter.MeleeAttack(false); // the attack state ends
        EXPECT_EQ(sound->_effIdx - before, 1);
        EXPECT_EQ(sound->_effSource[static_cast<std::size_t>(before)].myName, c.clip);
        fighter.MeleeAttack(true); // the next blow is heard again
        EXPECT_EQ(sound->_effIdx - before, 2);
        fighter.MeleeAttack(false);
    }
}

} // namespace
} // namespace wg::test
