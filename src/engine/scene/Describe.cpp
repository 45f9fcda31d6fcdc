/*
 * Converts action arguments and delivers signals to bound actions and listeners, skipping those
 * whose target or owner has died.
 */
#include "engine/scene/Describe.h"

#include <algorithm>

namespace wg {

int actionInt(const ActionArg& arg, int fallback) {
    if (auto* i = std::get_if<int>(&arg)) return *i;
    // The cast drops the fraction: 2.9 gives 2 and -2.9 gives -2.
    if (auto* f = std::get_if<float>(&arg)) return static_cast<int>(*f);
    if (auto* b = std::get_if<bool>(&arg)) return *b ? 1 : 0;
    return fallback;
}

std::string actionText(const ActionArg& arg) {
    if (auto* s = std::get_if<std::string>(&arg)) return *s;
    if (auto* i = std::get_if<int>(&arg)) return std::to_string(*i);
    // Floats, bools and an absent argument give empty text.
    return {};
}

void Signal::add(const Tracked* owner, std::function<void(const ActionArg&)> fn) {
    // `owned` tells a listener added without an owner, which is not dropped by invoke, from one
    // whose owner has died.
    _listeners.push_back({owner ? owner->life() : nullptr, owner != nullptr, std::move(fn)});
}

void Signal::add(const Tracked* owner, std::function<void()> fn) {
    add(owner, ActionFn([fn = std::move(fn)](const ActionArg&) { fn(); }));
}

void Signal::clearListeners() { _listeners.clear(); }

void Signal::invoke(const ActionArg& value) {
    auto boundNow = bindings; // a call may rebuild the screen that holds this signal
    for (auto& binding : boundNow)
        if (binding.target) binding.fn(binding.hasArg ? binding.arg : value);
    std::erase_if(_listeners, [](const Listener& l) { return l.owned && !l.owner->target; });
    // Listeners may add or clear others while running, so a copy is walked; each owner is checked
    // again because an earlier call may have destroyed it.
    auto listenersNow = _listeners;
    for (auto& listener : listenersNow)
        if (!listener.owned || listener.owner->target) listener.fn(value);
}

} // namespace wg
