// Rules of items, jewels, boxes and the bonuses they carry.
#include "gamedata/tables/DataRulesDetail.h"

#include <cmath>
#include <set>

namespace datarules {

namespace {

// Both ends of each range belong to it, and the gaps between them are not equipment: 10023 is,
// 10024 is not.
bool isEquipmentNumber(int number) {
    return (number >= 10001 && number <= 10023) || (number >= 20001 && number <= 20020) ||
           (number >= 30001 && number <= 30025);
}
// 50000 itself is no jewel number; checkTowerGems uses it as a base to which a row number is
// added.
bool isGemNumber(int number) { return number >= 50001 && number <= 59999; }

void checkItemRows(Findings& found) {
    // Remembers the numbers met so far, so a duplicate is reported at its second row and at each
    // later one.
    std::set<int> numbers;
    for (const ItemDt& item : DBLoader::itemDts()) {
        if (!numbers.insert(item.Index).second) found.add(item, fmt::format("item {} has a row already", item.Index));
        // Comparing the two answers catches both mistakes: an Equipment item numbered 10024, and
        // an item numbered 10005 of another type. The jewel test below works the same way.
        if ((item.Type == "Equipment") != isEquipmentNumber(item.Index))
            found.add(item, "equipment are the items 10001-10023, 20001-20020 and 30001-30025, and only they");
        if ((item.Type == "Gem") != isGemNumber(item.Index))
            found.add(item, "jewels are the items 50001-59999, and only they");
        // Tested in one direction only: a Res item must be numbered 0 to 6, but an item with such
        // a number may have another type.
        if (item.Type == "Res" && (item.Index < 0 || item.Index > 6)) found.add(item, "resources are the items 0-6");
        if (item.Type == "Equipment" && !DBLoader::GetEquipmentData(item.Index)) found.add(item, "no EquipmentDt row");
        if (item.Type == "Gem" && !DBLoader::GetGemData(item.Index)) found.add(item, "no GemDt row");
    }
}

template <class Row>
void checkRange(Findings& found, const Row& row, std::string_view field, const std::vector<float>& range) {
    // The size test must stay first, since it guards the two reads. Equal bounds such as 3 and 3
    // pass, 5 and 2 are reported, and entries after the second are ignored.
    if (range.size() < 2 || range[0] > range[1])
        found.add(row, fmt::format("{} holds a minimum and a maximum, in that order", field));
}

void checkEquipmentRow(Findings& found, const EquipmentDt& row) {
    RowRef<ItemDt> item = DBLoader::GetItemData(row.Index);
    if (!item || item->Type != "Equipment") found.add(row, "there is no equipment item of this number");
    // -1 marks equipment without an ability and needs no row. checkEquipmentDraw does not count
    // such equipment as a candidate for a box.
    if (row.AbilitiesIndex != -1 && !DBLoader::GetAbilData(row.AbilitiesIndex))
        found.add(row, fmt::format("ability {} has no AbiltiesDt row", row.AbilitiesIndex));
    // The two lists are paired by position, so their lengths have to agree exactly.
    if (row.RankRange.size() != row.OptionCount.size()) found.add(row, "RankRange and OptionCount differ in length");
    if (row.SuffixIdxList.empty()) found.add(row, "SuffixIdxList is empty");
    if (row.Tier < 1) found.add(row, "Tier must be at least 1");
    if (row.UpgradeMaxCnt < -1) found.add(row, "UpgradeMaxCnt is -1 (no cap) or a count");
    checkRange(found, row, "StatRangeNormal", row.StatRangeNormal);
    checkRange(found, row, "StatRangeMagic", row.StatRangeMagic);
    checkRange(found, row, "StatRangeRare", row.StatRangeRare);
    checkRange(found, row, "StatRangeUnique", row.StatRangeUnique);
}

void checkGemRow(Findings& found, const GemDt& row) {
    RowRef<ItemDt> item = DBLoader::GetItemData(row.Index);
    if (!item || item->Type != "Gem") found.add(row, "there is no jewel item of this number");
    if (row.Tier < 1 || row.Tier > kGemMaxTier) found.add(row, fmt::format("Tier is 1 to {}", kGemMaxTier));
    if (!DBLoader::GetAbilData(row.AbilitiesIndex))
        found.add(row, fmt::format("ability {} has no AbiltiesDt row", row.AbilitiesIndex));
    if (row.SuffixIndex.empty()) found.add(row, "SuffixIndex is empty: the jewel would add nothing");
    // StatRange is matched to SuffixIndex by position; extra values are accepted, missing ones are
    // not.
    if (row.StatRange.size() < row.SuffixIndex.size())
        found.add(row, "StatRange needs one value per SuffixIndex entry");
    for (int target : row.SuffixIndex)
        if (!targetExists(target))
            found.add(row, fmt::format("target {} has no SuffixDt row: the bonus is lost", target));
    // Two equal jewels combine into the next item number.
    RowRef<GemDt> next = DBLoader::GetGemData(row.Index + 1);
    // Example: a jewel 50004 of tier 4 needs a row 50005 of tier 5. A jewel of tier 13 is the end
    // of its chain and needs no successor. Jewel numbers must therefore follow the tiers without
    // gaps.
    if (row.Tier < kGemMaxTier && (!next || next->Tier != row.Tier + 1))
        found.add(row, fmt::format("combining needs jewel {} of tier {}", row.Index + 1, row.Tier + 1));
}

// Tower gems: a tower of a colour costs jewels of that colour's base number plus the grade's gem row.
void checkTowerGems(Findings& found) {
    // Purple stands before Green here although its base is higher. Each base belongs to the name
    // beside it, so the pairs must not be renumbered by position.
    const std::array<std::pair<std::string_view, int>, 5> bases = {
        {{"Red", 50000}, {"Blue", 51000}, {"Yellow", 52000}, {"Purple", 54000}, {"Green", 53000}}};
    for (const UpgradeDt& cost : DBLoader::upgradeDts()) {
        // Besides picking the tower rows, isTowerKind guarantees a last character from 1 to 3,
        // which the next line reads with back(). Rows with a CostIncrease of 0 are left out of the
        // jewel check.
        if (!isTowerKind(cost.CostKind) || cost.CostIncrease == 0) continue;
        // The last digit of the tower kind is its grade. For BlueFrost2 this fetches TowerGem2; if
        // that row has a CostFirst of 4, the jewel looked up below is 51000 + 4 = 51004. A missing
        // grade row is passed over here, as checkCostCurves reports it.
        RowRef<UpgradeDt> grade = DBLoader::GetUpgradeData(fmt::format("TowerGem{}", cost.CostKind.back()));
        for (auto [colour, base] : bases)
            if (cost.CostKind.starts_with(colour) && grade && !DBLoader::GetGemData(base + grade->CostFirst))
                found.add(cost, fmt::format("the tower's gem {} has no GemDt row", base + grade->CostFirst));
    }
    // There is no row to blame when one of these is absent, so the message goes to the table as a
    // whole.
    for (int gem : {50001, 50002, 51001})
        if (!DBLoader::GetGemData(gem))
            found.add(GemDt::tableName, fmt::format("the item tutorial needs jewel {}", gem));
}

// Shared by prefixes and options, whose rows keep the same kind of fields under different types.
// The caller passes the fields in, and the row itself serves only to label the messages.
template <class Row>
void checkOptionRow(Findings& found, const Row& row, int abilIdx, const std::vector<std::int32_t>& ranks,
                    const std::vector<float>& range) {
    RowRef<AbiltiesDt> ability = DBLoader::GetAbilData(abilIdx);
    if (!ability || ability->Desc.empty()) found.add(row, fmt::format("ability {} needs a row with a Desc", abilIdx));
    if (ranks.empty()) found.add(row, "RequireRank is empty");
    for (int rank : ranks)
        if (rank < 1 || rank > 4) found.add(row, "RequireRank holds ratings 1 to 4");
    checkRange(found, row, "StatRange", range);
}

// Item options draw numbers from fixed ranges and take what they find after enough misses: every number of the
// range must hold a usable row.
void checkOptionRanges(Findings& found) {
    // Walks the numbers rather than the table's rows, because a loop over the rows could not
    // notice a missing number. Rows numbered outside the range are not looked at here.
    for (int index = 101; index <= 135; ++index) {
        RowRef<PrefixDt> row = DBLoader::GetPrefixData(index);
        if (!row)
            found.add(PrefixDt::tableName, fmt::format("prefix {} is missing (prefixes are 101 to 135)", index));
        else
            checkOptionRow(found, *row, row->AbilitiesIndex, row->RequireRank, row->StatRange);
    }
    for (int index = 301; index <= 336; ++index) {
        RowRef<OptionsDt> row = DBLoader::GetOptionData(index);
        if (!row)
            found.add(OptionsDt::tableName, fmt::format("option {} is missing (options are 301 to 336)", index));
        else
            checkOptionRow(found, *row, row->AbilitiesIndex, row->RequireRank, row->StatRange);
    }
}

// An ability's name is a label format: {0} the target and {1} the value for a unit's bonus, {0} the value for an
// account-wide one, which has no target.
void checkAbilityRows(Findings& found) {
    // An ability number must be unique, since the other tables refer to abilities by it.
    std::set<int> seen;
    for (const AbiltiesDt& row : DBLoader::abilDts()) {
        if (!seen.insert(row.Index).second) found.add(row, "this ability has a row already");
        bool account = isAccountAbility(row.Index);
        // Both label texts are tested on their own, so one row can give two findings.
        for (const std::string* label : {&row.Abilties, &row.AbiltiesENG}) {
            bool target = label->find("{0}") != std::string::npos, value = label->find("{1}") != std::string::npos;
            // A label such as "Gold +{0}" suits an account-wide ability and fails for a unit's,
            // which needs both marks, as in "{0} power +{1}". An account-wide label that contains
            // {1} is reported as well.
            if (account ? (!target || value) : (!target || !value))
                found.add(row, account ? "an account-wide label shows its value as {0}"
                                       : "a unit label shows its target as {0} and its value as {1}");
        }
    }
    std::set<int> targets;
    for (const SuffixDt& row : DBLoader::suffixDts()) {
        if (!targets.insert(row.Index).second) found.add(row, "this target has a row already");
        // An empty IndexName is allowed, because a target may be described by its other fields
        // instead; the next test asks that at least one of the four is set.
        if (!row.IndexName.empty() && !isUnitKind(row.IndexName)) found.add(row, "IndexName is no unit kind");
        if (row.IndexName.empty() && row.Type.empty() && row.UnitType.empty() && row.AttackType.empty())
            found.add(row, "a target with no field set targets nobody");
        if (row.ItemTarget.empty() || row.ItemTargetEng.empty()) found.add(row, "ItemTarget and ItemTargetEng name it");
    }
}

} // namespace

// Items are matched with their details from both sides: checkItemRows finds an item without an
// equipment or jewel row, and the two loops find such rows without an item.
void checkItems(Findings& found) {
    checkItemRows(found);
    for (const EquipmentDt& row : DBLoader::equiDts()) checkEquipmentRow(found, row);
    for (const GemDt& row : DBLoader::gemDts()) checkGemRow(found, row);
    checkTowerGems(found);
    checkOptionRanges(found);
    checkAbilityRows(found);
}

namespace {

// A box draws a tier, then a rating, then a candidate of that tier that allows the rating; a tier without such a
// candidate leaves the draw to chance.
void checkEquipmentDraw(Findings& found, const ItemBoxDt& box, int tier, int rating) {
    bool any = false;
    for (const ItemDt& item : DBLoader::GetItemTierList(tier)) {
        RowRef<EquipmentDt> equipment = DBLoader::GetEquipmentData(item.Index);
        // Here RankRange is the equipment's list of ratings it allows. The field of the same name
        // in a box row holds weights instead. The null test must come before the fields are read.
        any = any || (equipment && equipment->AbilitiesIndex != -1 && contains(equipment->RankRange, rating));
    }
    if (!any) found.add(box, fmt::format("no equipment of tier {} can be rated {}", tier, rating));
}

void checkBoxRow(Findings& found, const ItemBoxDt& box) {
    RowRef<ItemDt> item = DBLoader::GetItemData(box.Index);
    if (!item || item->Type != "ItemBox") found.add(box, "there is no box item (Type ItemBox) of this number");
    // Each pair is a list of weights and a list of the values they belong to, matched by position:
    // TierRange weighs GetTierList, RankRange weighs ItemRank and GemRange weighs GemRateRange.
    if (box.TierRange.size() != box.GetTierList.size()) found.add(box, "TierRange and GetTierList differ in length");
    if (box.RankRange.size() != box.ItemRank.size()) found.add(box, "RankRange and ItemRank differ in length");
    if (box.GemRange.size() != box.GemRateRange.size()) found.add(box, "GemRange and GemRateRange differ in length");
    if (box.StartBoxReward.size() < 3) found.add(box, "StartBoxReward holds gold, wood and jewels, and energy");
    // Each weight list is a set of fractions that sum to 1, the way the weighted pick reads them.
    const std::array<std::pair<std::string_view, const std::vector<float>*>, 3> weights = {
        {{"TierRange", &box.TierRange}, {"RankRange", &box.RankRange}, {"GemRange", &box.GemRange}}};
    for (auto [name, list] : weights) {
        // The tolerance absorbs float rounding: 0.7, 0.2 and 0.1 pass, while 0.5, 0.3 and 0.1 sum
        // to 0.9 and are reported. An empty list passes, so a box may do without one of the draws.
        double sum = 0;
        for (float weight : *list) sum += weight;
        if (!list->empty() && std::abs(sum - 1) > 0.001) found.add(box, fmt::format("{} sums to {}, not 1", name, sum));
    }
    if (box.NeedKeyCnt < 0 || box.ItemCnt < 0 || box.GemCnt < 0) found.add(box, "counts cannot be negative");
    for (int rating : box.ItemRank)
        if (rating < 1 || rating > 4) found.add(box, "ItemRank holds ratings 1 to 4");
    // Tier and rating are drawn separately, so each combination has to be possible: two tiers and
    // three ratings make six checks. The weights are not consulted, so a pair with weight 0 is
    // tested too. A box that gives no items skips this.
    if (box.ItemCnt > 0)
        for (int tier : box.GetTierList)
            for (int rating : box.ItemRank) checkEquipmentDraw(found, box, tier, rating);
    // Despite its name GemRateRange holds the jewel tiers; their weights are in GemRange.
    if (box.GemCnt > 0)
        for (int tier : box.GemRateRange)
            if (DBLoader::GetGemTierList(tier).empty()) found.add(box, fmt::format("no jewel has tier {}", tier));
}

} // namespace

void checkBoxes(Findings& found) {
    for (const ItemBoxDt& box : DBLoader::itemBoxDts()) checkBoxRow(found, box);
    // Boxes 21 and 22 pay an extra Rare piece of tier 3 and 4, boxes 24 and 25 an extra jewel of tier 7 and 10.
    const std::array<std::pair<int, int>, 2> extraPieces = {{{21, 3}, {22, 4}}};
    const std::array<std::pair<int, int>, 2> extraJewels = {{{24, 7}, {25, 10}}};
    // A box number without a row is passed over without a message. The last argument is the
    // rating, 3 for Rare, and the extra piece needs a candidate just as a normal draw does.
    for (auto [number, tier] : extraPieces)
        if (RowRef<ItemBoxDt> box = DBLoader::GetItemBoxData(number)) checkEquipmentDraw(found, *box, tier, 3);
    for (auto [number, tier] : extraJewels)
        if (RowRef<ItemBoxDt> box = DBLoader::GetItemBoxData(number); box && DBLoader::GetGemTierList(tier).empty())
            found.add(*box, fmt::format("the extra jewel needs jewels of tier {}", tier));
}

namespace {

// A bonus that fills the account-wide values must name no target: those values hold whatever the last unit
// computed received, so a targeted one would come and go with the order of computation. A unit's bonus names an
// existing target, which its label shows.
template <class Row>
void checkBonus(Findings& found, const Row& row, std::string_view field, int ability, const std::vector<int>& targets) {
    // A negative number means the row has no such bonus. An ability without a row is left alone
    // too, so that it does not bring a second message about its target; for equipment,
    // checkEquipmentRow reports it.
    if (ability < 0 || !DBLoader::GetAbilData(ability)) return;
    // Account-wide bonuses need an entry as well: the list must hold a number, but one that has no
    // SuffixDt row.
    if (targets.empty()) found.add(row, fmt::format("{}: the bonus has no target entry and adds nothing", field));
    for (int target : targets) {
        // Example: ability 7 is in kAccountAbilities, so an entry that has a SuffixDt row is
        // reported and one without a row passes. For ability 12, which is not in that list, the
        // outcome is reversed.
        if (isAccountAbility(ability) && targetExists(target))
            found.add(row, fmt::format("{}: ability {} is account-wide and must name no target, not {}", field, ability,
                                       target));
        if (!isAccountAbility(ability) && !targetExists(target))
            found.add(row, fmt::format("{}: ability {} is a unit's bonus and needs a target; {} has no SuffixDt row",
                                       field, ability, target));
    }
}

} // namespace

void checkBonusTargets(Findings& found) {
    for (const EquipmentDt& row : DBLoader::equiDts())
        checkBonus(found, row, "SuffixIdxList", row.AbilitiesIndex, row.SuffixIdxList);
    // The braces turn the single target number into a list of one entry, so the message about an
    // empty list cannot occur for prefixes, options or skins.
    for (const PrefixDt& row : DBLoader::prefixDts())
        checkBonus(found, row, "SuffixTargetIndex", row.AbilitiesIndex, {row.SuffixTargetIndex});
    for (const OptionsDt& row : DBLoader::optionDts())
        checkBonus(found, row, "SuffixIndex", row.AbilitiesIndex, {row.SuffixIndex});
    for (const TalentsDt& row : DBLoader::talentsDts())
        checkBonus(found, row, "SuffixIndex", row.AbilitiesIndex, row.SuffixIndex);
    for (const SkinShopDt& row : DBLoader::skinShopDts()) {
        checkBonus(found, row, "SuffixIndex1", row.AbilitiesIndex1, {row.SuffixIndex1});
        // The second bonus of a skin is examined only if the first one is set; with a negative
        // AbilitiesIndex1 whatever stands in the second pair is ignored.
        if (row.AbilitiesIndex1 >= 0) checkBonus(found, row, "SuffixIndex2", row.AbilitiesIndex2, {row.SuffixIndex2});
    }
    // A jewel's bonus is lost when its target does not exist, so a jewel cannot carry an account-wide ability.
    for (const GemDt& row : DBLoader::gemDts())
        if (isAccountAbility(row.AbilitiesIndex))
            found.add(row, fmt::format("ability {} is account-wide; a jewel cannot carry it", row.AbilitiesIndex));
}

} // namespace datarules
