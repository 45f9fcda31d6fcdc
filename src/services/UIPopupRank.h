#pragma once
// The ranking by best wave, as two lists from the game server: the top players of the world and the players
// around this one. It opens on the world list; its one switch button always offers the list not on screen. The
// player's own row wears an arrow and the highlight colour, and the list around the player scrolls to it. Made
// once, with the first lobby, and kept; while a request is out every button waits.
#include "foundation/UIPopup.h"
#include "services/ServerRecords.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

enum class eRankType : std::int32_t { My = 0, World = 1 };

class UIPopupRank final : public UIPopup {
public:
    static constexpr float kRowStep = 52.1f; // the height of a row, which the scroll to the player's row counts in
    static constexpr float kScrollDelay = 0.1f, kScrollSeconds = 0.4f;

    void describe(wg::Describe& d) override;

    void Init();
    void MakeCellByRankProtocolType(eRankType type);
    void OnClickGetMyRank();
    void OnClickGetWorldRank();
    void OnClickNickEdit();
    void makeOneCell(std::int32_t index, const std::string& zrUid, const std::string& nickname, const std::string& wave,
                     const std::string& enhancement);
    void deleteCell();

    // The rows' ranks of the list around the player: the row that is the player shows `rank`, the others count
    // from it; without such a row the first shows rank + 1. Returned as the index handed to makeOneCell.
    static std::vector<std::int32_t> rangeIndexes(const RANK_MY_INFO& mine, const std::vector<RANK_RANGE_INFO>& range);
    // The row of the player's own server id that the list scrolls to: the last such row, or 0.
    static std::size_t ownRow(const std::vector<RANK_RANGE_INFO>& range);

    bool nowLoading() const { return _bNowLoading; }

    std::string _cellClone; // the row's template
    wg::Ref<wg::ScrollRect> _scrollRt;
    wg::Ref<wg::Object> _loadingBarImg;
    wg::Ref<wg::Button> _btnGetMyRank, _btnGetWorldRank;
    bool _bNowLoading = false;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void worldListArrived(const std::vector<RANK_TOP_RANK>& rows);
    void myListArrived(const RANK_MY_INFO& mine, const std::vector<RANK_RANGE_INFO>& range);
    void settle(eRankType shown);
    void setButtonsInteractable(bool interactable);

    wg::Weak<wg::RectTransform> _contentsTrm;
    bool _made = false;
};

// One row of the ranking: position, nickname and best wave, the arrow on the player's own row.
class UIRankCell final : public wg::Component {
public:
    // The highlight of the player's own row.
    static constexpr wg::Color kSelectColor{0.19607843f, 0.88235295f, 1.0f, 1.0f};

    void describe(wg::Describe& d) override;
    void MakeCell(std::int32_t rank, const std::string& nickname, std::int32_t wave, std::int32_t enhancement);
    void SelectCell();

    wg::Ref<wg::Text> _txtRank, _txtNick, _txtWave;
    wg::Ref<wg::Object> _goArrowIcon;
};
