#pragma once
// The stat model of one unit kind (castle, monster, troop, tower, hero or champion). It starts from the kind's
// basic row, adds growth per level, the attack bonus of the kind's town building, enhancement and the two
// reinforcement tracks, then the bonuses of the equipped items and jewels, the talents and the equipped skins
// that reach this unit, and answers the effective stats with the buffs of the moment added. Each battle unit owns
// one; the collection screens make their own for stats and previews.
//
// A computation also rewrites the account-wide item bonuses (`UserItemData::_itemBaseData`): they are cleared and
// refilled from what the computed unit receives, so they always hold the last unit computed.
#include "foundation/Prefabs.h"
#include "gamedata/player/records/sItemStat.h"
#include "gamedata/stats/sAttackPower.h"
#include "gamedata/stats/sDeltaStat.h"
#include "gamedata/stats/sReinforceStat.h"
#include "gamedata/tables/UnitRecords.h"

#include <string>
#include <string_view>

struct SuffixDt;

class MyCharacterData {
public:
    MyCharacterData() = default;
    // The kind's row at level 1, without enhancement or reinforcement.
    explicit MyCharacterData(std::string_view indexName);

    // Takes the first basic row of that name; keeps the current row when there is none.
    void getCharDB(std::string_view indexName);
    void initData(int level, int enhanceLv, int reinforce1Lv, int reinforce2Lv, ePrefabs kind);
    void initEnhancePower(int enhanceLevel, ePrefabs kind);
    // The castle's enhancement health.
    void initEnhanceHp(float enhanceLevel);
    // One reinforcement track by its kind's name; the members of other tracks keep their values.
    void initReinforceData(std::string_view kind, int level);
    void initItemData(ePrefabs kind);
    void SetAbilData(int ability, float value);
    // The display text of one reinforcement track; the empty text for None.
    std::string getReinforceStrData(std::string_view kind) const;

    const CharacterBasicDt& getBaseDt() const { return _baseDt; }
    const std::string& getUnitType() const { return _baseUnitType; }
    const std::string& getAttackType() const { return _baseAttackType; }
    float getRange() const;
    float getRangeEnd() const;
    float getAttackRange() const;
    float getMoveSpeed() const;
    // Pins the base move speed (the troop catapult stands whatever its row says).
    void setBaseMoveSpeed(float speed) { _baseMoveSpeed = speed; }
    int getAttackMaxCount() const;
    float getAttackDelay() const;
    float getAttackDelayRandom() const;
    float getAttackAfterDelay() const;
    float getAttackSpeed() const { return _myItemStat._itemAttackSpeed; }
    float getHP() const;
    float getAttackDamage() const;
    float getBaseAttackDamage() const;
    float getAttackDamageUi() const;
    float getEnhanceDamage() const { return _baseEnhanceDamage; }
    float getMagicDamage() const { return _baseMagicDamage + _myDeltaStat._deltaMagicDamage; }
    float getArmor() const { return _baseArmor + _myDeltaStat._deltaArmor; }
    float getMagicResist() const { return _baseMagicResist + _myDeltaStat._deltaMagicResist; }
    float getCriticalRate() const { return _baseCriticalRate + _myDeltaStat._deltaCriticalRate; }
    float getCriticalDamage() const { return _baseCriticalDamage + _myDeltaStat._deltaCriticalDamage; }
    float getHPRegen() const { return _baseHPRegen + _myDeltaStat._deltaHPRegen; }
    float getItemCoolTime() const { return _myItemStat._itemSkillCoolTime; }
    float getItemSkillDamage() const { return _myItemStat._itemSkillDamage; }
    float getItemSkillCost() const { return _myItemStat._itemSkillCost; }
    sAttackPower getAttackPower() const { return {getAttackDamage(), getMagicDamage()}; }

    // The battle code's buffs of the moment; never reset here.
    sDeltaStat _myDeltaStat;

    // Read by the battle and collection code as they stand.
    const sItemStat& itemStat() const { return _myItemStat; }
    ePrefabs kind() const { return _myKind; }

private:
    void copyBasics();
    void applyGrowth(int level, ePrefabs kind);
    void applyLabPenalties();
    void applyItems(std::string_view kindName);
    void applyJewels(std::string_view kindName);
    void applyTalents(std::string_view kindName);
    void applySkins(std::string_view kindName);
    // A bonus whose target row is missing reaches every unit.
    bool reaches(const SuffixDt* target, std::string_view kindName) const;

    CharacterBasicDt _baseDt;
    std::string _baseUnitType;
    std::string _baseAttackType;
    float _baseRange = 0;
    float _baseRangeEnd = 0;
    float _baseAttackRange = 0;
    float _baseMoveSpeed = 0;
    int _baseAttackMaxCount = 0;
    float _baseAttackDelay = 0;
    float _baseAttackDelayRandom = 0;
    float _baseAttackAfterDelay = 0;
    float _baseHP = 0;
    float _baseEnhanceHP = 0;
    float _baseAttackDamage = 0;
    float _baseEnhanceDamage = 0;
    float _minionUpgradeDamage = 0; // carried for the troop screens; nothing computes it yet
    float _baseMagicDamage = 0;
    float _baseArmor = 0;
    float _baseMagicResist = 0;
    float _baseCriticalRate = 0;
    float _baseCriticalDamage = 0;
    float _baseHPRegen = 0;
    sReinforceStat _myReinforceStat;
    sItemStat _myItemStat;
    ePrefabs _myKind = ePrefabs::None;
};
