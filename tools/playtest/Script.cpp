/*
 * Turns the text of a script into a list of steps, or into the number and message of its first
 * wrong line. Each line is trimmed and its first word looked up in a table. The remainder goes to
 * one function that checks it and stores it in the step's fields. Nothing here touches the game,
 * so names of objects are not checked.
 */
#include "playtest/Script.h"

#include <charconv>
#include <sstream>

namespace wg::playtest {

namespace {

constexpr double kDefaultUntilSeconds = 10;

// Carriage returns count as blanks, so a script with Windows line ends parses the same.
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string{} : s.substr(a, b - a + 1);
}

// The whole text must be a number from zero up: "5s" fails because parsing stops before the end.
bool toNumber(const std::string& text, double& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size() && out >= 0;
}

// Splits off the first word; the rest keeps its inner blanks (texts may hold them).
std::pair<std::string, std::string> firstWord(const std::string& s) {
    // Only a space separates words, so a tab between them stays inside the word. Extra spaces
    // after the first word are trimmed away.
    size_t space = s.find(' ');
    if (space == std::string::npos) return {s, {}};
    return {s.substr(0, space), trim(s.substr(space + 1))};
}

struct Grammar {
    const char* word;
    StepKind kind;
};
constexpr Grammar kWords[] = {{"wait", StepKind::Wait},     {"until", StepKind::Until},       {"tap", StepKind::Tap},
                              {"drag", StepKind::Drag},     {"type", StepKind::Type},         {"back", StepKind::Back},
                              {"away", StepKind::Away},     {"expect", StepKind::Expect},     {"tree", StepKind::Tree},
                              {"shot", StepKind::Shot},     {"monkey", StepKind::Monkey},     {"over", StepKind::Over},
                              {"labels", StepKind::Labels}, {"campaign", StepKind::Campaign}, {"home", StepKind::Home},
                              {"press", StepKind::Press},   {"absent", StepKind::Absent}};

// A text may stand in double quotes, so that it can begin or end with a space.
std::string unquoted(const std::string& text) {
    // The length check keeps a lone quote from counting as both ends.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
    return text;
}

// Returns nothing on success, else the complaint that parseScript puts after the step's word.
std::optional<std::string> fill(Step& step, const std::string& rest) {
    auto [first, tail] = firstWord(rest);
    switch (step.kind) {
    case StepKind::Wait:
    case StepKind::Away:
    case StepKind::Home:
        if (!tail.empty() || !toNumber(first, step.seconds)) return "wants SECONDS";
        return std::nullopt;
    case StepKind::Until: {
        if (first.empty()) return "wants NAME [SECONDS [TEXT]]";
        step.name = first;
        step.seconds = kDefaultUntilSeconds;
        auto [seconds, text] = firstWord(tail);
        // A text can only follow a number: `until Title 5 "Hi "` gives 5 seconds and the text with
        // its last space, while `until Title Hi` is refused.
        if (!seconds.empty() && !toNumber(seconds, step.seconds)) return "wants NAME [SECONDS [TEXT]]";
        step.second = unquoted(text);
        return std::nullopt;
    }
    case StepKind::Tap:
    case StepKind::Press:
    case StepKind::Absent:
    case StepKind::Shot:
        if (first.empty() || !tail.empty()) return "wants one NAME";
        step.name = first;
        if (step.kind == StepKind::Shot && !step.name.ends_with(".png")) return "wants FILE.png";
        return std::nullopt;
    case StepKind::Drag:
    case StepKind::Over:
        // The tail is already trimmed, so a space left in it means a third word.
        if (first.empty() || tail.empty() || tail.find(' ') != std::string::npos) return "wants NAME NAME";
        step.name = first;
        step.second = tail;
        return std::nullopt;
    case StepKind::Type:
        if (rest.empty()) return "wants TEXT";
        // Takes the whole rest as it stands, so inner blanks are kept and quotes are typed too.
        step.name = rest;
        return std::nullopt;
    case StepKind::Expect:
        if (first.empty()) return "wants NAME TEXT";
        step.name = first;
        step.second = unquoted(tail);
        return std::nullopt;
    case StepKind::Back:
    case StepKind::Tree:
    case StepKind::Labels:
        if (!rest.empty()) return "takes nothing";
        return std::nullopt;
    case StepKind::Monkey: {
        double count = 0;
        if (!tail.empty() || !toNumber(first, count) || count < 1) return "wants COUNT";
        // The cast drops a fraction, so 2.9 becomes 2; the check for at least 1 comes first, so
        // the count can't end up as 0.
        step.count = static_cast<long>(count);
        return std::nullopt;
    }
    case StepKind::Campaign: {
        double wave = 0;
        if (!toNumber(first, wave) || wave < 1 || (!tail.empty() && tail != kNeverBuys))
            return std::string("wants WAVE [") + kNeverBuys + "]";
        step.count = static_cast<long>(wave);
        // Left empty when no mode is given.
        step.name = tail;
        return std::nullopt;
    }
    }
    return "unknown step";
}

} // namespace

Parsed parseScript(const std::string& source) {
    Parsed parsed;
    std::istringstream in(source);
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        // Counted before blank lines and comments are skipped, so errors name the line as an
        // editor shows it.
        ++line;
        std::string text = trim(raw);
        if (text.empty() || text.starts_with('#')) continue;
        auto [word, rest] = firstWord(text);
        const Grammar* grammar = nullptr;
        for (auto& g : kWords)
            if (word == g.word) grammar = &g;
        if (!grammar) {
            parsed.error = ParseError{line, "unknown step '" + word + "'"};
            return parsed;
        }
        Step step{grammar->kind, line, text};
        if (auto problem = fill(step, rest)) {
            // For `wait x` the message reads "wait wants SECONDS". Steps read before the error
            // stay in the result, so a caller must look at the error first.
            parsed.error = ParseError{line, word + " " + *problem};
            return parsed;
        }
        parsed.steps.push_back(std::move(step));
    }
    return parsed;
}

} // namespace wg::playtest
