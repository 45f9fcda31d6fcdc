// The automatic skill in a real match: it releases the heroes' skills in rotation, only for a hero that may cast,
// stops when switched off, and with no hero on the field keeps trying a frame at a time without spinning or stopping.
#include "units/HeroWorld.h"

#include "battle/GamePlayData.h"
#include "battle/MGAutoSkill.h"
#include "gamedata/player/UserData.h"

namespace wg::test {
namespace {

using S = eCharacterStatus;

struct AutoSkillTest : ::testing::Test, HeroWorld {
    AutoSkillTest() {
        Object& o = world.createObject("AutoSkill", nullptr, false);
        autoSkill = &o.addComponent<MGAutoSkill>();
        o.setActive(true);
        UserData::_autoSkillOnOff = 1;
    }
    ~AutoSkillTest() override { UserData::_autoSkillOnOff = 0; }
    MGAutoSkill* autoSkill = nullptr;
};

TEST_F(AutoSkillTest, CastsForEachHeroInTurnWhileOnAndStopsWhenOff) {
    const ePrefabs kinds[] = {ePrefabs::Warrior, ePrefabs::Monk, ePrefabs::FireMage};
    for (ePrefabs kind : kinds) field(kind);
    dummy(-5);
    GamePlayData::_wpDic[eTeam::Team1] = 100;
    EXPECT_EQ(GameSceneClass::_gMGAutoSkill.get(), autoSkill);
    autoSkill->playAutoSkill();
    autoSkill->playAutoSkill(); // a second start while the turns run starts nothing more
    ASSERT_TRUE(autoSkill->running());

    auto total = [&] {
        int n = 0;
        for (ePrefabs kind : kinds) n += autoSkill->countOf(kind);
        return n;
    };
    ASSERT_TRUE(framesUntil([&] { return total() == 3; }, 60 * 20)) << "only " << total() << " casts";
    for (ePrefabs kind : kinds) EXPECT_EQ(autoSkill->countOf(kind), 1) << enumName(kind);
    EXPECT_LT(GamePlayData::_wpDic[eTeam::Team1], 100); // paid as a press of the button pays

    UserData::_autoSkillOnOff = 0;
    autoSkill->act();
    EXPECT_FALSE(autoSkill->running());
    GamePlayData::_wpDic[eTeam::Team1] = 100;
    frames(60 * 20);
    EXPECT_EQ(total(), 3) << "no cast while off";
}

// A hero in its attack keeps its turn waiting, even while another could cast.
TEST_F(AutoSkillTest, ATurnWaitsOnItsOneHero) {
    CONHero& warrior = field(ePrefabs::Warrior);
    GamePlayData::_wpDic[eTeam::Team1] = 0; // nobody may pay yet
    autoSkill->playAutoSkill();
    frames(2);
    EXPECT_EQ(autoSkill->_selectedHero.get(), &warrior);
    GamePlayData::_wpDic[eTeam::Team1] = 100;
    ASSERT_TRUE(framesUntil([&] { return autoSkill->countOf(ePrefabs::Warrior) == 1; }, 600));
    EXPECT_TRUE(warrior.getStatus() == S::SkillReady || warrior.getStatus() == S::Skill);
}

TEST_F(AutoSkillTest, WithoutHeroesItTriesEveryFrameAndCastsOnceOneComes) {
    GamePlayData::_wpDic[eTeam::Team1] = 100;
    autoSkill->playAutoSkill(); // would spin within the frame if an empty turn began the next at once
    frames(30);
    EXPECT_TRUE(autoSkill->running()) << "the turns stopped for good";
    field(ePrefabs::Warrior);
    ASSERT_TRUE(framesUntil([&] { return autoSkill->countOf(ePrefabs::Warrior) == 1; }, 600));
}

} // namespace
} // namespace wg::test
