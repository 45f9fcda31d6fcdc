#pragma once
// Which named things (texts, sprites, clips, skeletons) the game can reach. A name counts as used when a quoted
// string of the code or of a content file names it, when a table cell names it, or when the code builds it from a
// pattern: a quoted prefix, suffix or "{0}" form joined with a word that a table, the code or a number supplies
// (the hero's name in "UI_Hero_Name_{0}", a table's index after "UI_Tutorial_WaveClear").
#include <filesystem>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace checks {

// The quoted strings of C++ or JSON text, in order, with their escapes undone; comments are skipped.
std::vector<std::string> quotedStrings(const std::string& source);

class ContentUse {
public:
    // A quoted string of the code or the content: a name in itself and the frame of a pattern.
    void addQuoted(const std::string& text);
    // A table cell: a name in itself and a word that fills patterns.
    void addCell(const std::string& text);
    // Reads every C++ file below `folder` (the code) or every JSON file (the content).
    void scanFolder(const std::filesystem::path& folder, bool code);
    // Reads the cells of every table below `folder`; the string table's own id columns name nothing.
    void scanTables(const std::filesystem::path& folder);

    bool used(const std::string& name) const;
    // The ids that the code passes to the text lookup as they stand, for the check that each has a text.
    const std::set<std::string>& textIdsOfCode() const { return _textIdsOfCode; }
    // The code's quoted strings as they stand, for the check that a path it names exists.
    const std::set<std::string>& codeStrings() const { return _codeStrings; }

private:
    void addFrame(const std::string& text);
    // Whether a pattern makes the name, its word filled by a table, the code or (nesting) another pattern.
    bool built(const std::string& name, int nesting) const;
    void collectTextIds(const std::string& source);

    std::unordered_set<std::string> _names;                // named as they stand
    std::unordered_set<std::string> _words;                // what fills a pattern
    std::set<std::pair<std::string, std::string>> _frames; // prefix and suffix around a filled word
    std::unordered_set<std::string> _prefixes, _suffixes;  // the frames' halves, for a quick refusal
    std::set<std::string> _textIdsOfCode;
    std::set<std::string> _codeStrings;
};

// The placeholders of a text ("{0}", "%d", rich text tags), sorted, so that two languages compare.
std::vector<std::string> placeholders(const std::string& text);

} // namespace checks
