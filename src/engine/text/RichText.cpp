#include "engine/text/RichText.h"

#include <charconv>

namespace wg {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr int kLargestSizeTag = 512; // canvas px; a larger number is a typo, shown as text

// The length of a UTF-8 sequence from its first byte; 0 for a byte that cannot start one.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return lead >= 0xC2 ? 2 : 0;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return lead <= 0xF4 ? 4 : 0;
    return 0;
}

// Decodes the sequence at `pos`; false (and nothing consumed) when it is broken, overlong or a surrogate.
bool decodeOne(std::string_view s, size_t& pos, char32_t& code) {
    auto lead = static_cast<unsigned char>(s[pos]);
    int length = sequenceLength(lead);
    if (length == 0 || pos + length > s.size()) return false;
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        auto next = static_cast<unsigned char>(s[pos + i]);
        if ((next & 0xC0) != 0x80) return false;
        value = (value << 6) | (next & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
    pos += length;
    code = value;
    return true;
}

// The open tags while a rich text is read: a closing tag ends the latest open tag of its kind.
struct TagState {
    std::vector<Color> colors;
    std::vector<int> sizes;
    int bold = 0;

    StyledChar style(char32_t code) const {
        StyledChar c{code, sizes.empty() ? 0 : sizes.back()};
        if (!colors.empty()) {
            c.color = colors.back();
            c.colored = true;
        }
        return c;
    }

    // Applies the tag between the angle brackets; false when it is not one of ours.
    bool apply(std::string_view tag) {
        if (tag == "b") return ++bold, true;
        if (tag == "/b") return bold > 0 ? (--bold, true) : false;
        if (tag == "/color") return colors.empty() ? false : (colors.pop_back(), true);
        if (tag == "/size") return sizes.empty() ? false : (sizes.pop_back(), true);
        if (tag.starts_with("color=#")) return openColor(tag.substr(6));
        if (tag.starts_with("size=")) return openSize(tag.substr(5));
        return false;
    }

    bool openColor(std::string_view hex) {
        if (hex.size() != 7 && hex.size() != 9) return false; // "#rgb" is not a tag form
        Color color;
        if (!parseColor(std::string(hex).c_str(), color)) return false;
        colors.push_back(color);
        return true;
    }

    bool openSize(std::string_view digits) {
        int size = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
        if (error != std::errc() || end != digits.data() + digits.size() || size <= 0 || size > kLargestSizeTag)
            return false;
        sizes.push_back(size);
        return true;
    }
};

} // namespace

void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

void parseRichText(std::string_view text, bool rich, std::vector<StyledChar>& out) {
    out.clear();
    TagState tags;
    for (size_t pos = 0; pos < text.size();) {
        if (rich && text[pos] == '<') {
            size_t close = text.find('>', pos + 1);
            // A tag never holds another '<': "a <b <b>" shows the first one.
            size_t nested = text.find('<', pos + 1);
            if (close != std::string_view::npos && (nested == std::string_view::npos || nested > close) &&
                tags.apply(text.substr(pos + 1, close - pos - 1))) {
                pos = close + 1;
                continue;
            }
        }
        char32_t code;
        if (!decodeOne(text, pos, code)) {
            code = kReplacement;
            ++pos;
        }
        out.push_back(tags.style(code));
    }
}

} // namespace wg
