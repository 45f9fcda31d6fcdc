/*
 * Lets an address through to the desktop only after two tests, its form and then the presence of a
 * desktop. open() records the address before either test, so lastAsked() also shows the ones that
 * were turned away. The record is one string for the whole process, without a lock.
 */
#include "engine/platform/Links.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace wg::links {

namespace {

std::string& last() {
    static std::string url;
    return url;
}

// A dummy or offscreen video driver has no desktop to hand the address to.
bool hasDesktop() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL gives null while no video driver is initialised; that counts as no desktop.
    if (!driver) return false;
    std::string_view name(driver);
    return name != "dummy" && name != "offscreen";
}

} // namespace

bool allowed(const std::string& url) {
    constexpr std::array<std::string_view, 4> kSchemes = {"http://", "https://", "mailto:", "market://"};
    std::string lower = url.substr(0, 10);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // Taken as a signed char, a UTF-8 byte such as 0xC3 would be negative and pass for a control
    // character.
    bool control = std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
    return !control && std::any_of(kSchemes.begin(), kSchemes.end(),
                                   [&](std::string_view scheme) { return lower.starts_with(scheme); });
}

bool open(const std::string& url) {
    last() = url;
    if (!allowed(url)) {
        log().warn("links: refused an address of an unknown kind");
        return false;
    }
    if (!hasDesktop()) {
        log().info("links: no desktop to hand an address to"); // addresses may carry the player's facts
        return false;
    }
    return SDL_OpenURL(url.c_str()) == 0;
}

const std::string& lastAsked() { return last(); }

} // namespace wg::links
