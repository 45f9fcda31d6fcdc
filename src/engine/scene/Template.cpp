/*
 * Keeps JSON templates parsed by name and turns them into trees of objects. A build has two
 * stages: buildNode walks the JSON and makes objects, components and field values through
 * JsonReader, while references and signal bindings are only queued in a Build; finish then
 * resolves the queue, when the objects that the paths name exist. The first object made stays
 * inactive through both stages, and the wish of its "active" key is applied after finish, so that
 * components do not wake in a half-wired tree. Library and checker are plain statics shared by the
 * whole program, without a lock. A template must have been added before one that uses it is built,
 * not before that one is added.
 */
#include "engine/scene/Template.h"

#include "engine/core/Check.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace wg {

using json = nlohmann::json;

namespace {

// `file` is a label for error texts. Builds hold references into `root` while they run, so an
// entry must not be replaced or cleared in the middle of one.
struct Parsed {
    std::string file;
    json root;
};

// A std::map does not move its entries, so a reference from lookup stays good while templates of
// other names are added.
std::map<std::string, Parsed>& library() {
    static std::map<std::string, Parsed> map;
    return map;
}

// Empty until setChecker is called; JsonReader::check then accepts what it is given.
Templates::Checker& checker() {
    static Templates::Checker fn;
    return fn;
}

// The keys that buildNode understands. Anything else on a node is an error unless the part it uses
// declares it under "params", so a new key has to be added here as well as read below.
const std::set<std::string> kNodeKeys = {"name",       "active",   "pos", "rot", "scale",  "rect",
                                         "components", "children", "use", "set", "params", "content"};

// What a build leaves to do once the whole tree stands.
struct PendingRef {
    // Points into a component of the tree being built, with the path already stored in it. The
    // component has to stay in place until finish has run.
    RefBase* ref;
    Object* base;
    std::string file, where;
};
struct PendingBinding {
    // The texts to bind are not copied here; bindOne gets them from the signal's own bindingTexts.
    Signal* signal;
    Object* holder; // the object whose component carries the signal
    Object* base;   // the root of the template that wrote the binding
    std::string file, where;
};

// The state of one instance, shared by the nested templates that go into it. A scene makes a new
// one for each of its roots.
struct Build {
    World& world;
    std::vector<PendingRef> refs;
    std::vector<PendingBinding> bindings;
    int depth = 0;
    Object* top = nullptr; // the instance being made: inactive until the whole tree stands
    // Where a node uses a template, the used root writes its "active" here first and the using
    // node after it, so the outermost wish wins.
    bool topActive = true;
};

// Gives "file: where: what", or "file: what" when the place is not known.
[[noreturn]] void failAt(const std::string& file, const std::string& where, const std::string& what) {
    fail(file + ": " + (where.empty() ? "" : where + ": ") + what);
}

std::string describeWhere(Object& o, Object& base);

// Fills a component's fields from one JSON object (or from one key and its value) and remembers which keys it
// used. The place named in its errors is put together only when there is an error to report.
class JsonReader final : public Describe {
public:
    JsonReader(const json& entry, Build& build, Component& component, Object& base, const std::string& file)
        : _entry(&entry), _build(build), _component(component), _holder(component.object()), _base(base), _file(file) {}
    // The form for an override: with no entry, find answers to this one key alone. Key and value
    // are held by view and pointer, so both must outlive the reader.
    JsonReader(std::string_view key, const json& value, Build& build, Component& component, Object& base,
               const std::string& file)
        : _entry(nullptr), _soleKey(key), _soleValue(&value), _build(build), _component(component),
          _holder(component.object()), _base(base), _file(file) {}

    // Whether a field of that name was read.
    bool used(std::string_view key) const {
        // The count runs on past the array once names spill into _moreUsed, hence the min. After
        // ten names it is 10, but only 8 of them lie in the array.
        auto first = _firstUsed.begin(), last = first + std::min(_usedCount, _firstUsed.size());
        return std::find(first, last, key) != last ||
               std::find(_moreUsed.begin(), _moreUsed.end(), key) != _moreUsed.end();
    }
    std::string where() const { return describeWhere(_holder, _base) + ":" + _component.typeName(); }

    void field(const char* name, bool& v) override {
        read(name, [&](const json& j) { v = j.get<bool>(); });
    }
    // The JSON library would turn true into 1 for an int, so the type is tested first. A fraction
    // is cut off: 2.7 is read as 2.
    void field(const char* name, int& v) override {
        read(name, [&](const json& j) {
            if (!j.is_number()) throw std::runtime_error("a number");
            v = j.get<int>();
        });
    }
    void field(const char* name, float& v) override {
        read(name, [&](const json& j) { v = number(j); });
    }
    // Needs no test of its own: double is the library's native float type, and for that it refuses
    // a boolean or a text by itself.
    void field(const char* name, double& v) override {
        read(name, [&](const json& j) { v = j.get<double>(); });
    }
    void field(const char* name, std::string& v, FieldKind kind) override {
        read(name, [&](const json& j) {
            v = j.get<std::string>();
            check(name, kind, v);
        });
    }
    void field(const char* name, Vec2& v) override {
        read(name, [&](const json& j) { v = {number(j.at(0)), number(j.at(1))}; });
    }
    // The third number may be left out: [3, 4] gives z = 0. With fewer than two, at() throws and
    // read reports the field.
    void field(const char* name, Vec3& v) override {
        read(name, [&](const json& j) { v = {number(j.at(0)), number(j.at(1)), j.size() > 2 ? number(j.at(2)) : 0}; });
    }
    // Takes a text for parseColor or a list of three or four numbers. Without the fourth, alpha is
    // 1.
    void field(const char* name, Color& v) override {
        read(name, [&](const json& j) {
            if (j.is_string()) {
                if (!parseColor(j.get<std::string>().c_str(), v)) throw std::runtime_error("a colour like #rrggbb");
            } else {
                v = {number(j.at(0)), number(j.at(1)), number(j.at(2)), j.size() > 3 ? number(j.at(3)) : 1};
            }
        });
    }
    void field(const char* name, std::vector<int>& v) override {
        read(name, [&](const json& j) { v = j.get<std::vector<int>>(); });
    }
    void field(const char* name, std::vector<float>& v) override {
        read(name, [&](const json& j) { v = j.get<std::vector<float>>(); });
    }
    // The list replaces what the field held, then each item goes to the checker on its own, so one
    // bad name fails the whole field.
    void field(const char* name, std::vector<std::string>& v, FieldKind kind) override {
        read(name, [&](const json& j) {
            v = j.get<std::vector<std::string>>();
            for (auto& item : v) check(name, kind, item);
        });
    }
    // Stores the position of the text in `names`: the third option gives 2. The order of the names
    // is therefore part of a component's contract with the code that reads the number. With no
    // match `v` keeps its value and the error quotes the text.
    void choice(const char* name, int& v, std::initializer_list<const char*> names) override {
        read(name, [&](const json& j) {
            std::string text = j.get<std::string>();
            int index = 0;
            for (const char* option : names) {
                if (text == option) {
                    v = index;
                    return;
                }
                ++index;
            }
            throw std::runtime_error("one of its choices, not '" + text + "'");
        });
    }
    // Only the path is stored now, since it may name an object that is built later. A null adds
    // nothing to the queue and leaves the reference as it was.
    void ref(const char* name, RefBase& r) override {
        read(name, [&](const json& j) {
            if (j.is_null()) return;
            r.path = j.get<std::string>();
            _build.refs.push_back({&r, &_base, _file, where() + "." + name});
        });
    }
    void refs(const char* name, RefListBase& list) override {
        read(name, [&](const json& j) {
            list.clear();
            for (auto& item : j) {
                RefBase& r = list.append();
                r.path = item.get<std::string>();
                _build.refs.push_back({&r, &_base, _file, where() + "." + name});
            }
        });
    }
    // Takes one text or a list of them. They are appended, so an override of an event adds to the
    // bindings that the part wrote and does not replace them.
    void event(const char* name, Signal& s) override {
        read(name, [&](const json& j) {
            if (j.is_string())
                s.bindingTexts.push_back(j.get<std::string>());
            else
                for (auto& item : j) s.bindingTexts.push_back(item.get<std::string>());
            _build.bindings.push_back({&s, &_holder, &_base, _file, where() + "." + name});
        });
    }
    // Actions have no value in the JSON; ActionFinder asks for them when a binding is resolved.
    void action(const char*, ActionFn) override {}
    using Describe::action;
    using Describe::choice;

private:
    // In the override form each name but the sole key comes back as missing. That lets a component
    // describe itself in full while a single field changes.
    const json* find(std::string_view name) const {
        if (!_entry) return _soleKey == name ? _soleValue : nullptr;
        auto it = _entry->find(name);
        return it == _entry->end() ? nullptr : &*it;
    }
    // The common path of the field readers. A key that is absent leaves the field alone, which is
    // how a component's defaults, and the values a used part has set, survive. Names are kept as
    // views, so the texts that describe passes in must outlive the reader.
    template <typename Fn> void read(const char* name, Fn&& fn) {
        const json* value = find(name);
        if (!value) return;
        // A component may describe the same name twice; it is noted once.
        if (!used(name)) {
            if (_usedCount < _firstUsed.size())
                _firstUsed[_usedCount] = name;
            else
                _moreUsed.emplace_back(name);
            ++_usedCount;
        }
        try {
            fn(*value);
        } catch (const EngineError&) {
            // An EngineError goes on unchanged. Other exceptions, the library's own and the short
            // texts thrown by the readers above, get file, place and field added: "field 'size'
            // wants a number".
            throw;
        } catch (const std::exception& e) {
            failAt(_file, where(), std::string("field '") + name + "' wants " + e.what());
        }
    }
    static float number(const json& j) {
        if (!j.is_number()) throw std::runtime_error("a number");
        return j.get<float>();
    }
    // Plain fields and empty texts are not checked. An empty answer from the checker means that
    // the value is accepted.
    void check(const char* name, FieldKind kind, const std::string& value) {
        if (kind == FieldKind::Plain || value.empty() || !checker()) return;
        std::string error = checker()(kind, value);
        if (!error.empty()) failAt(_file, where(), std::string("field '") + name + "': " + error);
    }
    // Null in the override form, where _soleKey and _soleValue are used instead.
    const json* _entry;
    std::string_view _soleKey;
    const json* _soleValue = nullptr;
    Build& _build;
    Component& _component;
    Object& _holder;
    Object& _base;
    const std::string& _file;
    // The names read so far: an entry sets a few fields, so the first of them are kept without an allocation.
    std::array<std::string_view, 8> _firstUsed;
    size_t _usedCount = 0;
    std::vector<std::string_view> _moreUsed;
};

// For names that must exist; use has() to ask without failing.
const Parsed& lookup(const std::string& name) {
    auto it = library().find(name);
    WG_CHECK(it != library().end(), "no template named '" + name + "'");
    return it->second;
}

// Builds the path from the object upwards, putting each parent in front. For an Icon inside Row in
// the template Shop this gives "Shop/Row/Icon"; for the base itself just "Shop".
std::string describeWhere(Object& o, Object& base) {
    if (&o == &base) return base.name();
    std::string path = o.name();
    for (Object* p = o.parent(); p && p != &base; p = p->parent()) path = p->name() + "/" + path;
    return base.name() + "/" + path;
}

// The keys of a component entry that are not its fields.
bool isComponentKey(std::string_view key) { return key == "type" || key == "enabled"; }

// The component pulls its fields from the reader, and afterwards each key that it did not ask for
// is an error. The order matters: before describe has run, no key counts as used. A null entry has
// no keys and passes.
void applyFields(Component& c, const json& entry, Build& build, Object& base, const std::string& file) {
    JsonReader reader(entry, build, c, base, file);
    c.describe(reader);
    for (auto& [key, value] : entry.items())
        if (!isComponentKey(key) && !reader.used(key)) failAt(file, reader.where(), "has no field '" + key + "'");
}

// Prefers the component that is already there. So an entry on a node that uses a part changes the
// part's component instead of adding a second, and two entries of one type on a node both write to
// the same component.
Component& componentFor(Object& o, Object& base, const std::string& type, const std::string& file) {
    if (Component* existing = o.getComponent(type)) return *existing;
    auto made = ComponentTypes::create(type);
    if (!made) failAt(file, describeWhere(o, base), "unknown component '" + type + "'");
    return o.addComponent(std::move(made));
}

// A component of this type on `o`, with the switch and the fields of `entry` (whose own "type" is not read).
void applyComponentOfType(Object& o, const std::string& type, const json& entry, Build& build, Object& base,
                          const std::string& file) {
    Component& c = componentFor(o, base, type, file);
    // Without the key the switch is left alone, so a part's disabled component stays disabled.
    if (auto enabled = entry.find("enabled"); enabled != entry.end()) c.setEnabled(enabled->get<bool>());
    applyFields(c, entry, build, base, file);
}

// An entry that is not an object is treated like one without a type and gets the same error.
void applyComponent(Object& o, const json& entry, Build& build, Object& base, const std::string& file) {
    auto type = entry.is_object() ? entry.find("type") : entry.end();
    if (type == entry.end()) failAt(file, describeWhere(o, base), "a component needs a \"type\"");
    applyComponentOfType(o, type->get_ref<const std::string&>(), entry, build, base, file);
}

// "Path:Type.field" below `instance`, set to `value` written in `file` (whose root is `base`).
void applyOverride(Object& instance, const std::string& key, const json& value, Build& build, Object& base,
                   const std::string& file) {
    // Splits at the first colon and the last dot. In "Row/Icon:Image.color" these are at 8 and 14,
    // so the path is "Row/Icon", the type the 14 - 8 - 1 = 5 characters "Image" and the field
    // "color". A dot that comes before the colon belongs to the path and does not count as the
    // separator.
    size_t colon = key.find(':'), dot = key.rfind('.');
    if (colon == std::string::npos || dot == std::string::npos || dot < colon)
        failAt(file, describeWhere(instance, base), "an override is \"Path:Component.field\", not '" + key + "'");
    std::string_view path = std::string_view(key).substr(0, colon);
    Object* target = instance.find(path);
    if (!target) failAt(file, describeWhere(instance, base), "no object at '" + std::string(path) + "'");
    // If the target lacks the component it is added, so an override can also give a part something
    // new.
    Component& c = componentFor(*target, base, key.substr(colon + 1, dot - colon - 1), file);
    std::string_view field = std::string_view(key).substr(dot + 1);
    // `base` is the root of the template that wrote the override, so a reference in the value is
    // looked up from there and not from inside the part.
    JsonReader reader(field, value, build, c, base, file);
    c.describe(reader);
    if (!reader.used(field)) failAt(file, reader.where(), "has no field '" + std::string(field) + "'");
}

// Keys that are absent change nothing, so a node that uses a part keeps the part's own placement.
// A scale may be one number for both axes: 2 means (2, 2).
void setTransform(Object& o, const json& node) {
    if (auto it = node.find("pos"); it != node.end())
        o.setLocalPosition(
            Vec3{it->at(0).get<float>(), it->at(1).get<float>(), it->size() > 2 ? it->at(2).get<float>() : 0});
    if (auto it = node.find("rot"); it != node.end()) o.setLocalRotation(it->get<float>());
    if (auto it = node.find("scale"); it != node.end())
        o.setLocalScale(it->is_number() ? Vec2{it->get<float>(), it->get<float>()}
                                        : Vec2{it->at(0).get<float>(), it->at(1).get<float>()});
}

Object& buildNode(const json& node, Object* parent, Build& build, Object* base, const std::string& file,
                  const std::string& defaultName);

Object& buildTemplate(const std::string& name, Object* parent, Build& build) {
    const Parsed& parsed = lookup(name);
    // Counts nesting, not the number of templates: the count falls again on return, so a part may
    // be used many times side by side. The 32nd level fails.
    WG_CHECK(++build.depth < 32, parsed.file + ": templates use each other in a circle");
    // The default name is what follows the last slash: "ui/Button" gives "Button". Without a slash
    // rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    std::string stem = name.substr(name.rfind('/') + 1);
    // The null base makes the new object the root of its own template, from which the paths
    // written in it are resolved.
    Object& o = buildNode(parsed.root, parent, build, nullptr, parsed.file, stem);
    --build.depth;
    return o;
}

// Makes a new object, or builds the part named by "use", and then lays the keys of this node over
// it. `base` is the root of the template that wrote the node, null when the node is that root
// itself.
Object& buildNode(const json& node, Object* parent, Build& build, Object* base, const std::string& file,
                  const std::string& defaultName) {
    if (!node.is_object()) fail(file + ": an object must be a JSON object");
    Object* made = nullptr;
    // The part this node uses, if any, and the short names of the fields it lets a user set.
    const json* used = nullptr;
    const json* params = nullptr;
    if (auto use = node.find("use"); use != node.end()) {
        const std::string& usedName = use->get_ref<const std::string&>();
        // buildTemplate would find the missing name too, but here the error can tell the file and
        // the parent where it was written.
        auto found = library().find(usedName);
        if (found == library().end())
            failAt(file, parent ? parent->name() : "", "no template named '" + usedName + "'");
        made = &buildTemplate(usedName, parent, build);
        used = &found->second.root;
        if (auto declared = used->find("params"); declared != used->end()) params = &*declared;
    } else {
        // With nested uses the innermost template gets here first, and its object becomes the top.
        // The outer nodes then work on that same object, so the comparison with build.top further
        // down still holds for them.
        bool isTop = build.top == nullptr;
        made = &build.world.createObject(node.value("name", defaultName), parent, !isTop);
        if (isTop) build.top = made;
    }
    Object& o = *made;
    Object& root = base ? *base : o;
    // A used part was named by its own template; a name on the using node replaces that one. It is
    // set before the checks below so that their errors show it.
    if (auto name = node.find("name"); name != node.end()) o.setName(name->get<std::string>());
    for (auto& [key, value] : node.items())
        if (!kNodeKeys.contains(key) && !(params && params->contains(key)))
            failAt(file, describeWhere(o, root), "unknown key '" + key + "'");
    setTransform(o, node);
    // Shorthand for a RectTransform entry in "components", applied ahead of that list. A null adds
    // the component without setting a field.
    if (auto rect = node.find("rect"); rect != node.end()) {
        static const std::string kRectType = "RectTransform";
        if (!rect->is_object() && !rect->is_null())
            failAt(file, describeWhere(o, root), "\"rect\" holds the fields of a RectTransform");
        applyComponentOfType(o, kRectType, *rect, build, root, file);
    }
    if (auto list = node.find("components"); list != node.end())
        for (auto& entry : *list) applyComponent(o, entry, build, root, file);
    if (auto list = node.find("children"); list != node.end()) {
        // Children written where a kit part is used go into the place it declares for them ("content").
        Object* into = &o;
        // The path in "content" is looked up from the part's root. If the part declares none, the
        // children go directly under that root.
        if (used) {
            if (auto content = used->find("content"); content != used->end()) {
                into = o.find(content->get_ref<const std::string&>());
                if (!into)
                    failAt(file, describeWhere(o, root), "its part has no '" + content->get<std::string>() + "'");
            }
        }
        // The children get this template's root as their base even when they land deep inside a
        // part, so the paths in them are still those of the file that wrote them.
        for (auto& child : *list) buildNode(child, into, build, &root, file, "Object");
    }
    // Overrides come after the children, so their paths can reach these too. "set" comes after the
    // parameters and so wins where both give the same plain field.
    if (used) {
        // Only a part that declares "params" has any to read (a const lookup of a missing key is undefined).
        if (params)
            for (auto& [key, target] : params->items())
                if (auto given = node.find(key); given != node.end())
                    applyOverride(o, target.get_ref<const std::string&>(), *given, build, root, file);
        if (auto set = node.find("set"); set != node.end())
            for (auto& [key, value] : set->items()) applyOverride(o, key, value, build, root, file);
    }
    if (auto active = node.find("active"); active != node.end()) {
        // Activating the top here would wake the tree before finish has run, so its wish is only
        // recorded.
        if (&o == build.top)
            build.topActive = active->get<bool>();
        else
            o.setActive(active->get<bool>());
    }
    return o;
}

// A path within the template that wrote it, or from the scene's roots when it starts with '/'.
Object* resolvePath(Object& base, const std::string& path) {
    // Returns null when nothing is found; the callers turn that into an error with the place.
    if (path.empty() || path == ".") return &base;
    if (path.front() == '/') return base.world().find(std::string_view(path).substr(1));
    return base.find(path);
}

// Tries the narrowest reading first. For 2.5 strtol stops at the dot, so strtof gets its turn; 3
// becomes an int; '3' in quotes stays a text. The test for an empty text has to come first,
// because strtol would read it as 0.
ActionArg parseArg(std::string text) {
    if (text.empty()) return {};
    if (text == "true" || text == "false") return text == "true";
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        return text.substr(1, text.size() - 2);
    char* end = nullptr;
    long asInt = std::strtol(text.c_str(), &end, 10);
    if (*end == 0) return static_cast<int>(asInt);
    float asFloat = std::strtof(text.c_str(), &end);
    if (*end == 0) return asFloat;
    return text;
}

// Finds the action of that name among those a component declares.
class ActionFinder final : public DescribeNothing {
public:
    explicit ActionFinder(std::string wanted) : _wanted(std::move(wanted)) {}
    void action(const char* name, ActionFn fn) override {
        // If a component declares the name twice, the later action is kept.
        if (_wanted == name) found = std::move(fn);
    }
    using DescribeNothing::action;
    ActionFn found;

private:
    std::string _wanted;
};

// "[Path:]Component.action[(arg)]"; without a path, the nearest such component from the holder upwards.
void bindOne(PendingBinding& pending, const std::string& text) {
    // "Popup:Menu.open(2.5)" is taken apart in this order: path "Popup", argument "2.5", then type
    // "Menu" and action "open". The argument has to go before the search for the last dot, which
    // would otherwise land inside the number.
    std::string rest = text, path, arg;
    // Not the same as a path that is empty: ":Menu.open" means the template's root itself, while
    // "Menu.open" searches upwards.
    bool hasPath = false;
    if (size_t colon = rest.find(':'); colon != std::string::npos) {
        path = rest.substr(0, colon);
        rest = rest.substr(colon + 1);
        hasPath = true;
    }
    if (size_t open = rest.find('('); open != std::string::npos && rest.back() == ')') {
        arg = rest.substr(open + 1, rest.size() - open - 2);
        rest = rest.substr(0, open);
    }
    size_t dot = rest.rfind('.');
    if (dot == std::string::npos)
        failAt(pending.file, pending.where, "a binding is \"Component.action\", not '" + text + "'");
    std::string type = rest.substr(0, dot), actionName = rest.substr(dot + 1);
    Component* target = nullptr;
    if (hasPath) {
        Object* o = resolvePath(*pending.base, path);
        if (!o) failAt(pending.file, pending.where, "no object at '" + path + "'");
        target = o->getComponent(type);
    } else {
        // The holder itself is asked first, then its parents up to the scene root, past the
        // template's own root if need be.
        for (Object* o = pending.holder; o && !target; o = o->parent()) target = o->getComponent(type);
    }
    if (!target) failAt(pending.file, pending.where, "found no " + type + " for '" + text + "'");
    ActionFinder finder(actionName);
    target->describe(finder);
    if (!finder.found) failAt(pending.file, pending.where, type + " has no action '" + actionName + "'");
    // The component is held weakly, so the binding does not keep it alive. The last value tells
    // whether an argument was written: "open()" counts as none, "open('')" as an empty text.
    Signal::Binding binding{Weak<Component>(target), std::move(finder.found), parseArg(arg), !arg.empty()};
    pending.signal->bindings.push_back(std::move(binding));
}

void finish(Build& build) {
    for (auto& pending : build.refs) {
        Object* target = resolvePath(*pending.base, pending.ref->path);
        if (!target) failAt(pending.file, pending.where, "no object at '" + pending.ref->path + "'");
        if (!pending.ref->resolve(target))
            failAt(pending.file, pending.where, "'" + pending.ref->path + "' lacks the component it should have");
    }
    for (auto& pending : build.bindings) {
        // A signal can be queued more than once, by a part and by an override. Each round binds
        // the full list of texts, so without the clearing they would be bound repeatedly.
        pending.signal->bindings.clear();
        for (auto& text : pending.signal->bindingTexts) bindOne(pending, text);
    }
}

// If a reference or binding cannot be resolved, the instance is destroyed and the error passed on,
// before the tree was activated.
Object& instantiateIn(World& world, const std::string& name, Object* parent) {
    Build build{world};
    Object& made = buildTemplate(name, parent, build);
    try {
        finish(build);
    } catch (...) {
        made.setActive(false);
        made.destroy();
        throw;
    }
    made.setActive(build.topActive);
    return made;
}

} // namespace

// A name that exists already is replaced. If the text does not parse, the earlier entry stays as
// it was.
void Templates::add(const std::string& name, const std::string& jsonText, const std::string& fileLabel) {
    json root;
    try {
        root = json::parse(jsonText, nullptr, true, /*ignore_comments=*/true);
    } catch (const std::exception& e) {
        fail(fileLabel + ": not valid JSON: " + e.what());
    }
    library()[name] = Parsed{fileLabel, std::move(root)};
}

void Templates::loadFolder(const std::filesystem::path& folder) {
    WG_CHECK(std::filesystem::is_directory(folder), "no template folder " + folder.string());
    for (auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".json" && ext != ".jsonc")) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // The file ui/Button.json below the folder becomes "ui/Button". The generic form has
        // forward slashes on each platform, which the "scenes/" prefix and the default names rely
        // on. Two files that differ only in extension share a name, and the one visited later
        // stays.
        std::string name = std::filesystem::relative(entry.path(), folder).replace_extension().generic_string();
        add(name, text.str(), entry.path().string());
    }
}

void Templates::check(World& world, const std::string& name) {
    std::vector<Object*> made;
    auto discard = [&] {
        // Runs after success and after failure alike, so the roots collected here do not stay in
        // the world.
        for (Object* o : made) o->destroy();
    };
    try {
        if (name.starts_with("scenes/")) {
            // As the scene would be built, root by root, but none of it is woken.
            const Parsed& scene = lookup(name);
            auto objects = scene.root.find("objects");
            if (objects == scene.root.end() || !objects->is_array())
                fail(scene.file + ": a scene needs an \"objects\" list");
            for (auto& node : *objects) {
                Build build{world};
                made.push_back(&buildNode(node, nullptr, build, nullptr, scene.file, "Object"));
                // As in buildScene, each root is resolved before the next is built, so a path from
                // '/' cannot reach a root further down the list.
                finish(build);
            }
        } else {
            Build build{world};
            made.push_back(&buildTemplate(name, nullptr, build));
            finish(build);
        }
    } catch (...) {
        discard();
        throw;
    }
    discard();
}

bool Templates::has(const std::string& name) { return library().contains(name); }

std::vector<std::string> Templates::names() {
    // The names come out sorted, since the library is a map.
    std::vector<std::string> out;
    for (auto& [name, parsed] : library()) out.push_back(name);
    return out;
}

void Templates::clear() { library().clear(); }

Object& Templates::instantiate(const std::string& name, Object* parent) {
    return instantiateIn(parent ? parent->world() : World::current(), name, parent);
}

Object& Templates::instantiate(World& world, const std::string& name, Object* parent) {
    return instantiateIn(world, name, parent);
}

// Each root is built, resolved and activated before the next one begins. The order of the list
// therefore decides what exists when a root's components wake.
void Templates::buildScene(World& world, const std::string& sceneName) {
    const Parsed& scene = lookup("scenes/" + sceneName);
    auto objects = scene.root.find("objects");
    if (objects == scene.root.end() || !objects->is_array()) fail(scene.file + ": a scene needs an \"objects\" list");
    for (auto& node : *objects) {
        Build build{world};
        Object& made = buildNode(node, nullptr, build, nullptr, scene.file, "Object");
        finish(build);
        made.setActive(build.topActive);
    }
}

// Counts for fields read from now on; templates that were built earlier are not looked at again.
// An empty function turns the check off.
void Templates::setChecker(Checker fn) { checker() = std::move(fn); }

} // namespace wg
