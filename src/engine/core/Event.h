#pragma once
// An event with listeners that die with their owners: a listener added for an object is dropped, not called, once
// that object is gone.
#include "engine/core/Handle.h"

#include <functional>
#include <vector>

namespace wg {

template <typename... Args> class Event {
public:
    // `owner` may be null for a listener that lives as long as the event.
    void add(const Tracked* owner, std::function<void(Args...)> fn) {
        _listeners.push_back({owner ? owner->life() : nullptr, owner != nullptr, std::move(fn)});
    }
    void remove(const Tracked* owner) {
        std::erase_if(_listeners, [&](const Listener& l) { return l.owner && l.owner->target == owner; });
    }
    void clear() { _listeners.clear(); }
    bool empty() const { return _listeners.empty(); }

    // Listeners added during the call wait for the next one.
    void invoke(Args... args) {
        std::erase_if(_listeners, [](const Listener& l) { return l.owned && !l.owner->target; });
        auto snapshot = _listeners;
        for (auto& listener : snapshot)
            if (!listener.owned || listener.owner->target) listener.fn(args...);
    }

private:
    struct Listener {
        std::shared_ptr<LifeBlock> owner;
        bool owned;
        std::function<void(Args...)> fn;
    };
    std::vector<Listener> _listeners;
};

} // namespace wg
