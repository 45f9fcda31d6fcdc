#pragma once
// Base64 text of stored byte streams: the standard alphabet, "=" padding and no line breaks. Decoding is strict,
// so that a damaged value is reported rather than read as different bytes.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wg::nrbf {

std::string encodeBase64(std::span<const std::uint8_t> bytes);

// None for text that no encoder writes: a length that is not a multiple of four, a character outside the
// alphabet (white space included), padding anywhere but at the end, or padding bits that are not zero.
std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text);

} // namespace wg::nrbf
