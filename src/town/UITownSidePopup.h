#pragma once
// The upgrade rows beside the building popup: the rows of the building table of the shown building's family
// that are bought at once, each purchase raising the row's count, in one or two tabs. They are the town's effects
// on the rest of the game: workers, heroes, hero attack, troops, returns, mana and the gate's price.
#include "gamedata/player/records/Bldg.h"
#include "gamedata/tables/TableRow.h"

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

struct BldgDt;
class UITownBasePopup;
class UITownCell;

class UITownSidePopup : public wg::Component {
public:
    void describe(wg::Describe& d) override;
    void Init(UITownBasePopup* basePopup);
    void MakeCells(std::int32_t tab);
    void TabColor();
    void NeedLevelCheck(std::int32_t idx, UITownCell& cell);
    void CellSetting(UITownCell& cell);
    void NeedLevel(UITownCell& cell);
    void CellReset();
    virtual void OnClickCell(UITownCell& cell);
    void EmployHeros(std::int32_t hero);

    wg::Weak<UITownBasePopup> _basePopup;
    std::int32_t _bldg = -1; // the building number
    wg::Ref<wg::Button> _tabObj1, _tabObj2;
    wg::Ref<wg::ScrollRect> _scroll;
    std::string _goCellClone; // the row template
    std::vector<wg::Weak<UITownCell>> _cellList;
    std::int32_t _cellCnt = 0;
    std::int32_t _tabNo = 1;
};

class UITownCell final : public wg::Component {
public:
    void describe(wg::Describe& d) override;
    void MakeCell(const BldgDt& bldgData, std::int32_t bldgNo);
    void NeedTextSetting();
    void NeedCheck();
    void DescTextSetting();
    void Buy();
    // The row's price at its count, as a short-lived record of the row.
    Bldg priceRecord() const;
    const BldgDt& row() const { return *_upgradeData; }
    bool refused() const { return _refused; }
    void refuse(bool hidePrices);

    RowRef<BldgDt> _upgradeData;
    std::int32_t _bldg = -1;
    std::int32_t _upgradeCnt = 0;
    bool _needCheck = false;
    bool _refused = false; // the button shows its grey picture
    wg::Ref<wg::Image> _imgIcon;
    wg::Ref<wg::Text> _txtName, _txtDesc, _txtUpCnt, _txtPercentVal;
    wg::Ref<wg::Object> _goldObj, _woodObj, _jewelObj;
    wg::Ref<wg::Text> _goldPrice, _woodPrice, _jewelPrice;
    wg::Ref<wg::Object> _needGroupObj, _needLevelObj, _maxLaoutObj, _imgLock;
    wg::Ref<wg::Object> _freeObj; // the word shown in place of a price when nothing is asked
    wg::Ref<wg::Text> _txtNeedLevel;
    wg::Ref<wg::Button> _btnBuy;

private:
    void setFace(bool green);
};
