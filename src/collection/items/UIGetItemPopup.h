#pragma once
// The box-opening popup: it draws a box's pieces and jewels, pays its resources and stores everything at once,
// then shows the results one by one after the box bursts open. It can be closed once the last result is shown;
// leaving the game during the show loses nothing.
#include "foundation/UIPopup.h"
#include "gamedata/player/records/Item.h"

#include "engine/scene/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

class UIItemGetCell;
struct ItemBoxDt;

class UIGetItemPopup final : public UIPopup {
public:
    static constexpr float kFirstEffectAt = 1, kOtherEffectsAt = 2, kFirstResultAt = 3, kResultStep = 0.35f,
                           kGrowSeconds = 0.4f, kSoundLag = 0.2f;

    void describe(wg::Describe& d) override;
    void Init(std::int32_t boxNo);
    // Draws, stores and pays the contents of the box being opened, and fills the result cells with them.
    void SetItemList();
    void OnClickPanel();

    // The whole draw of a box, in its order: the tutorial's jewels while the item tutorial waits for its first
    // box, else the pieces, the extra piece, the jewels, the extra jewel and the resources; stored and saved.
    // It needs no popup on screen, so an opening that none shows runs the same draws.
    static std::vector<Item> DrawContents(std::int32_t boxNo);
    // The draws, each appending what it draws to the results. Every piece and jewel is stored new in the lowest
    // free slot of its list; resources are paid and shown only.
    static void TutorialItemCheck(std::vector<Item>& got);
    static void ItemCheck(const ItemBoxDt& box, std::vector<Item>& got);     // the drawn pieces
    static void CashItemCheck(const ItemBoxDt& box, std::vector<Item>& got); // the extra Rare piece of some boxes
    static void GemCheck(const ItemBoxDt& box, std::vector<Item>& got);      // the drawn jewels
    static void CashemCheck(const ItemBoxDt& box, std::vector<Item>& got);   // the extra jewel of some boxes
    static void ResCheck(const ItemBoxDt& box, std::vector<Item>& got);      // gold, wood and jewels, energy

    wg::RefList<UIItemGetCell> _getItemCell;
    wg::RefList<wg::Object> _slotList, _particleList;
    wg::RefList<wg::Image> _bgList;
    wg::Ref<wg::Image> _boxOpen, _boxClose;
    std::vector<std::string> _boxOpenList; // open pictures of boxes 7 to 20
    wg::Ref<wg::Text> _txtTitle;
    wg::Ref<wg::Object> _clickText;
    std::vector<Item> _getItemList;
    std::int32_t _boxNo = 0;

protected:
    void awake() override;
    void onEnable() override;

private:
    void fillResults();
    void startShow();
    bool _close = false;
    int _show = 0; // bumped by every opening, so that an older show's steps find themselves stale
};
