#include "services/StoreVersion.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr size_t kPartCount = 3;

// The characters that end a line for the page's pattern, which may not run across lines.
size_t lineEnd(std::string_view text, size_t from) {
    size_t end = text.find_first_of("\r\n", from);
    for (std::string_view separator : {std::string_view("\xE2\x80\xA8"), std::string_view("\xE2\x80\xA9")})
        end = std::min(end, text.find(separator, from));
    return end;
}

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

std::optional<std::array<int, 3>> StoreVersion::parts(std::string_view version) {
    std::array<int, 3> out{0, 0, 0};
    size_t start = 0;
    for (size_t i = 0; i < kPartCount && start <= version.size(); ++i) {
        size_t dot = version.find('.', start);
        std::optional<int> part = wholeNumber(version.substr(start, dot == std::string_view::npos ? dot : dot - start));
        if (!part) return std::nullopt;
        out[i] = *part;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return out;
}

std::optional<int> StoreVersion::compare(std::string_view installed, std::string_view store) {
    auto mine = parts(installed), theirs = parts(store);
    if (!mine || !theirs) return std::nullopt;
    for (size_t i = 0; i < kPartCount; ++i)
        if ((*mine)[i] != (*theirs)[i]) return (*mine)[i] < (*theirs)[i] ? -1 : 1;
    return 0;
}

// As a lazy pattern would: the first `before`, then the nearest `after` on its line. When that line has none, no
// later `before` on it has one either, so the search goes on from the next line.
std::optional<std::string> StoreVersion::find(std::string_view page, std::string_view before, std::string_view after) {
    if (before.empty() || after.empty()) return std::nullopt;
    for (size_t at = page.find(before); at != std::string_view::npos;) {
        size_t from = at + before.size();
        size_t end = std::min(lineEnd(page, from), page.size());
        size_t close = page.substr(0, end).find(after, from);
        if (close != std::string_view::npos) {
            std::string version(page.substr(from, close - from));
            std::erase(version, ' ');
            return version;
        }
        if (end == page.size()) break;
        at = page.find(before, end);
    }
    return std::nullopt;
}
