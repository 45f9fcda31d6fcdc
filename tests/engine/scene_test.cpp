// The object tree's promises: hook order, frame order, activation, deferred destruction and weak handles.
#include "engine/core/Time.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/TreePass.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace wg {
namespace {

// One log shared by every probe and by the lambdas in the frame order test, so a single comparison
// checks which hooks ran and in what order. It outlives a test, so SceneTest's constructor empties
// it.
std::vector<std::string> gLog;

// Each hook appends its tag and the hook's name, so "late.start" tells one probe's entry from
// another's. A hook that runs twice, or at the wrong moment, shows up as a mismatch in the exact
// comparisons.
class Probe : public Component {
public:
    explicit Probe(std::string name = "p") : tag(std::move(name)) {}
    std::string tag;
    void awake() override { gLog.push_back(tag + ".awake"); }
    void onEnable() override { gLog.push_back(tag + ".enable"); }
    void start() override { gLog.push_back(tag + ".start"); }
    void fixedUpdate() override { gLog.push_back(tag + ".fixed"); }
    void update() override { gLog.push_back(tag + ".update"); }
    void lateUpdate() override { gLog.push_back(tag + ".late"); }
    void onDisable() override { gLog.push_back(tag + ".disable"); }
    void onDestroy() override { gLog.push_back(tag + ".destroy"); }
};

struct SceneTest : ::testing::Test {
    // The members are built before this body runs, so the log is emptied and the clock reset with
    // the world already in place, just ahead of the test's own code.
    SceneTest() {
        gLog.clear();
        Time::reset();
    }
    World world;
};

TEST_F(SceneTest, HooksRunInOrderAcrossAFrame) {
    world.addSystem(Phase::Input, [] { gLog.emplace_back("input"); });
    world.addSystem(Phase::Animate, [] { gLog.emplace_back("animate"); });
    world.addSystem(Phase::Commit, [] { gLog.emplace_back("commit"); });
    world.addSystem(Phase::Draw, [] { gLog.emplace_back("draw"); });
    Object& o = world.createObject("o");
    o.addComponent<Probe>();
    world.frame(0.02f);
    // The awake and enable entries come before "input" because addComponent runs those hooks at
    // once, while start waits for the frame. The 0.02 s frame is long enough for one fixed step.
    EXPECT_EQ(gLog, (std::vector<std::string>{"p.awake", "p.enable", "input", "p.start", "p.fixed", "p.update",
                                              "animate", "p.late", "commit", "draw"}));
}

TEST_F(SceneTest, InactiveObjectsWakeOnFirstActivation) {
    Object& parent = world.createObject("parent");
    parent.setActive(false);
    // The child's own switch stays on, but its parent is off, so adding the probe logs nothing
    // yet. Of the later activations only the first runs awake; enable and disable follow each
    // change.
    Object& child = world.createObject("child", &parent);
    child.addComponent<Probe>();
    EXPECT_TRUE(gLog.empty());
    parent.setActive(true);
    parent.setActive(false);
    parent.setActive(true);
    EXPECT_EQ(gLog, (std::vector<std::string>{"p.awake", "p.enable", "p.disable", "p.enable"}));
    EXPECT_TRUE(child.activeInHierarchy());
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrame) {
    Object& o = world.createObject("o");
    o.addComponent<Probe>();
    // The handle does not keep the object alive. After the frame the reference `o` dangles, so
    // only the handle may be asked about the object.
    Weak<Object> handle(&o);
    o.destroy();
    EXPECT_TRUE(handle); // still there for the rest of the frame
    world.frame(0.016f);
    EXPECT_FALSE(handle);
    EXPECT_EQ(gLog.back(), "p.destroy");
    EXPECT_THROW(handle->name(), EngineError); // an empty handle is a clear error
}

TEST_F(SceneTest, AComponentEnabledDuringAPassWaitsForTheNextFrame) {
    // Adds one probe from inside the update pass; the flag keeps the second frame from adding
    // another.
    struct Spawner : Component {
        void update() override {
            if (!spawned) object().addComponent<Probe>("late");
            spawned = true;
        }
        bool spawned = false;
    };
    Object& o = world.createObject("o");
    o.addComponent<Spawner>();
    world.frame(0.01f); // short frames: no fixed step yet
    // Awake and enable run inside addComponent, and the late pass, still to come in this frame,
    // already includes the newcomer. Its lateUpdate therefore runs once before its start.
    EXPECT_EQ(gLog, (std::vector<std::string>{"late.awake", "late.enable", "late.late"}));
    gLog.clear();
    world.frame(0.005f);
    EXPECT_EQ(gLog, (std::vector<std::string>{"late.start", "late.update", "late.late"}));
}

TEST_F(SceneTest, AChildThatLeavesItsParentWhileWakingSkipsNoSibling) {
    // Leaving the parent shortens the child list while the activation is walking it. With "leaver"
    // at 0 and "next" at 1, the removal moves "next" to 0, and a plain index walk going on to 1
    // would miss it.
    struct Leaver : Component {
        void awake() override { object().setParent(nullptr); } // as a manager that becomes a persistent root
    };
    Object& parent = world.createObject("parent");
    parent.setActive(false);
    world.createObject("leaver", &parent).addComponent<Leaver>();
    world.createObject("next", &parent).addComponent<Probe>("next");
    parent.setActive(true);
    EXPECT_EQ(gLog, (std::vector<std::string>{"next.awake", "next.enable"}));
}

TEST_F(SceneTest, PathsAndSiblingOrder) {
    Object& a = world.createObject("A");
    Object& b = world.createObject("B", &a);
    Object& c = world.createObject("C", &b);
    Object& d = world.createObject("D", &a);
    EXPECT_EQ(a.find("B/C"), &c);
    EXPECT_EQ(c.find("../.."), &a);
    EXPECT_EQ(world.find("A/D"), &d);
    EXPECT_EQ(a.findDescendant("C"), &c);
    d.setAsFirstSibling();
    EXPECT_EQ(a.child(0), &d);
    c.setParent(&d);
    EXPECT_EQ(c.path(), "A/D/C");
    // By now C hangs below A through D, so putting A under C would close a loop in the tree.
    EXPECT_THROW(a.setParent(&c), EngineError);
}

TEST_F(SceneTest, WorldTransformsCompose) {
    Object& a = world.createObject("A");
    a.setLocalPosition(Vec2{10, 0});
    a.setLocalRotation(90);
    a.setLocalScale({2, 2});
    Object& b = world.createObject("B", &a);
    b.setLocalPosition(Vec2{1, 0});
    // B's local (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2) and moved by A's
    // (10, 0), which gives (10, 2).
    Vec3 p = b.position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    // The same steps backwards: (10, 4) less A's position is (0, 4), turned back it is (4, 0), and
    // halved it is (2, 0).
    b.setPosition(Vec2{10, 4});
    EXPECT_NEAR(b.localPosition().x, 2, 1e-4);
}

TEST_F(SceneTest, SceneLoadKeepsPersistentRoots) {
    Object& keep = world.createObject("keep");
    keep.setPersistent(true);
    world.createObject("gone").addComponent<Probe>();
    int built = 0;
    world.setSceneBuilder([&](World& w, const std::string& name) {
        ++built;
        w.createObject(name);
    });
    // The call only asks for the load. The next frame runs the builder and removes "gone", while
    // "keep" stays and comes before the new scene's root.
    auto load = world.loadScene("Next");
    EXPECT_FALSE(load->done);
    world.frame(0.016f);
    EXPECT_TRUE(load->done);
    EXPECT_EQ(built, 1);
    ASSERT_EQ(world.roots().size(), 2u);
    EXPECT_EQ(world.roots()[0]->name(), "keep");
    EXPECT_EQ(world.roots()[1]->name(), "Next");
}

// A kind that a tree pass visits.
class Marked final : public Component {
public:
    explicit Marked(std::string name = "m") : tag(std::move(name)) {}
    std::string tag;
};
bool isMarked(Component& c) { return dynamic_cast<Marked*>(&c) != nullptr; }
const TreePass gMarked(&isMarked);

// Gathers the roots one after another into the same list, so the tags come out in tree order
// across the whole world. The static_cast relies on gMarked gathering only components that
// isMarked accepts.
std::vector<std::string> visited(const World& world) {
    std::vector<Component*> found;
    for (auto& root : world.roots()) gMarked.gather(*root, found);
    std::vector<std::string> tags;
    for (Component* c : found) tags.push_back(static_cast<Marked*>(c)->tag);
    return tags;
}

TEST_F(SceneTest, ATreePassVisitsItsLiveMembersInTreeOrder) {
    Object& a = world.createObject("a");
    a.addComponent<Probe>();
    a.addComponent<Marked>("a");
    Object& b = world.createObject("b", &a);
    b.addComponent<Marked>("b");
    Object& c = world.createObject("c", &a);
    Marked& cm = c.addComponent<Marked>("c");
    Object& d = world.createObject("d");
    d.addComponent<Probe>();
    EXPECT_EQ(visited(world), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(gMarked.holds(a));
    EXPECT_FALSE(gMarked.holds(d)) << "a branch with no member is skipped";

    // Two ways to drop out of a visit: the component is disabled, or its object is inactive. Both
    // members return in their old places once switched on again.
    cm.setEnabled(false);
    b.setActive(false);
    EXPECT_EQ(visited(world), (std::vector<std::string>{"a"}));
    cm.setEnabled(true);
    b.setActive(true);

    // Moving a member carries its count to its new ancestors; destroying it takes it away.
    c.setParent(&d);
    b.setAsLastSibling();
    EXPECT_EQ(visited(world), (std::vector<std::string>{"a", "b", "c"}));
    // B arrives under D after C, so it is now visited after it.
    b.setParent(&d);
    EXPECT_EQ(visited(world), (std::vector<std::string>{"a", "c", "b"}));
    EXPECT_TRUE(gMarked.holds(d));
    c.destroy();
    b.destroy();
    // Destruction is deferred, so the counts are checked only after a frame. D itself survives
    // with its Probe, which the pass does not count.
    world.frame(Time::kFixedStep);
    EXPECT_FALSE(gMarked.holds(d));
    EXPECT_EQ(visited(world), (std::vector<std::string>{"a"}));
}

} // namespace
} // namespace wg
