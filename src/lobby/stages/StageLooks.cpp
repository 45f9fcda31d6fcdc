/*
 * Turns stage rows, item numbers and difficulties into what the screens show. Names, hero data and
 * rigs are looked up at the time of the call, and nothing is remembered between calls. A lookup
 * that finds nothing ends quietly, with a null pointer, an empty string or an untouched figure, so
 * callers must allow for these results.
 */
#include "lobby/stages/StageLooks.h"

#include "foundation/EnumNames.h"
#include "foundation/GameSceneClass.h"
#include "foundation/Global.h"
#include "foundation/UIRoot.h"
#include "foundation/Util.h"
#include "gamedata/player/UserData.h"
#include "gamedata/tables/DBLoader.h"
#include "gamedata/tables/ItemRecords.h"
#include "gamedata/tables/WaveRecords.h"
#include "lobby/stages/StageRules.h"
#include "units/heroes/CONHero.h"

#include "engine/animation/SkeletonGraphic.h"
#include "engine/scene/Object.h"

namespace stages {

namespace {
constexpr const char* kKorean = "KOR";
constexpr wg::Color kSilhouette{0, 0, 0, 1};
} // namespace

// Every language but `KOR` gets the English column.
std::string stageName(const StageDt& row) {
    return Util::GetSystemLanguage() == kKorean ? row.StageIndexKOR : row.StageIndexENG;
}

const HeroData* rewardHero(const StageDt& row) {
    std::optional<ePrefabs> kind = parseEnum<ePrefabs>(row.StageRewardHero);
    return kind ? UserData::_myHeroData.find(*kind) : nullptr;
}

// Both checks come before the first change, so a row without a known hero, or a rig that `_SSdDic`
// lacks, leaves the figure as it was.
void showSilhouette(wg::SkeletonGraphic& figure, const StageDt& row) {
    std::optional<ePrefabs> kind = parseEnum<ePrefabs>(row.StageRewardHero);
    if (!kind) return;
    auto [rig, skin] = CONHero::figureOf(*kind);
    if (!Global::_SSdDic.contains(rig)) return;
    figure.setSkeleton(rig);
    figure.setSkin(skin);
    figure.setTimeScale(1);
    figure.setColor(kSilhouette);
    // Hidden and shown again, so that the figure takes its new rig from its first pose.
    figure.object().setActive(false);
    figure.object().setActive(true);
}

std::string itemName(std::int32_t itemNo) {
    RowRef<ItemDt> item = DBLoader::GetItemData(itemNo);
    if (!item) return {};
    return Util::GetSystemLanguage() == kKorean ? item->NameKor : item->NameEng;
}

void alert(const std::string& text) {
    if (UIRoot* root = GameSceneClass::_gUiRoot.get()) root->ShowSimpleAlert(text);
}

// A value that is neither 50 nor 100 counts as NORMAL and gives 0.
std::size_t difficultyIndex(std::int32_t diff) { return diff == kHard ? 1 : diff == kExpert ? 2 : 0; }

} // namespace stages
