#pragma once
// The game's localisation as the engine's labels see it: a hook from a text id to its words in the current
// language, and a count of language changes, so that every label with an id looks its words up again.
#include <cstdint>
#include <functional>
#include <string>

namespace wg {

class TextLookup {
public:
    using Fn = std::function<std::string(const std::string& textId)>;
    // Replaces the hook (and counts as a change of language).
    static void set(Fn lookup);
    static void languageChanged();
    static uint64_t generation();
    // The words for `textId`; the id itself while no hook is set, so that a missing one shows.
    static std::string find(const std::string& textId);
};

// A label's words: its own literal text, or, while it has a text id, what the lookup gives for that id (looked up
// again only when the id or the language changed).
struct LabelText {
    std::string text;
    std::string textId;

    const std::string& shown() const;

private:
    mutable std::string _lookedUp;
    mutable std::string _lookedUpId;
    mutable uint64_t _generation = 0;
    mutable bool _valid = false;
};

} // namespace wg
