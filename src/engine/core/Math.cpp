/*
 * Reads hex colour text into channels from 0 to 1, and writes the result only once the whole text
 * has proved valid.
 */
#include "engine/core/Math.h"

#include <cstring>

namespace wg {

namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

bool parseColor(const char* text, Color& out) {
    if (!text || text[0] != '#') return false;
    size_t len = std::strlen(text + 1);
    if (len != 3 && len != 6 && len != 8) return false;
    int digits[8] = {};
    for (size_t i = 0; i < len; ++i)
        if ((digits[i] = hexDigit(text[1 + i])) < 0) return false;
    auto channel = [&](size_t i) {
        // Times 17 doubles a short digit: 8 becomes 136, the same as 88 in the long form.
        return len == 3 ? (digits[i] * 17) / 255.0f : (digits[2 * i] * 16 + digits[2 * i + 1]) / 255.0f;
    };
    out = {channel(0), channel(1), channel(2), len == 8 ? channel(3) : 1.0f};
    return true;
}

} // namespace wg
