#pragma once
// The offer of one unopened box from the shop's box tab: the box, its name and what it holds, a glimpse of the
// equipment or the jewels inside, and its price. Buying hands the box to the purchase popup, which is the payment.
#include "foundation/UIPopup.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamedata/tables/EconomyRecords.h"
#include "gamedata/tables/TableRow.h"

#include <cstdint>
#include <string_view>

namespace shop {
// Which glimpse of its contents a box offer shows, by the row's picture name and the box's item number.
enum class BoxPreview { None, Equipment, Gem7, Gem10 };
BoxPreview boxPreview(std::string_view iconName, std::int32_t boxItemNo);
} // namespace shop

class UIBoxPackage final : public UIPopup {
public:
    void describe(wg::Describe& d) override;
    void Init(RowRef<ShopDt> row);
    void OnClickBuy();

    wg::Ref<wg::Text> _txtTitle, _txtDesc, _txtPrice, _txtSale;
    wg::Ref<wg::Object> _gemList10, _gemList7, _eqList;
    wg::Ref<wg::Image> _imgBox;
    RowRef<ShopDt> _gdeData;

protected:
    void awake() override;
};
