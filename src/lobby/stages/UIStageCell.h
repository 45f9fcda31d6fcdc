#pragma once
// One stage on the map's path: a ball with the stage's name and power, an icon of its kind (battle, boss, chest
// or the silhouette of the hero it brings), the clear flag of its difficulty and the glow of a chest to take.
// The map sets its stage number and whether it is reachable; a tap on a reachable cell opens the stage detail.
#include "gamedata/player/records/StageData.h"
#include "gamedata/tables/TableRow.h"

#include "engine/scene/Component.h"
#include "engine/scene/Describe.h"

#include <cstdint>
#include <vector>

namespace wg {
class Button;
class Image;
class Object;
class SkeletonGraphic;
class Text;
} // namespace wg

struct StageDt;

enum class eStageType : std::int32_t { BATTLE = 0, BOX = 1, BOSS = 2, HERO = 3 };

class UIStageCell final : public wg::Component {
public:
    static constexpr float kCurrentBallScale = 1.2f;
    // Every fifth wave is a boss wave.
    static constexpr std::int32_t kBossEvery = 5;
    static constexpr std::int32_t kNoChest = -1;

    void describe(wg::Describe& d) override;

    void SetData(bool open);
    void Init();
    void SetWhiteColor();
    void CellReset();
    void SetGdeData();
    void SetStageData();
    void SetHeroSpine();
    void OnClickLevelBall();

    // The stage's record and row; null before the map set the cell up.
    StageData* stageData() const;
    const StageDt* gdeData() const { return _gdeData.get(); }
    bool cleared() const;
    bool chestWaiting() const;

    std::int32_t _idx = 0;
    eStageType _type = eStageType::BATTLE;
    bool _open = false;
    std::vector<int> _openWaveIdx; // page positions, from 1, that a clear of this stage opens
    wg::Ref<wg::Image> _imgBall, _imgBattle, _imgBoss, _imgBox, _imgStar, _imgFlag, _imgDps;
    wg::Ref<wg::Text> _txtStageName, _txtDps;
    wg::Ref<wg::SkeletonGraphic> _spineHero;
    wg::Ref<wg::Object> _goLight;
    wg::Ref<wg::Button> _btnStartStage;

protected:
    void awake() override;
    void onEnable() override;

private:
    void lookUp();
    void setGrey(bool grey);
    RowRef<StageDt> _gdeData;
};
