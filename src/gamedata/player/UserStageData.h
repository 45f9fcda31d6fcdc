#pragma once
// The player's progress on the stage map (150 stages in three difficulties), in champion and infinity mode,
// the star boxes taken, and stamina with its refill timer. Keys are spent here too, on the item store's count.
#include "gamedata/player/records/StageData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class UserStageData {
public:
    UserStageData() = delete;

    static constexpr std::int32_t kStageCount = 150;
    static constexpr std::int32_t kStagesPerDifficulty = 50;

    static inline std::vector<StageData> _stageDataList; // position p holds stage p + 1
    static inline std::optional<StageData> _selectStage; // the stage of the next start; not saved
    static inline std::int32_t _selectDiff = 0;          // 0, 50 or 100: the first position of the difficulty's stages
    static inline std::int32_t _bestStageIdx = 0;
    static inline std::vector<std::int32_t> _starReward;
    static inline std::int32_t _starBugCheck = 0; // 1 once the star boxes were repaired
    static inline std::vector<std::int32_t> _champClearList;
    static inline std::int32_t _bossSelectIdx = 0;
    static inline std::int32_t _bossSelectDiff = 0;
    static inline std::int32_t _ifIdx = 0;
    static inline std::int32_t _ifBsetIdx = 0;
    static inline std::int32_t _ifReward = 0;
    static inline std::int32_t _mapTutorial = 0;
    static inline std::int32_t _mapInfoPopup = 0;
    static inline std::int32_t _newIcon = 0;
    static inline std::int32_t _champNewIcon = 0;
    static inline std::int32_t _staminaCnt = 0;
    static inline std::int32_t _staminaMax = 0;        // from the data; not saved
    static inline std::int32_t _staminaReloadTime = 0; // seconds per stamina, from the data; not saved
    static inline std::int32_t _staminaEndTime = 0;    // when the next stamina refills; -1 for none
    static inline std::string _mapName;                // the battle background in use; not saved

    static void Init();
    static void SaveData();
    // The record of stage idx; null when there is none.
    static StageData* GetStageData(std::int32_t idx);
    // Cleared stages among the fifty from list position `start`.
    static std::int32_t GetClearStarCnt(std::int32_t start);
    static void AddStamina(std::int32_t cnt);
    // Does nothing when the stamina is short; callers check first.
    static void UseStamina(std::int32_t cnt);
    static void AddKey(std::int32_t cnt);
    static void UseKey(std::int32_t cnt);
};
