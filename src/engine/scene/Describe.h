#pragma once
// A component declares its fields and its bindable actions once, in `describe`; templates fill the fields,
// check-content validates them, and buttons bind to the actions by name.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

namespace wg {

class Object;
class Component;

// What a text field names, so that check-content can prove that the thing exists.
enum class FieldKind { Plain, Sprite, Clip, TextId, Skeleton, Template, Font, Asset };

// The argument that a template binding passes to an action: `UIRootLobby.btnTab(3)`.
using ActionArg = std::variant<std::monostate, bool, int, float, std::string>;
using ActionFn = std::function<void(const ActionArg&)>;

int actionInt(const ActionArg& arg, int fallback = 0);
std::string actionText(const ActionArg& arg);

// A reference to an object, or to a component on it, by path within the template that sets it. A header that
// holds a Ref<T> includes T's header: resolving it needs the whole type.
class RefBase {
public:
    virtual ~RefBase() = default;
    virtual bool resolve(Object* target) = 0; // false when the target lacks the component
    std::string path;
};

template <typename T> class Ref final : public RefBase {
public:
    T* get() const { return _target.get(); }
    T* operator->() const { return _target.operator->(); }
    T& operator*() const { return *_target; }
    explicit operator bool() const { return static_cast<bool>(_target); }
    void set(T* target) { _target = target; }
    bool resolve(Object* target) override;

private:
    Weak<T> _target;
};

// A list of references, for a field such as the tabs of a tab bar.
class RefListBase {
public:
    virtual ~RefListBase() = default;
    virtual RefBase& append() = 0;
    virtual void clear() = 0;
};

template <typename T> class RefList final : public RefListBase {
public:
    RefBase& append() override { return _items.emplace_back(); }
    void clear() override { _items.clear(); }
    size_t size() const { return _items.size(); }
    T* operator[](size_t i) const { return _items[i].get(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::deque<Ref<T>> _items; // a template build keeps pointers to the items while it appends more
};

// An event that templates bind to actions of other components, and that code adds listeners to.
class Signal {
public:
    struct Binding {
        Weak<Component> target;
        ActionFn fn;
        ActionArg arg;
        bool hasArg = false;
    };
    void add(const Tracked* owner, std::function<void(const ActionArg&)> fn);
    void add(const Tracked* owner, std::function<void()> fn);
    void clearListeners();
    // Calls the bound actions, then the listeners; `value` is passed where a binding names no argument.
    void invoke(const ActionArg& value = {});
    std::vector<std::string> bindingTexts; // as written in the template
    std::vector<Binding> bindings;         // resolved when the template is instanced

private:
    struct Listener {
        std::shared_ptr<LifeBlock> owner;
        bool owned;
        ActionFn fn;
    };
    std::vector<Listener> _listeners;
};

class Describe {
public:
    virtual ~Describe() = default;
    virtual void field(const char* name, bool& value) = 0;
    virtual void field(const char* name, int& value) = 0;
    virtual void field(const char* name, float& value) = 0;
    virtual void field(const char* name, double& value) = 0;
    virtual void field(const char* name, std::string& value, FieldKind kind = FieldKind::Plain) = 0;
    virtual void field(const char* name, Vec2& value) = 0;
    virtual void field(const char* name, Vec3& value) = 0;
    virtual void field(const char* name, Color& value) = 0;
    virtual void field(const char* name, std::vector<int>& value) = 0;
    virtual void field(const char* name, std::vector<float>& value) = 0;
    virtual void field(const char* name, std::vector<std::string>& value, FieldKind kind = FieldKind::Plain) = 0;
    virtual void choice(const char* name, int& value, std::initializer_list<const char*> names) = 0;
    virtual void ref(const char* name, RefBase& ref) = 0;
    virtual void refs(const char* name, RefListBase& refs) = 0;
    virtual void event(const char* name, Signal& signal) = 0;
    virtual void action(const char* name, ActionFn fn) = 0;

    template <typename E>
    requires std::is_enum_v<E>
    void choice(const char* name, E& value, std::initializer_list<const char*> names) {
        int raw = static_cast<int>(value);
        choice(name, raw, names);
        value = static_cast<E>(raw);
    }
    void action(const char* name, std::function<void()> fn) {
        action(name, ActionFn([fn = std::move(fn)](const ActionArg&) { fn(); }));
    }
};

// A Describe that ignores everything: a base for visitors that want only some of the calls.
class DescribeNothing : public Describe {
public:
    void field(const char*, bool&) override {}
    void field(const char*, int&) override {}
    void field(const char*, float&) override {}
    void field(const char*, double&) override {}
    void field(const char*, std::string&, FieldKind) override {}
    void field(const char*, Vec2&) override {}
    void field(const char*, Vec3&) override {}
    void field(const char*, Color&) override {}
    void field(const char*, std::vector<int>&) override {}
    void field(const char*, std::vector<float>&) override {}
    void field(const char*, std::vector<std::string>&, FieldKind) override {}
    void choice(const char*, int&, std::initializer_list<const char*>) override {}
    void ref(const char*, RefBase&) override {}
    void refs(const char*, RefListBase&) override {}
    void event(const char*, Signal&) override {}
    void action(const char*, ActionFn) override {}
    using Describe::action;
    using Describe::choice;
};

} // namespace wg
