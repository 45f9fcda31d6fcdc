#include "check-content/ContentUse.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace checks {

namespace {

// Longer quoted strings are sentences or markup, never a name or the frame of one.
constexpr size_t kLongestName = 100;
// The holes of a pattern, as the code's formatting writes them.
constexpr std::string_view kPlaceholders[] = {"{0}", "{}"};
// How many patterns may nest: "ui/icontown/" + ("Icon_" + a building's name).
constexpr int kNesting = 1;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Reads a quoted string that starts at `at` (just after its quote) and moves `at` past its closing quote.
std::string readQuoted(const std::string& s, size_t& at) {
    std::string out;
    while (at < s.size() && s[at] != '"' && s[at] != '\n') {
        if (s[at] == '\\' && at + 1 < s.size()) ++at;
        out += s[at++];
    }
    ++at;
    return out;
}

// Skips a comment that starts at `at`, if one does; true when it did.
bool skipComment(const std::string& s, size_t& at) {
    if (s.compare(at, 2, "//") == 0) {
        at = s.find('\n', at);
        if (at == std::string::npos) at = s.size();
        return true;
    }
    if (s.compare(at, 2, "/*") == 0) {
        at = s.find("*/", at + 2);
        at = at == std::string::npos ? s.size() : at + 2;
        return true;
    }
    return false;
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool isCode(const fs::path& file) { return file.extension() == ".cpp" || file.extension() == ".h"; }
bool isContent(const fs::path& file) { return file.extension() == ".json" || file.extension() == ".jsonc"; }

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, '\t')) {
        if (!cell.empty() && cell.back() == '\r') cell.pop_back();
        cells.push_back(cell);
    }
    return cells;
}

} // namespace

std::vector<std::string> quotedStrings(const std::string& source) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < source.size()) {
        if (skipComment(source, at)) continue;
        char c = source[at++];
        if (c == '\'') { // a character literal, which may hold a quote
            if (at < source.size() && source[at] == '\\') ++at;
            at = std::min(source.find('\'', at + 1), source.size()) + 1;
        } else if (c == '"') {
            out.push_back(readQuoted(source, at));
        }
    }
    return out;
}

void ContentUse::addFrame(const std::string& text) {
    auto add = [this](std::string prefix, std::string suffix) {
        _prefixes.insert(prefix);
        _suffixes.insert(suffix);
        _frames.emplace(std::move(prefix), std::move(suffix));
    };
    for (std::string_view placeholder : kPlaceholders) {
        if (size_t hole = text.find(placeholder); hole != std::string::npos) {
            add(text.substr(0, hole), text.substr(hole + placeholder.size()));
            return;
        }
    }
    add(text, "");
    add("", text);
}

void ContentUse::addQuoted(const std::string& text) {
    if (text.empty() || text.size() > kLongestName) return;
    _names.insert(text);
    _words.insert(text);
    _words.insert(lower(text));
    addFrame(text);
}

void ContentUse::addCell(const std::string& text) {
    if (text.empty() || text.size() > kLongestName) return;
    _names.insert(text);
    _words.insert(text);
    _words.insert(lower(text));
}

void ContentUse::collectTextIds(const std::string& source) {
    // A text id as the code hands it to the lookup: the lookup's argument, or a constant named for a text.
    static const std::regex lookup(R"re(getText\(\s*"([^"]+)"\s*\))re");
    static const std::regex constant(
        R"re(\bk\w*(?:TextId|Text|Alert|Title|TitleId)\s*=\s*"([A-Za-z][A-Za-z0-9]*_[A-Za-z0-9_]*[A-Za-z0-9])")re");
    for (const std::regex* form : {&lookup, &constant})
        for (std::sregex_iterator it(source.begin(), source.end(), *form), end; it != end; ++it)
            _textIdsOfCode.insert((*it)[1].str());
}

void ContentUse::scanFolder(const fs::path& folder, bool code) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& file = entry.path();
        if (!entry.is_regular_file() || (code ? !isCode(file) : !isContent(file))) continue;
        std::string source = readFile(file);
        for (const std::string& text : quotedStrings(source)) {
            addQuoted(text);
            if (code) _codeStrings.insert(text);
        }
        if (code) collectTextIds(source);
    }
}

void ContentUse::scanTables(const fs::path& folder) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".tsv") continue;
        // The string table holds the texts themselves; its ids are what is asked about, not uses.
        if (entry.path().stem() == "StringTableDt") continue;
        std::ifstream in(entry.path());
        std::string line;
        std::getline(in, line); // the header
        while (std::getline(in, line))
            for (const std::string& cell : splitTabs(line)) addCell(cell);
    }
}

bool ContentUse::used(const std::string& name) const { return _names.contains(name) || built(name, kNesting); }

bool ContentUse::built(const std::string& name, int nesting) const {
    for (size_t start = 0; start < name.size(); ++start) {
        std::string prefix = name.substr(0, start);
        if (!_prefixes.contains(prefix)) continue;
        for (size_t end = start + 1; end <= name.size(); ++end) {
            std::string suffix = name.substr(end);
            if (!_suffixes.contains(suffix) || !_frames.contains({prefix, suffix})) continue;
            std::string word = name.substr(start, end - start);
            if (_words.contains(word) || (nesting > 0 && built(word, nesting - 1))) return true;
        }
    }
    return false;
}

std::vector<std::string> placeholders(const std::string& text) {
    // The number forms ("{0}", "{1:F1}"), printf forms, and rich text tags: whatever the formatting replaces or
    // reads must stand in both languages.
    static const std::regex form(R"(\{\d+(?::[^}]*)?\}|%[-+0-9.]*[dsfi]|</?(?:color|size|b)(?:=[^>]*)?>)");
    std::vector<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), form), end; it != end; ++it) found.push_back(it->str());
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace checks
