#pragma once
// The town bar, shown over the lobby and the town: the button that switches between them (locked until the town
// opens), the badge of finished constructions, the workers of each kind against their maximum, the time left of
// the workers' double speed, the build-instantly icon, a sale button, and the rank and mail buttons. It owns the
// three looping worker sounds, heard only in the town. Made once with the lobby and kept.
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>

struct EffectSource;

class UIRootTownSub final : public wg::Component {
public:
    static constexpr float kBindDelay = 0.8f;
    static constexpr float kSoundDelay = 0.1f;
    static constexpr const char* kSalePackage = "set_1"; // the shop row that the sale button offers

    void describe(wg::Describe& d) override;
    void Init();
    void TownBtnCheck();
    void changeTown();
    // Slides to the town and opens the information of the building `indexName`, as locked lobby cards lead there.
    void changeTownTo(const std::string& indexName);
    void HideFuncButtons(bool onOff);
    void showRank();
    void showMail();
    void UpdateBldgIcon();
    void UpdateWorkerTime();
    void UpdateWorkerUI();
    void SoundVolum(bool volum);
    void OnClickSalePackage();
    void showCompletionBadge(bool shown);

    wg::Ref<wg::Text> _txtGold, _txtWood, _txtJewel, _txtTime, _txtTownLock;
    wg::Ref<wg::Object> _goWorkerSpeed, _goBldgIcon, _townBtnObj, _townLock, _townText, _bldgComplete, _rankBtnObj,
        _mailBtnObj;
    wg::Ref<wg::Object> _saleBtnObj; // goes and comes with the town button, as it would stand on the town's list
    std::array<EffectSource*, 3> _soundCheck{}; // gold, wood and jewel workers

protected:
    void awake() override;
    void onEnable() override;

private:
    void bindButtons();
};
