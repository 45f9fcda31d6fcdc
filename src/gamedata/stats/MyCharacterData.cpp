/*
 * Derives a unit's stats in layers and combines them when asked. initData copies the basic row,
 * applies the level, then enhancement, which multiplies what the level step has just set, then
 * reinforcement and finally the bonuses of items, jewels, talents and skins. Those bonuses go
 * through SetAbilData, either into this object's item stats or into the account record that all
 * instances share. The getters add base, reinforcement, buff and item parts on each call, so a
 * change to _myDeltaStat shows without a new computation.
 */
#include "gamedata/stats/MyCharacterData.h"

#include "engine/core/Check.h"
#include "engine/core/Numbers.h"
#include "foundation/EnumNames.h"
#include "gamedata/player/UserData.h"
#include "gamedata/player/UserItemData.h"
#include "gamedata/player/UserSkinData.h"
#include "gamedata/player/UserTownData.h"
#include "gamedata/stats/AbilityBonus.h"
#include "gamedata/stats/BonusTargets.h"
#include "gamedata/stats/ReinforceTracks.h"
#include "gamedata/tables/DBLoader.h"

#include <cstdint>
#include <fmt/format.h>

namespace {

constexpr std::int32_t kFirstMonster = 1100;
constexpr std::int32_t kLastMonster = 1299;
constexpr std::string_view kChampionClass = "Champ";
constexpr float kStatPercent = 100;
// The account bonus that the first lab row takes away from champions.
constexpr int kVictoryStonesAbility = 31;

// Both ends belong to the range: 1100 and 1299 are monsters, 1300 is not.
bool isMonster(ePrefabs kind) { return enumValue(kind) >= kFirstMonster && enumValue(kind) <= kLastMonster; }

bool isTroop(ePrefabs kind) {
    return kind == ePrefabs::MinionHumanSword || kind == ePrefabs::MinionHumanBow ||
           kind == ePrefabs::MinionHumanBomb || kind == ePrefabs::MinionCatapult;
}

// A missing reinforcement name reads as no track; a name that is no track is bad data.
eReinforceKind reinforceKind(std::string_view name, std::string_view rowName) {
    if (name.empty()) return eReinforceKind::None;
    return parseEnumOrFail<eReinforceKind>(name, fmt::format("CharacterBasicDt {}", rowName));
}

float labUpgradeVal(const char* name) {
    RowRef<BldgDt> row = DBLoader::GetBldgData(name);
    if (!row) wg::fail(fmt::format("BldgDt: no row \"{}\" for the champions' lab penalty", name));
    return row->UpgradeVal;
}

// The first row with the name wins; null tells applyGrowth to leave the level stats alone.
const CharacterGrowthDt* growthRow(const std::string& indexName) {
    for (const CharacterGrowthDt& row : DBLoader::characterGrowthDts())
        if (row.IndexName == indexName) return &row;
    return nullptr;
}

} // namespace

// The row is loaded first because initData reads _baseDt from its first step on. Passing None as
// the kind then keeps that row in place.
MyCharacterData::MyCharacterData(std::string_view indexName) {
    getCharDB(indexName);
    initData(1, 0, 0, 0, ePrefabs::None);
}

// Only the raw row changes here. The _base stats taken from it keep their old values until
// initData runs.
void MyCharacterData::getCharDB(std::string_view indexName) {
    if (RowRef<CharacterBasicDt> row = DBLoader::GetCharacterBasicData(indexName)) _baseDt = *row;
}

// _baseDt must already hold the unit's row: the row of `kind` is loaded only in initItemData,
// after the base stats have been worked out. Growth has to precede enhancement, which is a share
// of the grown health and damage.
void MyCharacterData::initData(int level, int enhanceLv, int reinforce1Lv, int reinforce2Lv, ePrefabs kind) {
    copyBasics();
    applyGrowth(level, kind);
    initEnhancePower(enhanceLv, kind);
    initReinforceData(_baseDt.Reinforce1, reinforce1Lv);
    initReinforceData(_baseDt.Reinforce2, reinforce2Lv);
    initItemData(kind);
}

// These stats do not grow with the level. The copy also overwrites a speed set through
// setBaseMoveSpeed, so a pinned speed has to be set again after each initData.
void MyCharacterData::copyBasics() {
    _baseUnitType = _baseDt.UnitType;
    _baseAttackType = _baseDt.AttackType;
    _baseRange = _baseDt.Range;
    _baseRangeEnd = _baseDt.RangeEnd;
    _baseAttackRange = _baseDt.AttackRange;
    _baseMoveSpeed = _baseDt.MoveSpeed;
    _baseAttackMaxCount = _baseDt.AttackMaxCount;
    _baseAttackDelay = _baseDt.AttackDelay;
    _baseAttackDelayRandom = _baseDt.AttackDelayRandom;
    _baseAttackAfterDelay = _baseDt.AttackAfterDelay;
}

// Level 1 is the row as it stands; each level above adds one growth step. Without a growth row the level
// stats keep what they had.
void MyCharacterData::applyGrowth(int level, ePrefabs kind) {
    const CharacterGrowthDt* growth = growthRow(_baseDt.IndexName);
    if (!growth) return;
    // Widened before the subtraction so that even the lowest int cannot overflow.
    float g = static_cast<float>(std::int64_t{level} - 1);
    float buildingLevels = static_cast<float>(UserTownData::GetBaseAttackCnt(enumValue(kind)));
    float perBuildingLevel = UserTownData::GetBaseAttackValue(enumValue(kind));
    const CharacterBasicDt& b = _baseDt;
    _baseHP = b.HP + growth->PerHP * g;
    // The building raises only the row's damage, not the growth. With 100 damage, 0.1 per building
    // level, 3 building levels, 5 growth and unit level 4, this is 100 * 1.3 + 5 * 3 = 145.
    _baseAttackDamage = b.AttackDamage * (1 + perBuildingLevel * buildingLevels) + growth->PerAttackDamage * g;
    _baseMagicDamage = b.MagicDamage + growth->PerMagicDamage * g;
    _baseArmor = b.Armor + growth->PerArmor * g;
    _baseMagicResist = b.MagicResist + growth->PerMagicResist * g;
    _baseCriticalRate = b.CriticalRate + growth->PerCriticalRate * g;
    _baseCriticalDamage = b.CriticalDamage + growth->PerCriticalDamage * g;
    _baseHPRegen = b.HPRegen + growth->PerHPRegen * g;
}

// The gain is kept apart from the base value, so calling this again replaces it instead of piling
// up, and getAttackDamageUi can leave it out. A base damage of 200 with a factor of 0.05 at level
// 3 gains 200 * 0.15 = 30.
void MyCharacterData::initEnhancePower(int enhanceLevel, ePrefabs kind) {
    const ExtraValueDt& factors = DBLoader::extraValue();
    float e = static_cast<float>(enhanceLevel);
    if (isMonster(kind)) {
        _baseEnhanceHP = _baseHP * (factors.MonEnhanceHpVal * e);
        _baseEnhanceDamage = _baseAttackDamage * (factors.MonEnhanceAtkVal * e);
    } else if (isTroop(kind)) {
        // Outside the monster branch only damage is enhanced; _baseEnhanceHP is left as it stands.
        _baseEnhanceDamage = _baseAttackDamage * (factors.MinionEnhanceVal * e);
    } else {
        _baseEnhanceDamage = _baseAttackDamage * (factors.UnitEnhanceVal * e);
    }
}

// Uses the _baseHP of the moment, so it has to run after initData, and again when the level has
// changed the health.
void MyCharacterData::initEnhanceHp(float enhanceLevel) {
    _baseEnhanceHP = _baseHP * (DBLoader::extraValue().GateEnhanceVal * enhanceLevel);
}

void MyCharacterData::initReinforceData(std::string_view kind, int level) {
    setReinforceTrack(_myReinforceStat, reinforceKind(kind, _baseDt.IndexName), level);
}

// Unlike initReinforceData, an unknown name is not an error here: it gives the empty text.
std::string MyCharacterData::getReinforceStrData(std::string_view kind) const {
    std::optional<eReinforceKind> track = parseEnum<eReinforceKind>(kind);
    return track ? reinforceTrackText(_myReinforceStat, *track) : std::string{};
}

void MyCharacterData::initItemData(ePrefabs kind) {
    // The steps below only add to these records, so without clearing them a second call would
    // count the bonuses twice.
    _myItemStat.Clear();
    UserItemData::_itemBaseData.Clear();
    _myKind = kind;
    std::string_view kindName = enumName(kind);
    // Targets are matched against _baseDt, so the row must be in place before the steps below. The
    // _base stats are not copied again.
    if (!kindName.empty()) getCharDB(kindName); // "None" (-1) has no row: the current one stays
    if (_baseDt.Type == kChampionClass) applyLabPenalties();
    applyItems(kindName);
    applyJewels(kindName);
    applyTalents(kindName);
    applySkins(kindName);
}

// The town's lab weakens the enemy champions, one lab row per kind of penalty.
void MyCharacterData::applyLabPenalties() {
    std::int32_t l1 = UserTownData::GetUpgradeCnt("bldg_lab_01");
    std::int32_t l2 = UserTownData::GetUpgradeCnt("bldg_lab_02");
    std::int32_t l3 = UserTownData::GetUpgradeCnt("bldg_lab_03");
    std::int32_t l4 = UserTownData::GetUpgradeCnt("bldg_lab_04");
    auto less = [](std::int32_t level) { return -static_cast<float>(level); };
    // The first penalty lowers an account value and so goes through SetAbilData; the other three
    // write to the unit directly. A lab row is read only when its level is above 0.
    if (l1 > 0) SetAbilData(kVictoryStonesAbility, labUpgradeVal("bldg_lab_01") * less(l1));
    // Divided by 100 because getHP expects a fraction: a value of 2 at lab level 5 gives -10 / 100
    // = -0.1, which leaves 90% of the health. Skill damage below is kept undivided, as
    // addAbilityBonus does.
    if (l2 > 0) _myItemStat._itemHpPercent += labUpgradeVal("bldg_lab_02") * less(l2) / kStatPercent;
    if (l3 > 0) _myItemStat._itemAttackDamage += labUpgradeVal("bldg_lab_03") * less(l3) / kStatPercent;
    if (l4 > 0) _myItemStat._itemSkillDamage += labUpgradeVal("bldg_lab_04") * less(l4);
}

bool MyCharacterData::reaches(const SuffixDt* target, std::string_view kindName) const {
    return !target || targetsUnit(*target, _baseDt, kindName);
}

// Each option of each equipped item; the first option also grows with the item's enhancement.
void MyCharacterData::applyItems(std::string_view kindName) {
    for (const auto& [slot, item] : UserItemData::_itemEqList) {
        for (std::size_t i = 0; i < item._optionList.size(); ++i) {
            const sItemOption& option = item._optionList[i];
            RowRef<AbiltiesDt> ability = DBLoader::GetAbilData(option._abilIdx);
            if (!ability) continue;
            float value = option._value;
            // The position in the list decides, not the ability. A first option of 10 on an item
            // enhanced 3 times with UpgradeValue 2 counts as 16; the second option stays at its
            // own value.
            if (i == 0) {
                RowRef<EquipmentDt> equipment = DBLoader::GetEquipmentData(item._iNo);
                if (!equipment) wg::fail(fmt::format("EquipmentDt: no row {} for an equipped item", item._iNo));
                value += equipment->UpgradeValue * static_cast<float>(item._upgradeCnt);
            }
            RowRef<SuffixDt> target = DBLoader::GetSuffixData(option._suffixIdx);
            if (reaches(target.get(), kindName)) SetAbilData(ability->Index, value);
        }
    }
}

// A jewel gives one ability to each of its targets; unlike the other bonuses, a missing target gives nothing.
void MyCharacterData::applyJewels(std::string_view kindName) {
    for (const auto& [slot, jewel] : UserItemData::_gemList) {
        RowRef<GemDt> row = DBLoader::GetGemData(jewel._iNo);
        if (!row) wg::fail(fmt::format("GemDt: no row {} for an equipped jewel", jewel._iNo));
        RowRef<AbiltiesDt> ability = DBLoader::GetAbilData(row->AbilitiesIndex);
        for (std::size_t i = 0; i < row->SuffixIndex.size(); ++i) {
            RowRef<SuffixDt> target = DBLoader::GetSuffixData(row->SuffixIndex[i]);
            // StatRange runs parallel to SuffixIndex, so entry i is the value for target i.
            // Targets that miss the unit are skipped before the length check, and a short
            // StatRange therefore fails only for a unit that would receive the value.
            if (!ability || !target || !targetsUnit(*target, _baseDt, kindName)) continue;
            if (i >= row->StatRange.size())
                wg::fail(fmt::format("GemDt {}: StatRange has no entry {} for its SuffixIndex", row->Index, i));
            SetAbilData(ability->Index, row->StatRange[i]);
        }
    }
}

// A raised talent adds its value once for every one of its targets that reaches the unit.
void MyCharacterData::applyTalents(std::string_view kindName) {
    for (const TalentsDt& talent : DBLoader::talentsDts()) {
        std::int32_t raised = UserData::GetTalentsUpgrade(talent.IndexName);
        if (raised == 0) continue;
        RowRef<AbiltiesDt> ability = DBLoader::GetAbilData(talent.AbilitiesIndex);
        if (!ability) continue;
        for (std::int32_t targetIndex : talent.SuffixIndex) {
            RowRef<SuffixDt> target = DBLoader::GetSuffixData(targetIndex);
            // A missing target reaches every unit here, unlike for jewels. With IncreaseValue 2
            // raised 3 times and two matching targets, 6 is added twice, 12 in total.
            if (!target || talentTargetsUnit(*target, _baseDt, kindName))
                SetAbilData(ability->Index, talent.IncreaseValue * static_cast<float>(raised));
        }
    }
}

// A skin's second bonus counts only when its first has an ability.
void MyCharacterData::applySkins(std::string_view kindName) {
    for (std::int32_t skinIndex : UserSkinData::_eqDataList) {
        RowRef<SkinShopDt> skin = DBLoader::GetSkinData(skinIndex);
        if (!skin) wg::fail(fmt::format("SkinShopDt: no row {} for an equipped skin", skinIndex));
        RowRef<AbiltiesDt> first = DBLoader::GetAbilData(skin->AbilitiesIndex1);
        if (!first) continue;
        // Only a missing ability stops the second bonus. When the first one's target merely misses
        // this unit, the second is still tried with its own target.
        if (reaches(DBLoader::GetSuffixData(skin->SuffixIndex1).get(), kindName))
            SetAbilData(first->Index, skin->AbilitiesValue1);
        RowRef<AbiltiesDt> second = DBLoader::GetAbilData(skin->AbilitiesIndex2);
        if (second && reaches(DBLoader::GetSuffixData(skin->SuffixIndex2).get(), kindName))
            SetAbilData(second->Index, skin->AbilitiesValue2);
    }
}

// Adds to what is already there, and the result lasts until the next initItemData. Ability numbers
// without an entry in the bonus table are ignored.
void MyCharacterData::SetAbilData(int ability, float value) {
    addAbilityBonus(_myItemStat, UserItemData::_itemBaseData, ability, value);
}

float MyCharacterData::getRange() const {
    return _baseRange + _myReinforceStat._reinforceRange + _myDeltaStat._deltaRange + _myItemStat._itemAttackRange;
}

// Takes the same item bonus as getRange, so both ends shift together: a bonus of 1 turns 2 to 6
// into 3 to 7.
float MyCharacterData::getRangeEnd() const {
    return _baseRangeEnd + _myReinforceStat._reinforceRangeEnd + _myDeltaStat._deltaRangeEnd +
           _myItemStat._itemAttackRange;
}

float MyCharacterData::getAttackRange() const {
    return _baseAttackRange + _myReinforceStat._reinforceAttackRange + _myItemStat._itemAttackRange;
}

// Units that stand still stay still, whatever the bonuses.
float MyCharacterData::getMoveSpeed() const {
    // Tests the base speed alone, so setBaseMoveSpeed(0) holds a unit still against buffs too.
    if (_baseMoveSpeed == 0) return 0;
    return _baseMoveSpeed + _myDeltaStat._deltaMoveSpeed + _myItemStat._itemMoveSpeed;
}

int MyCharacterData::getAttackMaxCount() const {
    // Summed in 64 bits so that large parts cannot overflow before the result is clamped to int.
    // The item part is truncated after its bonuses are summed, so two halves make one more target.
    std::int64_t sum = std::int64_t{_baseAttackMaxCount} + _myReinforceStat._reinforceAttackMaxCount +
                       _myDeltaStat._deltaAttackMaxCount + wg::truncToInt(_myItemStat._itemAttackMaxCount);
    return wg::saturate<int>(sum);
}

float MyCharacterData::getAttackDelay() const { return _baseAttackDelay + _myDeltaStat._deltaAttackDelay; }

float MyCharacterData::getAttackDelayRandom() const {
    return _baseAttackDelayRandom + _myDeltaStat._deltaAttackDelayRandom;
}

float MyCharacterData::getAttackAfterDelay() const {
    return _baseAttackAfterDelay + _myDeltaStat._deltaAttackAfterDelay;
}

float MyCharacterData::getHP() const {
    // The item percentage also scales enhancement and buffs: (100 + 20 + 30) * 1.1 = 165.
    return (_baseHP + _baseEnhanceHP + _myDeltaStat._deltaHP) * (1 + _myItemStat._itemHpPercent);
}

float MyCharacterData::getAttackDamage() const { return getBaseAttackDamage() * (1 + _myItemStat._itemAttackDamage); }

// Already holds enhancement and buffs; only the item percentage is left for getAttackDamage to
// apply.
float MyCharacterData::getBaseAttackDamage() const {
    return _baseAttackDamage + _baseEnhanceDamage + _myDeltaStat._deltaAttackDamage;
}

// Leaves out both enhancement and the item percentage; getEnhanceDamage gives the enhancement part
// on its own.
float MyCharacterData::getAttackDamageUi() const { return _baseAttackDamage + _myDeltaStat._deltaAttackDamage; }
