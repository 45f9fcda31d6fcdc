#pragma once
// Small shared operations: the meta game's clock, duration and number texts, delayed calls, the storage and
// item-slot rules, a weighted random pick, list shuffling, a camera shake and the support mail. The rules that
// read the player's state have a pure form beside them that tests call without a save.
#include "foundation/ItemEnums.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wg {
class Animator;
class Component;
} // namespace wg

struct Item;

// What the support mail tells about the player and the machine.
struct SupportMailFacts {
    std::string deviceModel, deviceOs, gameVersion, userId, adsId, nickname;
};

class Util {
public:
    Util() = delete;

    static constexpr float B_NUM = 1'000'000'000;
    static constexpr float M_NUM = 1'000'000;
    static constexpr float K_NUM = 1'000;
    static constexpr int kItemSlotCount = 145;

    // Seconds since 1970 of the device's local wall time, counted as if it were UTC. All timers of the meta
    // game hold times of this clock.
    static std::int32_t GetUnixTime();
    static int GetTimeHour(); // 0 to 23, local

    // "1h2m5s" (or with the Korean unit words); "0s" for 0 and the empty text below 0.
    static std::string GetReplaceTime(std::int32_t seconds);
    static std::string GetReplaceTime(std::int32_t seconds, bool korean);
    // "1:2:5": days and hours only when there are any; "0:0" for 0 or less.
    static std::string GetReplaceTime2(std::int32_t seconds);
    // "01:02:05", each number at least two digits; "MAX" for 0 or less.
    static std::string GetReplaceTime3(std::int32_t seconds);

    // "1.5M", "2.0B" above a million or a billion (one decimal, halves to even); else the whole number.
    static std::string GetNumberByKMBT(double value);
    // "0" for 0, else as GetNumberByKMBT (no group separators).
    static std::string GetThousandCommaText(double value);
    // A health as every screen writes it: its whole part, never below 0, in the short form of GetNumberByKMBT, so
    // that a gate of 317.6 reads 317 in the lobby and in the battle alike.
    static std::string GetHpText(double hp);

    // "KOR" or "ENG": the language of the texts.
    static std::string GetSystemLanguage();

    // Calls the action after this many seconds of game time: as a routine of the component (it ends with the
    // component), or, without one, on the shared scheduler.
    static void CallFuncAfterTime(float seconds, std::function<void()> action, wg::Component* component = nullptr);
    // As a routine of the component: waits until the animator has left its current state and the new state has
    // played to its end, then calls the action; at once without an animator (or once the animator is gone).
    static void CallFuncAfterChangedAnimEnd(wg::Component& component, wg::Animator* animator,
                                            std::function<void()> action);
    // Stops every routine of the component and every routine of the shared scheduler.
    static void CallStopAllCoroutine(wg::Component& component);
    // Starts a routine on the shared scheduler: it belongs to no object.
    static void startShared(wg::Routine routine);

    // Box storage: the player's base count plus the bought extensions times the extension size.
    static std::int32_t GetBoxStorageCnt();
    // Which resource stores are full, as bits: 2 wood, 1 jewels; full is at or above the wallet's capacity.
    static std::int32_t GetStorageMaxCheck();
    static std::int32_t storageFullBits(std::int32_t wood, std::int32_t jewel, std::int32_t capacity);
    // The lowest slot 0 to 144 that no item uses; 0 when all are used.
    static std::int32_t GetItemSlotNo(const std::vector<Item>& items);
    // The stat range of the item's equipment row for its rating; empty for another rating or no row.
    static std::vector<float> GetItemEqStatRange(const Item& item);
    static wg::Color GetRatingTextColor(eRating rating, bool whiteNormal, int tier);
    // The next stage limit, by whether stages 50 and 100 are cleared.
    static std::int32_t GetNextStageRimitIdx();
    static std::int32_t nextStageLimit(const std::vector<std::int32_t>& limits, bool clear50, bool clear100);
    // n + (n+1) + ... + m, in single precision as the balance data was tuned; the whole-number form truncates.
    static double GetSumNfromM(double n, double m);
    static std::int32_t GetSumNfromM(std::int32_t n, std::int32_t m);
    // The name part of an asset's description "name (type)": the text up to its first blank.
    static std::string GetFileName(std::string_view description);

    // An index picked by weights that sum to 1 (see the source for the boundaries); 0 when none qualifies.
    static std::int32_t GetRandomRange(const std::vector<float>& weights);
    static std::int32_t GetRandomRange(const std::vector<float>& weights, float r);
    // Shuffles in place from the last element down, with the game's seeded generator.
    template <class T> static void ShuffleList(std::vector<T>& list) {
        if (list.size() < 2) return;
        for (std::size_t i = list.size(); i-- > 0;) {
            auto j = static_cast<std::size_t>(wg::Random::range(0, static_cast<int>(i) + 1));
            std::swap(list[i], list[j]);
        }
    }

    // Shakes the main camera for `duration` seconds after `wait` (half a second unless said), then puts it back.
    // Its caller starts it.
    static wg::Routine earthQuake(float duration, float wait = kQuakeWait);
    static constexpr float kQuakeWait = 0.5f;

    // Opens the device's mail program with a message to support (a review when bReviewType is set).
    static void SendMailEvent(bool bReviewType);
    // The short alert of a link whose address is not set: the player learns why nothing opens.
    static void ShowLinkNotSet();
    static std::string supportMailLink(std::string_view address, bool bReviewType, const SupportMailFacts& facts);
    // The facts of this player and machine that the mail lists.
    static SupportMailFacts supportMailFacts();
    // Percent-encoding for a URL query: UTF-8 bytes, unreserved characters kept, a blank as "%20".
    static std::string percentEncode(std::string_view text);

private:
    static inline std::string _nSb; // reused by the number texts that counters call every frame
};
