#pragma once
// The game's static state: the asset dictionaries, the character rows by kind, the text table, the game status
// and mode and the match flags, with a few small operations that many screens and units share. Everything here
// lives for the process; the start values below are those at process start.
#include "foundation/GameEnums.h"
#include "foundation/Prefabs.h"

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace wg {
class Image;
class Object;
class SkeletonData;
class ToggleGroup;
struct SpriteFrame;
} // namespace wg

class CONEntity;
struct CharacterBasicDt;
struct CharacterGrowthDt;
struct CHECK_AUTH_INTERSTITIAL;

// Texts are looked up by views of their ids, without making a string each time.
struct TextIdHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
};
using TextTable = std::unordered_map<std::string, std::string, TextIdHash, std::equal_to<>>;

class Global {
public:
    Global() = delete;

    // Assets. Templates are held by name; sprites and skeletons are owned by their libraries for the process.
    static inline std::map<ePrefabs, std::string> _prefabDic;
    static inline std::unordered_map<std::string, const wg::SpriteFrame*> _sprDic;
    static inline std::unordered_map<std::string, const wg::SkeletonData*> _skelBldgDic;
    static inline std::unordered_map<std::string, const wg::SkeletonData*> _SSdDic;

    // Rebuilt on every load of the main scene. The rows are shared with their table, so a row outlives a reload.
    static inline std::map<ePrefabs, std::shared_ptr<const CharacterBasicDt>> _charBasicDtDic;
    static inline std::map<ePrefabs, std::shared_ptr<const CharacterGrowthDt>> _charGrowthDtDic;
    static inline TextTable _textDic; // text id -> text

    static inline eNowGameMode _nowGameMode = eNowGameMode::None;
    static inline eGameStatus _gameStat = eGameStatus::None;
    static inline bool _bDuringStage = false;
    static inline bool _bDuringChampMode = false;
    static inline bool _bFirstPolicyRev = false;

    static inline wg::Weak<wg::Image> _blackPannel; // the root canvas's full-screen fade panel
    static inline wg::Vec3 _wpIconPos;              // world position of the WP gauge icon
    static inline std::int32_t _entityIdNumber = 0;
    // The server's interstitial rules by key ("1" to "4"); nothing fills it, so every rule reads as absent.
    static inline std::map<std::string, std::shared_ptr<const CHECK_AUTH_INTERSTITIAL>> _intstConditionDic;

    // The text of an id in the current language; the empty text for an id that the table lacks.
    static const std::string& getText(std::string_view id);

    // The upward speed that brings a ballistic shot back to its starting height at targetX: with the gravity
    // of -100 this is 50 x horizontal distance / horizontal speed. The speed must not be 0.
    static float getYvel(float targetX, float myX, float xVelocity);

    // An object of the kind from the battle's pool, at the position's x and y with z 1; null while there is no
    // pool (outside a lobby).
    static CONEntity* playParticle(ePrefabs kind, wg::Vec3 position);
    // A WP pickup from the battle's pool 1.5 below the point, with its life timer running, unless the field holds
    // its most pickups already; nothing while there is no pool.
    static void genWPObj(wg::Vec3 position);
    // Whether the target stands on the field side of that side's castle: at or right of Team1's, at or left of
    // Team2's. False while the side has no castle; only the two sides are meaningful.
    static bool bInsideOfBaseWithOppoTeam(eTeam oppoTeam, const CONEntity& target);

    // Enhance stones paid by a return at the current wave (see returnStones).
    static double GetReturnStoneNum();
    // w x basic x (w / divide + 1) with a whole-number division; saturates instead of wrapping past 32 bits,
    // and a divide of 0 counts as no growth with the wave (a bad row must not crash the return).
    static std::int32_t returnStones(std::int32_t wave, std::int32_t basic, std::int32_t divide);

    // value x 100 / total, rounded to `places` decimals, halves to even.
    static double GetPercentage(double value, double total, int places);

    // The object of the group's first switched-on toggle; null when none is on.
    static wg::Object* GetActiveToggle(const wg::ToggleGroup& group);
};

// Conversions between a worker hut's row name and its worker type.
class GlobalEnum {
public:
    GlobalEnum() = delete;
    // "bldg_workerhut_01" JewelWorker, "_02" GoldWorker, "_03" WoodWorker, anything else None.
    static eWorkerType ReplaceWorkerType(std::string_view indexName);
    // The reverse; the empty text for None and Enhance.
    static std::string ReplaceWorkerString(eWorkerType type);
};
