/*
 * Converts bytes to Base64 text and back in groups of three bytes and four digits. Both directions
 * share one alphabet, from which the decode table is built at compile time, so the two cannot
 * disagree. Empty input gives an empty result either way.
 */
#include "gamedata/storage/Base64.h"

#include <array>

namespace wg::nrbf {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int notInAlphabet = -1;
constexpr std::size_t quad = 4;

constexpr std::array<int, 256> makeDecodeTable() {
    std::array<int, 256> table{};
    table.fill(notInAlphabet);
    // The cast keeps characters above 127 from becoming negative indexes where char is signed.
    for (std::size_t i = 0; i < alphabet.size(); ++i) table[static_cast<unsigned char>(alphabet[i])] = int(i);
    return table;
}
constexpr std::array<int, 256> decodeTable = makeDecodeTable();

} // namespace

std::string encodeBase64(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * quad);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t group = std::uint32_t(bytes[i]) << 16 | std::uint32_t(bytes[i + 1]) << 8 | bytes[i + 2];
        for (int shift = 18; shift >= 0; shift -= 6) text += alphabet[(group >> shift) & 0x3F];
    }
    std::size_t rest = bytes.size() - i;
    // Must come before the tail below, which reads bytes[i].
    if (rest == 0) return text;
    std::uint32_t group = std::uint32_t(bytes[i]) << 16 | (rest == 2 ? std::uint32_t(bytes[i + 1]) << 8 : 0);
    text += alphabet[(group >> 18) & 0x3F];
    text += alphabet[(group >> 12) & 0x3F];
    text += rest == 2 ? alphabet[(group >> 6) & 0x3F] : '=';
    text += '=';
    return text;
}

std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text) {
    if (text.size() % quad != 0) return std::nullopt;
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / quad * 3);
    for (std::size_t i = 0; i < text.size(); i += quad) {
        bool last = i + quad == text.size();
        // Padding counts in the last group alone, so an "=" anywhere else is looked up as a digit
        // and refused.
        std::size_t digits = last ? quad - padding : quad;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < quad; ++k) {
            int value = k < digits ? decodeTable[static_cast<unsigned char>(text[i + k])] : 0;
            if (value == notInAlphabet) return std::nullopt;
            group = group << 6 | std::uint32_t(value);
        }
        // One or two padding characters leave 4 or 2 bits of the last digit unused; encoders write them as zero.
        std::size_t byteCount = digits - 1;
        // The mask covers the bits below the whole bytes. "TQ==" decodes to 77, while "TR=="
        // leaves a 1 among the spare bits and is refused.
        if ((group & ((1u << (8 * (3 - byteCount))) - 1)) != 0) return std::nullopt;
        for (std::size_t k = 0; k < byteCount; ++k) bytes.push_back(std::uint8_t(group >> (16 - 8 * k)));
    }
    return bytes;
}

} // namespace wg::nrbf
