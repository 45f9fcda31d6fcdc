// Templates: trees of objects with fields, kit parts used with parameters and overrides, references by path and
// bindings by action name; bad content stops with the file and the name at fault.
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace wg {
namespace {

// Small components stand in for the game's own: each tells describe() about its fields,
// references, events or actions, and the fixture registers them under type names and adds a button
// kit. The tests add JSON under a template name, instantiate it into the fixture's world and read
// the objects back with find and getComponent. Events are checked by invoking a Clicker's signal
// and looking at what Screen recorded. Types have to be registered before a template is
// instantiated, since the JSON names components only by string.
class Label : public Component {
public:
    std::string text;
    Color color;
    int size = 10;
    enum class Align { Left, Center, Right } align = Align::Left;
    void describe(Describe& d) override {
        d.field("text", text);
        d.field("color", color);
        d.field("size", size);
        // The names stand in the order of the enumerators, so "center", second here, reads back as
        // Align::Center; change the two lists together.
        d.choice("align", align, {"left", "center", "right"});
    }
};

class Clicker : public Component {
public:
    Signal onClick;
    // Written in JSON as a path, here "Caption", and resolved to the Label on the object found
    // there.
    Ref<Label> caption;
    void describe(Describe& d) override {
        d.event("onClick", onClick);
        d.ref("caption", caption);
    }
};

class Tabs : public Component {
public:
    RefList<Label> tabs;
    void describe(Describe& d) override { d.refs("tabs", tabs); }
};

class Screen : public Component {
public:
    std::vector<int> pressed;
    std::vector<std::string> log;
    void describe(Describe& d) override {
        // Records the argument, so a test can tell one given in the binding from one passed on by
        // the event.
        d.action("press", [this](const ActionArg& arg) { pressed.push_back(actionInt(arg, -1)); });
        // Takes no argument, yet it can be bound to an event invoked with one: the 7 sent to "Hi"
        // reaches press while hello runs without it.
        d.action("hello", [this] { log.emplace_back("hello"); });
    }
    void awake() override { log.emplace_back("awake"); }
};

struct TemplateTest : ::testing::Test {
    TemplateTest() {
        ComponentTypes::add<Label>("Label");
        ComponentTypes::add<Clicker>("Clicker");
        ComponentTypes::add<Screen>("Screen");
        ComponentTypes::add<Tabs>("Tabs");
        // Templates are static and outlive a test, so without this each test would start with
        // those the previous one added.
        Templates::clear();
        // A param maps a short name to object path, component and field: "Caption:Label.text" is
        // the text of the child Caption, while ":Clicker.onClick", with nothing before the colon,
        // means the kit's own root. A use that gives "label": "BUY" thus replaces the "?".
        Templates::add("kit/button", R"J({
            // a kit part with short parameter names
            "params": {"label": "Caption:Label.text", "onClick": ":Clicker.onClick"},
            "components": [{"type": "Clicker", "caption": "Caption"}],
            "children": [{"name": "Caption", "components": [{"type": "Label", "text": "?", "align": "center"}]}]
        })J",
                       "kit/button.jsonc");
    }
    World world;
};

TEST_F(TemplateTest, KitPartsTakeParametersOverridesAndBindings) {
    // The bindings say Screen without a path although that component sits on the root, one level
    // above the buttons, so the name has to be looked for beyond the button itself. "Buy" goes
    // through the short parameters, "Hi" gives a list of bindings and reaches into the kit with
    // "set".
    Templates::add("screen", R"J({
        "name": "Lobby",
        "components": [{"type": "Screen"}],
        "children": [
            {"use": "kit/button", "name": "Buy", "label": "BUY", "onClick": "Screen.press(3)", "pos": [5, 6]},
            {"use": "kit/button", "name": "Hi", "onClick": ["Screen.hello", "Screen.press"],
             "set": {"Caption:Label.color": "#ff0000", "Caption:Label.size": 20}},
            {"name": "Hidden", "active": false, "components": [{"type": "Label"}]}
        ]
    })J",
                   "screen.jsonc");
    Object& lobby = Templates::instantiate(world, "screen");
    auto& screen = *lobby.getComponent<Screen>();
    EXPECT_EQ(screen.log, (std::vector<std::string>{"awake"})); // woken once the whole tree stood
    Object* buy = lobby.find("Buy");
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->localPosition().x, 5);
    // Both buttons own a child called Caption; reading BUY through this reference shows that the
    // path was resolved inside Buy's own copy of the kit.
    EXPECT_EQ(buy->getComponent<Clicker>()->caption->text, "BUY");
    EXPECT_EQ(buy->find("Caption")->getComponent<Label>()->align, Label::Align::Center);
    buy->getComponent<Clicker>()->onClick.invoke();
    lobby.find("Hi")->getComponent<Clicker>()->onClick.invoke(7); // a binding without argument gets the event's
    EXPECT_EQ(screen.pressed, (std::vector<int>{3, 7}));
    EXPECT_EQ(screen.log.back(), "hello");
    EXPECT_EQ(lobby.find("Hi/Caption")->getComponent<Label>()->size, 20);
    // An inactive object is still found by name; only its own flag is off.
    EXPECT_FALSE(lobby.find("Hidden")->activeSelf());
}

// The references are checked by the text behind them: T0 holds "t0" and T11 holds "t11". A pointer
// to a list item taken while the list still grew would dangle after a move, and the early items
// would stay unresolved.
TEST_F(TemplateTest, AListOfReferencesResolvesEveryItem) {
    std::string children, paths;
    for (int i = 0; i < 12; ++i) { // enough for a growing list to move its items
        children += (i ? "," : "") + std::string(R"J({"name": "T)J") + std::to_string(i) +
                    R"J(", "components": [{"type": "Label", "text": "t)J" + std::to_string(i) + "\"}]}";
        paths += (i ? "," : "") + std::string("\"T") + std::to_string(i) + "\"";
    }
    // The paths name children of the very object that holds the list, so they can be resolved only
    // once those children exist.
    Templates::add("tabs",
                   R"J({"components": [{"type": "Tabs", "tabs": [)J" + paths + "]}], \"children\": [" + children + "]}",
                   "tabs.jsonc");
    Object& made = Templates::instantiate(world, "tabs");
    auto& list = made.getComponent<Tabs>()->tabs;
    ASSERT_EQ(list.size(), 12u);
    EXPECT_EQ(list[11]->text, "t11");
    EXPECT_EQ(list[0]->text, "t0");
}

TEST_F(TemplateTest, ABindingToADestroyedTargetIsNotCalled) {
    Templates::add("pair", R"J({"components": [{"type": "Screen"}],
        "children": [{"use": "kit/button", "name": "B", "onClick": "Screen.press(1)"}]})J",
                   "pair.jsonc");
    Object& pair = Templates::instantiate(world, "pair");
    Clicker* clicker = pair.find("B")->getComponent<Clicker>();
    // Makes B a root of its own, so destroying the pair leaves it alive; otherwise the clicker
    // pointer would dangle before the invoke below.
    pair.find("B")->setParent(nullptr);
    pair.destroy();
    // Lets the frame end, when destroyed objects are freed; a call that still got through would
    // push into the vector of a dead Screen.
    world.frame(0.016f);
    clicker->onClick.invoke(); // must not reach the destroyed screen
}

TEST_F(TemplateTest, BadContentNamesTheFileAndTheFault) {
    struct Case {
        const char* json;
        const char* expected;
    };
    const Case cases[] = {
        {R"J({"components": [{"type": "Nope"}]})J", "unknown component 'Nope'"},
        {R"J({"components": [{"type": "Label", "txt": "x"}]})J", "has no field 'txt'"},
        {R"J({"components": [{"type": "Label", "size": "big"}]})J", "field 'size' wants a number"},
        {R"J({"components": [{"type": "Label", "align": "middle"}]})J", "not 'middle'"},
        {R"J({"components": [{"type": "Clicker", "caption": "Missing"}]})J", "no object at 'Missing'"},
        {R"J({"components": [{"type": "Clicker", "onClick": "Screen.press"}]})J", "found no Screen"},
        {R"J({"components": [{"type": "Screen"}, {"type": "Clicker", "onClick": "Screen.jump"}]})J",
         "no action 'jump'"},
        {R"J({"use": "kit/missing"})J", "no template named 'kit/missing'"},
        {R"J({"colour": 1})J", "unknown key 'colour'"},
        {R"J({"name": )J", "not valid JSON"},
    };
    for (const Case& c : cases) {
        try {
            // The same name is added for each case, so the new content has to take the place of
            // the old, or the message would tell of an earlier fault. Adding and instantiating
            // share one try because broken JSON can be noticed at once, while a missing object
            // shows only when the tree is built.
            Templates::add("bad", c.json, "bad.jsonc");
            Templates::instantiate(world, "bad");
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const EngineError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find("bad.jsonc"), std::string::npos) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        }
    }
}

TEST_F(TemplateTest, ScenesBuildTheirRootsInOrder) {
    Templates::add("scenes/Main", R"J({"objects": [
        {"name": "First", "components": [{"type": "Screen"}]},
        {"name": "Second", "components": [{"type": "Label", "text": "two"}]}]})J",
                   "Main.jsonc");
    // The world only hands over a scene name; this function ties it to templates. The scene is
    // asked for as "Main" but stored as "scenes/Main", and its "objects" become separate roots in
    // the order listed.
    world.setSceneBuilder([](World& w, const std::string& name) { Templates::buildScene(w, name); });
    world.loadScene("Main");
    world.frame(0.016f);
    ASSERT_EQ(world.roots().size(), 2u);
    EXPECT_EQ(world.roots()[1]->getComponent<Label>()->text, "two");
}

} // namespace
} // namespace wg
