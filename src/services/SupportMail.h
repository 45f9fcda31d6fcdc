#pragma once
// The mail to support: a mailto link with the player's and the machine's facts, opened by the device's mail
// program, and the alert shown when no support address is set.
#include <string>
#include <string_view>

// What the support mail tells about the player and the machine.
struct SupportMailFacts {
    std::string deviceModel, deviceOs, gameVersion, userId, adsId, nickname;
};

namespace Util {

// Opens the device's mail program with a message to support (a review when bReviewType is set).
void SendMailEvent(bool bReviewType);
// The short alert of a link whose address is not set: the player learns why nothing opens.
void ShowLinkNotSet();
std::string supportMailLink(std::string_view address, bool bReviewType, const SupportMailFacts& facts);
// The facts of this player and machine that the mail lists.
SupportMailFacts supportMailFacts();
// Percent-encoding for a URL query: UTF-8 bytes, unreserved characters kept, a blank as "%20".
std::string percentEncode(std::string_view text);

} // namespace Util
