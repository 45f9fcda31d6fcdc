#pragma once
// The boxes tab of the item board: the unopened boxes in a scrolling grid of rows of three, each with its key
// price, an open button and a discard button; the key count and refill time; the key and box storage buttons;
// and, in test builds, a test box and ten test keys. The grid is rebuilt, not patched, after every change of the
// box list. Opening spends the keys, checks that the item and jewel tabs have room for all that the box gives
// and hands it to the box-opening popup.
#include "engine/scene/Component.h"
#include "engine/scene/Describe.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

class UIItemBoxCell;

class UIItemBoxBoard final : public wg::Component {
public:
    void describe(wg::Describe& d) override;

    void ResetBox();
    void MakeItemBox();
    void UpdateCell();
    void UpdateKey() { UpdateCell(); }
    void AddKey(std::int32_t cnt);
    void OnClickKeyAdd();
    void OnClickStorageAdd();
    void OnClickAddKey() { AddKey(kTestKeys); }
    void OnClickTestBox();
    void OnClickBoxSort();
    void ActMinusKey(std::int32_t minusKey);
    // The cell of the first box held, as the board shows it; null when it shows none.
    UIItemBoxCell* firstBox() const;
    // The key texts, which the key refill writes each frame while the board is shown.
    wg::Text* txtKeyTime() const { return _txtKeyTime.get(); }
    wg::Text* txtKeyCnt() const { return _txtKeyCnt.get(); }

    static constexpr std::int32_t kTestKeys = 10, kRowSize = 3;

    std::string _cell = "ui/items/BoxRow";
    wg::Ref<wg::Object> _scrollContent;
    wg::RefList<wg::Object> _keyLisy;
    wg::Ref<wg::Text> _txtKeyTime, _txtKeyCnt;
    wg::Ref<wg::InputField> _input;
    wg::Ref<wg::Button> _btnSort, _btnAddKey, _btnTestKey, _btnStorage;
    bool _sort = false;

protected:
    void awake() override;
    void onEnable() override;

private:
    std::vector<UIItemBoxCell*> _boxList;
    std::vector<wg::Weak<wg::Object>> _rowCell;
};

class UIItemBoxCell final : public wg::Component {
public:
    void describe(wg::Describe& d) override;
    // Shows the box at that place of the box list, or hides the cell (-1).
    void Init(std::int32_t boxIndex);
    void UpdateTextColor();
    void OnClickBtn();
    void OnClickRemove();
    void RemoveItem();

    wg::Ref<wg::Text> _txtTitle, _txtBtn;
    wg::Ref<wg::Button> _btnOpen, _btnRemove;
    wg::Ref<wg::Image> _imgBox, _imgOpenBtn;
    wg::Ref<wg::Object> _effect, _newIcon;

protected:
    void awake() override;

private:
    std::int32_t boxNo() const;
    std::int32_t _boxIndex = -1;
};
