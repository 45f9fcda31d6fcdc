// The pool of battle objects: it makes the set count in advance, hands out the earliest free object, grows by
// one when none is free, never shrinks, and places a taken object where it is asked for.
#include "foundation/Global.h"
#include "units/core/CONEntity.h"
#include "units/core/MGPool.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace {

// Builds a pool from templates written in place, so the tests depend on no content files. The
// Fx_Hit kind is the one with a pool.
struct PoolTest : ::testing::Test {
    wg::World world;
    MGPool* pool = nullptr;

    PoolTest() {
        wg::Time::reset();
        // The templates name their components by text, so the types must be registered before the
        // pool is instantiated.
        wg::registerEngineComponents();
        wg::ComponentTypes::add<CONEntity>("CONEntity");
        wg::ComponentTypes::add<MGPool>("MGPool");
        wg::Templates::add("pooltest/Fx_Hit", R"({"components": [{"type": "CONEntity", "_myKind": "Fx_Hit"}]})",
                           "Fx_Hit.jsonc");
        wg::Templates::add("pooltest/NoEntity", R"({"name": "NoEntity"})", "NoEntity.jsonc");
        // The two lists run in parallel: three of NoEntity, two of Fx_Hit. With the unusable
        // template first, a pool size of 2 also shows that leaving it out does not shift the
        // counts.
        wg::Templates::add("pooltest/PoolManager", R"({"components": [{"type": "MGPool",
            "_poolEffectList": ["pooltest/NoEntity", "pooltest/Fx_Hit"], "_poolEffectCntList": [3, 2]}]})",
                           "PoolManager.jsonc");
        // This map outlives the test, so the destructor takes the entry out again.
        Global::_prefabDic[ePrefabs::Fx_Hit] = "pooltest/Fx_Hit";
        pool = wg::Templates::instantiate(world, "pooltest/PoolManager").getComponent<MGPool>();
    }
    ~PoolTest() override { Global::_prefabDic.erase(ePrefabs::Fx_Hit); }
};

TEST_F(PoolTest, GrowsByOneWhenNoneIsFreeAndTakesTheEarliestFreeOneBack) {
    ASSERT_EQ(pool->poolSize(ePrefabs::Fx_Hit), 2u) << "made in advance; the template without an entity is left out";
    CONEntity& a = pool->createObj(ePrefabs::Fx_Hit, {1, 2, 0});
    CONEntity& b = pool->createObj(ePrefabs::Fx_Hit, {3, 4, 0});
    CONEntity& c = pool->createObj(ePrefabs::Fx_Hit, {5, 6, 0});
    EXPECT_EQ(pool->poolSize(ePrefabs::Fx_Hit), 3u) << "the third request made exactly one more";
    EXPECT_NE(&a, &b);
    EXPECT_NE(&b, &c);

    // b is given back before a, so a pool that went by order of release would hand out b next;
    // going by order of making gives a.
    pool->deleteObj(b);
    pool->deleteObj(a);
    CONEntity& again = pool->createObj(ePrefabs::Fx_Hit, {7, 8, 0});
    EXPECT_EQ(&again, &a) << "the earliest free object in making order";
    EXPECT_TRUE(again.object().activeSelf());
    EXPECT_EQ(again.object().position(), (wg::Vec3{7, 8, 0})) << "at the new place, not the parking spot";
    EXPECT_EQ(again.object().parent(), nullptr);
    EXPECT_EQ(pool->poolSize(ePrefabs::Fx_Hit), 3u) << "the pool never shrinks";
}

TEST_F(PoolTest, AChildTakesItsPlaceUnderItsParent) {
    wg::Object& parent = world.createObject("Unit");
    parent.setPosition(wg::Vec3{10, 0, 0});
    // The position is relative to the parent: with the parent at x 10, the gauge stands at (10, 2,
    // 0) in the world.
    CONEntity& gauge = pool->createObjAsChild(ePrefabs::Fx_Hit, {0, 2, 0}, parent);
    EXPECT_EQ(gauge.object().parent(), &parent);
    EXPECT_EQ(gauge.object().localPosition(), (wg::Vec3{0, 2, 0}));
    EXPECT_TRUE(gauge.object().activeInHierarchy());
}

TEST_F(PoolTest, AKindWithoutAPoolIsBadContent) {
    // createObj returns a reference and so has no null to give; a kind without a pool has to
    // throw.
    EXPECT_THROW(pool->createObj(ePrefabs::Fx_Meteor, {0, 0, 0}), wg::EngineError);
}

} // namespace
