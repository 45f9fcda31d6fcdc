#pragma once
// Weak handles: whatever outlives a frame (registry slots, targets, listeners, tweens, callbacks) holds a Weak<T>,
// which reads empty once its object is gone. Using an empty handle is a clear error, never undefined behaviour.
#include "engine/core/Check.h"

#include <memory>
#include <string>
#include <typeinfo>

namespace wg {

class Tracked;

struct LifeBlock {
    Tracked* target = nullptr;
};

// Base of everything a Weak can point at. Not copyable: a copy would be a different life.
class Tracked {
public:
    Tracked() : _life(std::make_shared<LifeBlock>(LifeBlock{this})) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { _life->target = nullptr; }
    const std::shared_ptr<LifeBlock>& life() const { return _life; }

private:
    std::shared_ptr<LifeBlock> _life;
};

template <typename T> class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : _life(target ? target->life() : nullptr), _ptr(target) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Weak(const Weak<U>& other) : Weak(other.get()) {}

    // The pointer is kept beside the life block, so that no cast is needed (and T may be incomplete here).
    T* get() const { return _life && _life->target ? _ptr : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    bool expired() const { return get() == nullptr; }
    T* operator->() const { return &checked(); }
    T& operator*() const { return checked(); }
    bool operator==(const Weak& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    void reset() {
        _life.reset();
        _ptr = nullptr;
    }

private:
    T& checked() const {
        T* target = get();
        if (!target) fail(std::string("used an empty handle to ") + typeid(T).name());
        return *target;
    }
    std::shared_ptr<LifeBlock> _life;
    T* _ptr = nullptr;
};

} // namespace wg
