#pragma once
// The rules of the version check, without a screen: reading a version of up to three dot-separated whole
// numbers, comparing the installed version with the store's, and finding the store's version in a store page.
#include <array>
#include <optional>
#include <string>
#include <string_view>

class StoreVersion {
public:
    StoreVersion() = delete;

    // What a store page holds around its version: the details page, and the other platform's lookup reply.
    static constexpr std::string_view kPageBefore = "softwareVersion\">";
    static constexpr std::string_view kPageAfter = "</div>";
    static constexpr std::string_view kLookupBefore = "\"version\":\"";
    static constexpr std::string_view kLookupAfter = "\",";

    // "1.2" reads as 1, 2, 0: a missing part counts as 0, parts past the third are not read. Nothing when a part
    // is not a whole number: such a version is unreadable.
    static std::optional<std::array<int, 3>> parts(std::string_view version);
    // Below 0 when the installed version is older than the store's (an update is offered), 0 when equal, above 0
    // when newer. Nothing when either is unreadable.
    static std::optional<int> compare(std::string_view installed, std::string_view store);
    // The text between `before` and the first `after` that follows it on the same line, with every blank removed;
    // the first place where both stand. Nothing when the page has no such place.
    static std::optional<std::string> find(std::string_view page, std::string_view before, std::string_view after);
};
